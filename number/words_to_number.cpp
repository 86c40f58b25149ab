// The text is first made plain: soft hyphens go, and the umlauts written as a
// letter and a combining diaeresis become one letter, as Unicode's NFC writes
// them. The words are then cut into their parts (units, teens, tens, "und",
// "hundert", scale names), the longest part first, then read group by group
// from the largest scale down, each group as [multiplier] hundert [und]
// [units und] tens.
#include "number/words_to_number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "number/mode_words.h"
#include "number/scale_names.h"
#include "number/swiss.h"

namespace number {
namespace {

enum class Kind {
    Null,
    Unit,
    Teen,
    Tens,
    Und,
    Hundert,
    Scale
};

struct Part {
    Kind kind;
    int value = 0;           // of a unit, teen or tens; the index of a scale (1 for "tausend")
    bool plural = false;     // of a scale name
    std::string_view shown;  // as the engine writes it, in storage that lives as long as the program
};

// Tables by byte, so that the loops over a text compare once per byte for most bytes.
struct ByteTables {
    std::array<char, 256> lower{};               // ASCII in lower case; 0 for the bytes beyond ASCII
    std::array<unsigned char, 256> letter{};     // 0 to 25 for "a" to "z", 26 for every other byte
    std::array<unsigned char, 256> separator{};  // 1: a separator of one byte, 2: may start one of more

    constexpr ByteTables() {
        for (int b = 0; b < 256; ++b) {
            lower[b] = b < 0x80 ? static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b) : 0;
            letter[b] = b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a') : 26;
            separator[b] = b == ' ' || b == '\t' || b == '-' ? 1 : b == 0xC2 || b == 0xE2 ? 2 : 0;
        }
    }
};
constexpr ByteTables Bytes;

// Eight bytes at once: a run of plain ASCII letters is passed over with one test for each eight.
constexpr uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;

uint64_t EightAt(const char *at) {
    uint64_t eight;
    std::memcpy(&eight, at, 8);
    return eight;
}

// The high bit of each of the eight bytes that is b (exact as to whether there is one).
constexpr uint64_t BytesEqual(uint64_t eight, unsigned char b) {
    const uint64_t x = eight ^ (Ones * b);
    return (x - Ones) & ~x & Highs;
}

// Whether the eight bytes hold a byte beyond ASCII, or one that may separate words.
constexpr bool MayHoldSeparator(uint64_t eight) {
    return ((eight & Highs) | BytesEqual(eight, ' ') | BytesEqual(eight, '\t') | BytesEqual(eight, '-')) != 0;
}

// The letters that fold to two, by the second byte of their UTF-8 (0xC3, then this byte).
constexpr std::array<const char *, 256> MakeUmlauts() {
    std::array<const char *, 256> table{};
    for (const auto &[letter, plain] : {std::pair<std::string_view, const char *>{"ä", "ae"},
                                        {"ö", "oe"},
                                        {"ü", "ue"},
                                        {"Ä", "ae"},
                                        {"Ö", "oe"},
                                        {"Ü", "ue"},
                                        {"ß", "ss"}}) {
        table[static_cast<unsigned char>(letter[1])] = plain;
    }
    return table;
}
constexpr std::array<const char *, 256> Umlauts = MakeUmlauts();

// Lower case, with "ä", "ö", "ü" as "ae", "oe", "ue" and "ß" as "ss", so that
// every case and every spelling that a keyboard without them leaves compares alike.
// The folded text is never longer than the text.
void Fold(std::string_view text, std::string &folded) {
    folded.resize(text.size());
    char *out = folded.data();
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Eight bytes of ASCII at once: a byte from "A" to "Z" gets the bit of lower case (0x20).
        while (text.size() - at >= 8) {
            const uint64_t eight = EightAt(text.data() + at);
            if ((eight & Highs) != 0)
                break;
            const uint64_t fromA = eight + Ones * (0x80 - 'A'), beyondZ = eight + Ones * (0x80 - 'Z' - 1);
            const uint64_t lower = eight | ((fromA & ~beyondZ & Highs) >> 2);
            std::memcpy(out, &lower, 8);
            out += 8;
            at += 8;
        }
        if (at == text.size())
            break;
        const char c = text[at];
        const char lower = Bytes.lower[static_cast<unsigned char>(c)];
        if (lower != 0) {
            *out++ = lower;
            continue;
        }
        // "ä", "ö", "ü", "Ä", "Ö", "Ü" and "ß" are 0xC3 and a second byte; a table by that byte.
        const char *plain =
            c == '\xC3' && at + 1 < text.size() ? Umlauts[static_cast<unsigned char>(text[at + 1])] : nullptr;
        if (plain != nullptr) {
            *out++ = plain[0];
            *out++ = plain[1];
            ++at;
        } else if (text.compare(at, 3, "ẞ") == 0) {
            *out++ = 's';
            *out++ = 's';
            at += 2;
        } else {
            *out++ = c;
        }
    }
    folded.resize(static_cast<std::size_t>(out - folded.data()));
}

// The text as Unicode's NFC writes its letters, without soft hyphens: a
// hyphenated text has them at its syllables (zwei\u00ADhun\u00ADdert), and a
// decomposed "ü" (u and U+0308) is an "ü". Of NFC only these compositions and
// the Kelvin sign, which NFC writes "K", can make a text a number in words:
// every other character stays outside the number words, composed or not.
// The plain text is never longer than the text.
std::string Plain(std::string_view text) {
    static constexpr std::string_view Bases = "aouAOU";
    static constexpr std::string_view Composed[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü"};
    std::string plain(text.size(), '\0');
    char *out = plain.data();
    for (std::size_t at = 0; at < text.size();) {
        // Eight bytes of ASCII at once: they stay as they are.
        if (text.size() - at >= 8) {
            const uint64_t eight = EightAt(text.data() + at);
            if ((eight & Highs) == 0) {
                std::memcpy(out, &eight, 8);
                out += 8;
                at += 8;
                continue;
            }
        }
        const char c = text[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            *out++ = c;
            ++at;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = std::max<std::size_t>(detail::DecodeAt(text, at, code), 1);
        // The letter just before, which stands as the last byte written, as every ASCII byte does.
        const std::size_t base = code != 0x308 || at == 0 ? std::string_view::npos : Bases.find(text[at - 1]);
        if (base != std::string_view::npos) {
            // A letter and a combining diaeresis: the umlaut in place of the letter.
            --out;
            out = std::copy(Composed[base].begin(), Composed[base].end(), out);
        } else if (code == 0x212A) {
            *out++ = 'K';
        } else if (code != 0xAD) {
            out = std::copy(text.begin() + at, text.begin() + at + length, out);
        }
        at += length;
    }
    plain.resize(static_cast<std::size_t>(out - plain.data()));
    return plain;
}

// Every part a number in words is made of, from the engine's own words, as a
// trie over their folded letters: a word is cut by walking it letter by letter.
class Vocabulary {
public:
    static const Vocabulary &Get() {
        static const Vocabulary vocabulary;
        return vocabulary;
    }

    // Calls found(end, part) for every part that the folded text has from at on, the shortest
    // first, until found returns true. The text ends with the NUL of a std::string, which no part holds.
    template <class F>
    void Match(const std::string &folded, std::size_t at, F &&found) const {
        const char *const text = folded.c_str();
        const Node *const nodes = nodes_.data();
        const unsigned char *const letters = Bytes.letter.data();
        const Node *node = nodes;
        for (std::size_t k = at;; ++k) {
            const int next = node->next[letters[static_cast<unsigned char>(text[k])]];
            if (next == 0)
                return;
            node = nodes + next;
            if (node->part != 0 && found(k + 1, parts_[node->part - 1]))
                return;
        }
    }

private:
    struct Node {
        std::array<int16_t, 27> next{};  // by letter; 0: none (the root is no one's child), always for 26
        int16_t part = 0;                // 1 + the index of the part that ends here; 0: none
    };

    Vocabulary() : nodes_(1) {
        add("null", Kind::Null, 0);
        add("ein", Kind::Unit, 1);
        add("eine", Kind::Unit, 1);
        add("zwo", Kind::Unit, 2);  // as two is said to keep it apart from three (Duden: zwei)
        for (int16_t v = 1; v <= 9; ++v)
            add(detail::PlainWords(v), Kind::Unit, v);
        for (int16_t v = 10; v <= 19; ++v)
            add(detail::PlainWords(v), Kind::Teen, v);
        for (int16_t v = 20; v <= 90; v += 10)
            add(detail::PlainWords(v), Kind::Tens, v);
        add("und", Kind::Und, 0);
        add(detail::PlainWords(100).substr(std::string_view("ein").size()), Kind::Hundert, 100);
        add(detail::ScaleWord(1, false), Kind::Scale, 1);
        for (int index = 2; index < detail::MaxGroups; ++index) {
            add(detail::ScaleWord(index, false), Kind::Scale, index, false);
            add(detail::ScaleWord(index, true), Kind::Scale, index, true);
        }
        // Names that older texts of this program hold, for 10^24, 10^36 and 10^39.
        add("Qaudrillion", Kind::Scale, 8, false);
        add("Qaudrillionen", Kind::Scale, 8, true);
        add("Hexillion", Kind::Scale, 12, false);
        add("Hexillionen", Kind::Scale, 12, true);
        add("Hexilliarde", Kind::Scale, 13, false);
        add("Hexilliarden", Kind::Scale, 13, true);
    }

    void add(std::string_view shown, Kind kind, int value, bool plural = false) {
        int node = 0;
        std::string folded;
        Fold(shown, folded);
        for (const char c : folded) {
            const unsigned letter = Bytes.letter[static_cast<unsigned char>(c)];
            if (nodes_[node].next[letter] == 0) {
                nodes_[node].next[letter] = static_cast<int16_t>(nodes_.size());
                nodes_.emplace_back();
            }
            node = nodes_[node].next[letter];
        }
        parts_.push_back(Part{kind, value, plural, shown});
        nodes_[node].part = static_cast<int16_t>(parts_.size());
    }

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
};

std::string Quoted(std::string_view text) {
    return detail::QuotedText(text);
}

// Blanks and hyphens: allowed between any two parts.
inline std::size_t SeparatorLength(std::string_view text, std::size_t at) {
    const unsigned char kind = Bytes.separator[static_cast<unsigned char>(text[at])];
    if (kind == 0)
        return 0;
    if (kind == 1)
        return 1;
    if (text.compare(at, 2, "\u00A0") == 0)
        return 2;
    return text.compare(at, 3, "\u2010") == 0 || text.compare(at, 3, "\u2011") == 0 ? 3 : 0;
}

// Cuts a word (the text between separators) into parts; false when some of it
// is no part. The longest part that leaves a rest that can be cut is taken, so
// that "milliardeneun" reads "milliarde" "neun". The parts are looked up only
// where a part can begin: from the word's start, and from each end of a part found.
bool CutWord(std::string_view word, std::vector<Part> &parts) {
    const Vocabulary &vocabulary = Vocabulary::Get();
    thread_local std::string folded;  // kept for the thread, as the tables below
    Fold(word, folded);
    const std::size_t size = folded.size();
    // Most words are cut by taking the longest part each time; where that leaves a rest that
    // cannot be cut, the parts are looked for again as below, which then chooses otherwise.
    const std::size_t before = parts.size();
    for (std::size_t at = 0;;) {
        if (at == size)
            return true;
        const Part *longest = nullptr;
        vocabulary.Match(folded, at, [&](std::size_t end, const Part &part) {
            longest = &part;
            at = end;
            return false;
        });
        if (longest == nullptr)
            break;
        parts.push_back(*longest);
    }
    parts.resize(before);
    // Of each place: whether a part begins there (reached), where its parts end
    // (found, from first on), and whether the rest from there can be cut (cuttable).
    struct Found {
        std::size_t end;
        const Part *part;
    };
    thread_local std::vector<Found> found;
    thread_local std::vector<uint32_t> first;
    thread_local std::vector<unsigned char> reached, cuttable;
    found.clear();
    first.resize(size + 2);
    reached.assign(size + 1, 0);
    cuttable.resize(size + 1);
    reached[0] = 1;
    for (std::size_t at = 0; at < size; ++at) {
        first[at] = static_cast<uint32_t>(found.size());
        if (reached[at]) {
            vocabulary.Match(folded, at, [&](std::size_t end, const Part &part) {
                found.push_back({end, &part});
                reached[end] = 1;
                return false;
            });
        }
    }
    first[size] = first[size + 1] = static_cast<uint32_t>(found.size());
    cuttable[size] = reached[size];
    for (std::size_t at = size; at-- > 0;) {
        cuttable[at] = 0;
        for (std::size_t f = first[at]; f < first[at + 1] && !cuttable[at]; ++f)
            cuttable[at] = cuttable[found[f].end];
    }
    if (!cuttable[0])
        return false;
    for (std::size_t at = 0; at < size;) {
        // The parts from here are found shortest first: the last one with a rest that can be cut is the longest.
        const Found *longest = nullptr;
        for (std::size_t f = first[at]; f < first[at + 1]; ++f) {
            if (cuttable[found[f].end])
                longest = &found[f];
        }
        parts.push_back(*longest->part);
        at = longest->end;
    }
    return true;
}

// Reads the parts in order; each method returns the reason of the first fault, or nothing.
class Reader {
public:
    explicit Reader(std::vector<Part> parts) : parts_(std::move(parts)) {}

    std::optional<std::string> Read(detail::Groups &groups) {
        for (const Part &part : parts_) {
            if (part.kind == Kind::Null && parts_.size() > 1)
                return Quoted("null") + " steht nur allein";
        }
        if (parts_.size() == 1 && parts_[0].kind == Kind::Null)
            return std::nullopt;
        const Part *lastScale = nullptr;
        bool undAfterScale = false;
        for (;;) {
            const std::size_t start = at_;
            int value = 0;
            std::string manyHundreds;  // "elfhundert" and the like, as written
            if (auto fault = ReadGroup(value, manyHundreds))
                return fault;
            const bool tausendAlone = start == at_ && Next() && Next()->kind == Kind::Scale && Next()->value == 1;
            if (undAfterScale && value == 0 && !tausendAlone)
                return Next() ? Follows() : std::string(Quoted("und") + " darf nicht am Ende stehen");
            if (!manyHundreds.empty() && lastScale != nullptr && lastScale->value == 1)
                return Quoted(manyHundreds) + " darf nicht auf " + Quoted(lastScale->shown) + " folgen";
            if (!Next()) {
                // Hundreds of eleven and more reach into the thousands: 1965 is neunzehnhundertfünfundsechzig.
                groups.value[0] = static_cast<int16_t>(value % 1000);
                if (value >= 1000)
                    groups.value[1] = static_cast<int16_t>(value / 1000);
                return std::nullopt;
            }
            const Part &part = *Next();
            if (part.kind != Kind::Scale)
                return Follows();
            if (!manyHundreds.empty())
                return Quoted(part.shown) + " darf nicht auf " + Quoted(manyHundreds) + " folgen";
            if (lastScale != nullptr && part.value >= lastScale->value) {
                return part.value == lastScale->value ? Quoted(part.shown) + " steht zweimal"
                                                      : Quoted(part.shown) + " darf nicht nach der kleineren Stufe " +
                                                            Quoted(lastScale->shown) + " stehen";
            }
            if (part.value == 1) {
                if (start == at_)
                    value = 1;  // "tausend" alone
            } else if (start == at_) {
                return Quoted(part.shown) + " braucht eine Zahl davor";
            } else if (value == 1 && part.plural) {
                return Quoted(part.shown) + " nach eins: richtig ist " + Quoted(detail::ScaleWord(part.value, false));
            } else if (value > 1 && !part.plural) {
                return Quoted(part.shown) + " nach mehr als eins: richtig ist " +
                       Quoted(detail::ScaleWord(part.value, true));
            }
            groups.value[part.value] = static_cast<int16_t>(value);
            if (groups.count == 0)
                groups.count = part.value + 1;
            lastScale = &part;
            ++at_;
            // "und" after a scale name: tausendundeins, eine Million und eins.
            undAfterScale = false;
            if (Next() && Next()->kind == Kind::Und) {
                ++at_;
                undAfterScale = true;
            }
        }
    }

private:
    const Part *Next(std::size_t ahead = 0) const {
        return at_ + ahead < parts_.size() ? &parts_[at_ + ahead] : nullptr;
    }

    bool NextIs(Kind kind, std::size_t ahead = 0) const { return Next(ahead) && Next(ahead)->kind == kind; }

    // Why the next part cannot stand where it stands.
    std::string Follows() const {
        const std::string_view part = parts_[at_].shown;
        return at_ == 0 ? Quoted(part) + " darf nicht am Anfang stehen"
                        : Quoted(part) + " darf nicht auf " + Quoted(parts_[at_ - 1].shown) + " folgen";
    }

    // The count of parts from here of a number below one hundred, [unit und] tens,
    // unit or teen, with its value; 0 parts when there is none.
    std::size_t BelowHundred(int &value) const {
        if (NextIs(Kind::Unit) && NextIs(Kind::Und, 1) && NextIs(Kind::Tens, 2)) {
            value = Next()->value + Next(2)->value;
            return 3;
        }
        if (NextIs(Kind::Unit) || NextIs(Kind::Teen) || NextIs(Kind::Tens)) {
            value = Next()->value;
            return 1;
        }
        return 0;
    }

    // One group: [multiplier] hundert [und] [[unit und] tens | unit | teen];
    // value 0 when it is empty. The multiplier of "hundert" is a unit, or, as
    // years and amounts are spoken, a number from eleven to ninety-nine
    // (elfhundert, neunzehnhundertfünfundsechzig), written to manyHundreds.
    std::optional<std::string> ReadGroup(int &value, std::string &manyHundreds) {
        bool hundert = false;
        int multiplier = 0;
        const std::size_t length = BelowHundred(multiplier);
        if (length > 0 && NextIs(Kind::Hundert, length) && (multiplier < 10 || multiplier > 10)) {
            if (multiplier > 10) {
                for (std::size_t i = 0; i <= length; ++i)
                    manyHundreds += parts_[at_ + i].shown;
            }
            value = 100 * multiplier;
            at_ += length + 1;
            hundert = true;
        } else if (NextIs(Kind::Hundert)) {
            value = 100;
            ++at_;
            hundert = true;
        }
        bool und = false;
        if (hundert && NextIs(Kind::Und)) {
            ++at_;
            und = true;
        }
        const Part *part = Next();
        if (part && part->kind == Kind::Unit) {
            ++at_;
            if (NextIs(Kind::Und)) {
                ++at_;
                if (!Next())
                    return Quoted("und") + " darf nicht am Ende stehen";
                if (Next()->kind != Kind::Tens)
                    return Follows();
                value += Next()->value;
                ++at_;
            }
            value += part->value;
        } else if (part && (part->kind == Kind::Teen || part->kind == Kind::Tens)) {
            value += part->value;
            ++at_;
        } else if (und) {
            return part ? Follows() : Quoted("und") + " darf nicht am Ende stehen";
        }
        return std::nullopt;
    }

    std::vector<Part> parts_;
    std::size_t at_ = 0;
};

}  // namespace

WordsToNumberResult WordsToNumber(std::string_view text) {
    WordsToNumberResult result;
    const std::string words = Plain(text);
    std::vector<Part> parts;
    parts.reserve(words.size() / 4 + 1);
    for (std::size_t at = 0; at < words.size();) {
        if (const std::size_t separator = SeparatorLength(words, at)) {
            at += separator;
            continue;
        }
        std::size_t end = at;
        while (end < words.size()) {
            if (words.size() - end >= 8 && !MayHoldSeparator(EightAt(words.data() + end))) {
                end += 8;
            } else if (SeparatorLength(words, end) == 0) {
                ++end;
            } else {
                break;
            }
        }
        const std::string_view word = std::string_view(words).substr(at, end - at);
        if (!CutWord(word, parts)) {
            result.reason = "unbekanntes Wort " + Quoted(word);
            return result;
        }
        at = end;
    }
    if (parts.empty()) {
        result.reason = "leere Zeile";
        return result;
    }
    detail::Groups groups;
    if (auto fault = Reader(std::move(parts)).Read(groups)) {
        result.reason = *fault;
        return result;
    }
    for (int index = detail::MaxGroups - 1; index >= 0; --index) {
        const int value = groups.value[index];
        const char three[] = {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
                              static_cast<char>('0' + value % 10)};
        result.digits.append(three, 3);
    }
    result.digits.erase(0, std::min(result.digits.find_first_not_of('0'), result.digits.size() - 1));
    result.valid = true;
    return result;
}

}  // namespace number
