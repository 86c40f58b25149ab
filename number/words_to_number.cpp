// The words are read in one pass over the text as it stands: its bytes are
// made plain on the way (soft hyphens go; a letter and a combining diaeresis
// become one letter, as Unicode's NFC writes them), folded (lower case, "ä" as
// "ae", "ß" as "ss") and walked through a trie of the core's number words, a
// word (the text between blanks and hyphens) at a time, the longest part
// first. Where the longest parts leave a rest that cannot be cut, the word is
// cut again, each part the longest whose rest can be cut. The parts are then
// read group by group from the largest scale down, each group as
// [multiplier] hundert [und] [units und] tens.
#include "number/words_to_number.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "number/forms.h"
#include "number/text_out.h"

namespace number {
namespace {

enum class Kind : uint8_t {
    Null,
    Unit,
    Teen,
    Tens,
    Und,
    Hundert,
    Scale
};

struct Part {
    Kind kind = Kind::Null;
    uint8_t value = 0;       // of a unit, teen or tens; the index of a scale (1 for "tausend")
    bool plural = false;     // of a scale name
    std::string_view shown;  // as the engine writes it
};

// Every part a number in words is made of, from the core's words.
constexpr auto Vocabulary = [] {
    std::array<Part, 76> parts{};
    std::size_t n = 0;
    const auto add = [&](std::string_view shown, Kind kind, int value, bool plural = false) {
        parts[n++] = Part{kind, static_cast<uint8_t>(value), plural, shown};
    };
    add("null", Kind::Null, 0);
    add("ein", Kind::Unit, 1);
    add("eine", Kind::Unit, 1);
    add("zwo", Kind::Unit, 2);  // as two is said to keep it apart from three (Duden: zwei)
    for (int v = 1; v <= 9; ++v)
        add(UnitWords[v], Kind::Unit, v);
    for (int v = 10; v <= 19; ++v)
        add(UnitWords[v], Kind::Teen, v);
    for (int v = 20; v <= 90; v += 10)
        add(TenWords[v / 10], Kind::Tens, v);
    add("und", Kind::Und, 0);
    add(HundredWord, Kind::Hundert, 100);
    add(ScaleWord(1, false), Kind::Scale, 1);
    for (int index = 2; index < MaxGroups; ++index) {
        add(ScaleWord(index, false), Kind::Scale, index, false);
        add(ScaleWord(index, true), Kind::Scale, index, true);
    }
    // Names that older texts of this program hold, for 10^24, 10^36 and 10^39.
    add("Qaudrillion", Kind::Scale, 8, false);
    add("Qaudrillionen", Kind::Scale, 8, true);
    add("Hexillion", Kind::Scale, 12, false);
    add("Hexillionen", Kind::Scale, 12, true);
    add("Hexilliarde", Kind::Scale, 13, false);
    add("Hexilliarden", Kind::Scale, 13, true);
    if (n != parts.size())
        throw "the vocabulary has another size";
    return parts;
}();

// The letters that fold to two, by the second byte of their UTF-8 (0xC3, then this byte).
constexpr std::array<const char *, 256> Umlauts = [] {
    std::array<const char *, 256> table{};
    table[0xA4] = table[0x84] = "ae";  // ä Ä
    table[0xB6] = table[0x96] = "oe";  // ö Ö
    table[0xBC] = table[0x9C] = "ue";  // ü Ü
    table[0x9F] = "ss";                // ß
    return table;
}();

// A letter of a word as the trie reads it: 0 to 25 for "a" to "z"; Other for
// any other character, which no part holds; End where the word ends.
constexpr int Other = 26;
constexpr int End = -1;

// The words of the vocabulary as a trie over their folded letters.
constexpr int MaxNodes = 512;
struct Trie {
    std::array<std::array<int16_t, 26>, MaxNodes> next{};  // by letter; 0: none (the root is no one's child)
    std::array<int8_t, MaxNodes> part{};                   // 1 + the index of the part that ends here; 0: none
    int nodes = 1;
};

constexpr Trie MakeTrie() {
    Trie trie;
    for (std::size_t p = 0; p < Vocabulary.size(); ++p) {
        const std::string_view shown = Vocabulary[p].shown;
        int node = 0;
        const auto step = [&](char letter) {
            const int l = (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter) - 'a';
            if (trie.next[node][l] == 0)
                trie.next[node][l] = static_cast<int16_t>(trie.nodes++);
            node = trie.next[node][l];
        };
        for (std::size_t at = 0; at < shown.size(); ++at) {
            if (shown[at] == '\xC3') {
                const char *folded = Umlauts[static_cast<unsigned char>(shown[++at])];
                step(folded[0]);
                step(folded[1]);
            } else {
                step(shown[at]);
            }
        }
        trie.part[node] = static_cast<int8_t>(p + 1);
    }
    return trie;
}
constexpr Trie Words = MakeTrie();

// The text made plain as it is read, byte by byte: soft hyphens go, a letter
// and a combining diaeresis are the umlaut, the Kelvin sign is a K; every
// other byte stays. Of NFC only these can make a text a number in words. The
// bytes ahead are kept in a word of their own, so a copy of the reader is a
// place in the text to come back to.
class Plain {
public:
    explicit Plain(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // The plain byte k places ahead (k below 3); -1 past the end of the text.
    int Peek(int k) {
        while (count_ <= k && at_ != end_)
            Decode();
        return k < count_ ? static_cast<int>((bytes_ >> (8 * k)) & 0xFF) : -1;
    }
    // Passes over n bytes that Peek has shown.
    void Consume(int n) {
        bytes_ >>= 8 * n;
        count_ -= n;
    }

private:
    void Push(unsigned char b) {
        bytes_ |= static_cast<uint64_t>(b) << (8 * count_);
        ++count_;
    }

    // Makes the next character of the text plain.
    void Decode() {
        static constexpr std::string_view Bases = "aouAOU";
        static constexpr std::string_view Composed[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü"};
        const auto b = static_cast<unsigned char>(*at_);
        const std::string_view rest(at_, static_cast<std::size_t>(end_ - at_));
        if (b < 0x80) {
            // A base letter, and a diaeresis after it: the umlaut. What reads as U+0308 counts,
            // as far as it reads, also the start of a sequence that breaks off after it.
            const std::size_t base = Bases.find(static_cast<char>(b));
            if (base != std::string_view::npos && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x80) {
                char32_t code = 0;
                const std::size_t length = DecodeAt(rest, 1, code);
                if (code == 0x308) {
                    Push(static_cast<unsigned char>(Composed[base][0]));
                    Push(static_cast<unsigned char>(Composed[base][1]));
                    at_ += 1 + std::max<std::size_t>(length, 1);
                    return;
                }
            }
            Push(b);
            ++at_;
            return;
        }
        char32_t code = 0;
        const std::size_t length = std::max<std::size_t>(DecodeAt(rest, 0, code), 1);
        if (code == 0x212A) {
            Push('K');
        } else if (code != 0xAD) {
            for (std::size_t k = 0; k < length; ++k)
                Push(static_cast<unsigned char>(rest[k]));
        }
        at_ += length;
    }

    const char *at_;
    const char *end_;
    uint64_t bytes_ = 0;  // the plain bytes ahead, the next one lowest
    int count_ = 0;
};

// The plain text's words, and their letters folded: lower case, "ä", "ö", "ü"
// as "ae", "oe", "ue", "ß" and "ẞ" as "ss", so that every case and every
// spelling that a keyboard without them leaves reads alike. A copy is a place.
class Letters {
public:
    Letters() : plain_({}) {}
    explicit Letters(std::string_view text) : plain_(text) {}

    // Passes over blanks and hyphens to the next word; false at the end of the text.
    bool NextWord() {
        while (const int length = SeparatorLength())
            plain_.Consume(length);
        return plain_.Peek(0) >= 0;
    }

    bool AtWordEnd() { return pending_ < 0 && (plain_.Peek(0) < 0 || SeparatorLength() > 0); }

    // The next letter of the word; End at its end.
    int Next() {
        if (pending_ >= 0) {
            const int letter = pending_;
            pending_ = -1;
            return letter;
        }
        const int b = plain_.Peek(0);
        if (b < 0 || SeparatorLength() > 0)
            return End;
        if (b < 0x80) {
            plain_.Consume(1);
            const int lower = b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b;
            return lower >= 'a' && lower <= 'z' ? lower - 'a' : Other;
        }
        if (b == 0xC3) {
            const int second = plain_.Peek(1);
            if (const char *folded = second >= 0 ? Umlauts[second] : nullptr) {
                plain_.Consume(2);
                pending_ = folded[1] - 'a';
                return folded[0] - 'a';
            }
        } else if (b == 0xE1 && plain_.Peek(1) == 0xBA && plain_.Peek(2) == 0x9E) {  // ẞ
            plain_.Consume(3);
            pending_ = 's' - 'a';
            return 's' - 'a';
        }
        plain_.Consume(1);
        return Other;
    }

    // Writes the plain text of the word from here on to out, as much of it as a quote shows.
    std::string_view Shown(std::array<char, 4 * QuotedCharacters + 4> &out) const {
        Letters self = *this;
        std::size_t size = 0;
        while (size < out.size() && !self.AtWordEnd()) {
            out[size++] = static_cast<char>(self.plain_.Peek(0));
            self.plain_.Consume(1);
        }
        return {out.data(), size};
    }

private:
    // Blanks and hyphens: allowed between any two parts.
    int SeparatorLength() {
        const int b = plain_.Peek(0);
        if (b == ' ' || b == '\t' || b == '-')
            return 1;
        if (b == 0xC2)
            return plain_.Peek(1) == 0xA0 ? 2 : 0;  // no-break space
        if (b == 0xE2)
            return plain_.Peek(1) == 0x80 && (plain_.Peek(2) == 0x90 || plain_.Peek(2) == 0x91) ? 3 : 0;  // hyphens
        return 0;
    }

    Plain plain_;
    int pending_ = -1;  // the second letter of a letter that folds to two
};

// The parts that start at a place, the shortest first, each with the place after it.
struct Candidates {
    std::array<const Part *, 8> part{};
    std::array<Letters, 8> after{};
    int count = 0;
};

// Walks the trie from letters on; finds every part there, or only the longest.
void Match(const Letters &letters, Candidates &found, bool all) {
    Letters probe = letters;
    int node = 0;
    found.count = 0;
    for (;;) {
        const int letter = probe.Next();
        if (letter < 0 || letter == Other)
            return;
        node = Words.next[node][letter];
        if (node == 0)
            return;
        if (const int p = Words.part[node]) {
            const int slot = all ? found.count++ : 0;
            found.part[slot] = &Vocabulary[p - 1];
            found.after[slot] = probe;
            found.count = all ? found.count : 1;
        }
    }
}

// Whether the rest of the word from letters on can be cut into parts: the trie
// walked as an automaton that starts a new part wherever one may end.
bool Cuttable(Letters letters, bool *holdsNull = nullptr) {
    std::array<uint64_t, MaxNodes / 64> active{};
    active[0] = 1;  // the root: a part starts here
    uint32_t last4 = 0;
    for (;;) {
        const int letter = letters.Next();
        if (letter == End)
            return (active[0] & 1) != 0;
        if (letter == Other)
            return false;
        last4 = (last4 << 8) | static_cast<uint32_t>(letter + 'a');
        if (holdsNull != nullptr && last4 == ('n' << 24 | 'u' << 16 | 'l' << 8 | 'l'))
            *holdsNull = true;
        std::array<uint64_t, MaxNodes / 64> next{};
        bool any = false;
        for (std::size_t word = 0; word < active.size(); ++word) {
            for (uint64_t bits = active[word]; bits != 0; bits &= bits - 1) {
                const int node = static_cast<int>(64 * word) + __builtin_ctzll(bits);
                const int to = Words.next[node][letter];
                if (to == 0)
                    continue;
                next[to / 64] |= uint64_t{1} << (to % 64);
                if (Words.part[to] != 0)
                    next[0] |= 1;
                any = true;
            }
        }
        if (!any)
            return false;
        active = next;
    }
}

// Most parts kept for reading: far more than any number has (20 groups of at
// most ten parts each), so that the first fault of a longer text lies among them.
constexpr int KeptParts = 256;

// The parts of a text, as many as are kept, and what the reader needs to know of the rest.
struct Parts {
    std::array<const Part *, KeptParts> part;  // into the vocabulary
    int count = 0;
    bool more = false;  // there are parts beyond those kept
    bool holdsNull = false;

    void Add(const Part &p) {
        if (count < KeptParts) {
            part[count++] = &p;
        } else {
            more = true;
        }
        holdsNull = holdsNull || p.kind == Kind::Null;
    }
};

// Cuts the word at letters into parts; false when some of it is no part.
// letters is left at the word's end.
bool CutWord(Letters &letters, Parts &parts) {
    // Most words are cut by taking the longest part each time; where that leaves a rest that
    // cannot be cut, the word is cut again, each part the longest whose rest can be cut.
    const int kept = parts.count;
    const bool more = parts.more, holdsNullBefore = parts.holdsNull;
    Letters at = letters;
    Candidates found;
    for (;;) {
        if (at.AtWordEnd()) {
            letters = at;
            return true;
        }
        Match(at, found, false);
        if (found.count == 0)
            break;
        parts.Add(*found.part[0]);
        at = found.after[0];
    }
    parts.count = kept;
    parts.more = more;
    parts.holdsNull = holdsNullBefore;
    bool holdsNull = false;
    if (!Cuttable(letters, &holdsNull))
        return false;
    at = letters;
    while (!at.AtWordEnd()) {
        if (parts.count == KeptParts) {
            // The rest can be cut, into parts that are not kept.
            parts.more = true;
            parts.holdsNull = parts.holdsNull || holdsNull;
            break;
        }
        Match(at, found, true);
        int longest = found.count - 1;
        while (!Cuttable(found.after[longest]))
            --longest;
        parts.Add(*found.part[longest]);
        at = found.after[longest];
    }
    while (at.Next() != End) {}
    letters = at;
    return true;
}

// Reads the parts in order; each method returns false on the first fault, with its reason written.
class Reader {
public:
    Reader(const Parts &parts, TextOut &reason, Spelling spelling)
        : parts_(parts), reason_(reason), spelling_(spelling) {}

    bool Read(std::array<int16_t, MaxGroups> &groups) {
        if (parts_.holdsNull && (parts_.count > 1 || parts_.more)) {
            Quoted("null");
            reason_ << " steht nur allein";
            return false;
        }
        if (parts_.count == 1 && parts_.part[0]->kind == Kind::Null)
            return true;
        const Part *lastScale = nullptr;
        bool undAfterScale = false;
        for (;;) {
            const int start = at_;
            int value = 0;
            ManyHundreds manyHundreds;  // "elfhundert" and the like, as written
            if (!ReadGroup(value, manyHundreds))
                return false;
            const bool tausendAlone = start == at_ && Next() && Next()->kind == Kind::Scale && Next()->value == 1;
            if (undAfterScale && value == 0 && !tausendAlone)
                return Next() ? Follows() : AtEnd("und");
            if (manyHundreds.size > 0 && lastScale != nullptr && lastScale->value == 1) {
                Quoted(manyHundreds.view());
                reason_ << " darf nicht auf ";
                Quoted(lastScale->shown);
                reason_ << " folgen";
                return false;
            }
            if (!Next()) {
                // Hundreds of eleven and more reach into the thousands: 1965 is neunzehnhundertfünfundsechzig.
                groups[0] = static_cast<int16_t>(value % 1000);
                if (value >= 1000)
                    groups[1] = static_cast<int16_t>(value / 1000);
                return true;
            }
            const Part &part = *Next();
            if (part.kind != Kind::Scale)
                return Follows();
            if (manyHundreds.size > 0) {
                Quoted(part.shown);
                reason_ << " darf nicht auf ";
                Quoted(manyHundreds.view());
                reason_ << " folgen";
                return false;
            }
            if (lastScale != nullptr && part.value >= lastScale->value) {
                Quoted(part.shown);
                if (part.value == lastScale->value) {
                    reason_ << " steht zweimal";
                } else {
                    reason_ << " darf nicht nach der kleineren Stufe ";
                    Quoted(lastScale->shown);
                    reason_ << " stehen";
                }
                return false;
            }
            if (part.value == 1) {
                if (start == at_)
                    value = 1;  // "tausend" alone
            } else if (start == at_) {
                Quoted(part.shown);
                reason_ << " braucht eine Zahl davor";
                return false;
            } else if ((value == 1 && part.plural) || (value > 1 && !part.plural)) {
                Quoted(part.shown);
                reason_ << (value == 1 ? " nach eins: richtig ist " : " nach mehr als eins: richtig ist ");
                Quoted(ScaleWord(part.value, value > 1));
                return false;
            }
            groups[part.value] = static_cast<int16_t>(value);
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
    // A multiplier of "hundert" from eleven to ninety-nine and the "hundert", as written.
    struct ManyHundreds {
        std::array<char, 64> text;
        std::size_t size = 0;
        std::string_view view() const { return {text.data(), size}; }
    };

    void Quoted(std::string_view text) { Quote(reason_, text, Escaped::OutsideNumberWords, spelling_); }

    bool AtEnd(std::string_view part) {
        Quoted(part);
        reason_ << " darf nicht am Ende stehen";
        return false;
    }

    const Part *Next(int ahead = 0) const { return at_ + ahead < parts_.count ? parts_.part[at_ + ahead] : nullptr; }

    bool NextIs(Kind kind, int ahead = 0) const { return Next(ahead) && Next(ahead)->kind == kind; }

    // Why the next part cannot stand where it stands.
    bool Follows() {
        Quoted(parts_.part[at_]->shown);
        if (at_ == 0) {
            reason_ << " darf nicht am Anfang stehen";
        } else {
            reason_ << " darf nicht auf ";
            Quoted(parts_.part[at_ - 1]->shown);
            reason_ << " folgen";
        }
        return false;
    }

    // The count of parts from here of a number below one hundred, [unit und] tens,
    // unit or teen, with its value; 0 parts when there is none.
    int BelowHundred(int &value) const {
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
    bool ReadGroup(int &value, ManyHundreds &manyHundreds) {
        bool hundert = false;
        int multiplier = 0;
        const int length = BelowHundred(multiplier);
        if (length > 0 && NextIs(Kind::Hundert, length) && multiplier != 10) {
            if (multiplier > 10) {
                for (int i = 0; i <= length; ++i) {
                    const std::string_view shown = parts_.part[at_ + i]->shown;
                    std::copy(shown.begin(), shown.end(), manyHundreds.text.begin() + manyHundreds.size);
                    manyHundreds.size += shown.size();
                }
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
                    return AtEnd("und");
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
            return part ? Follows() : AtEnd("und");
        }
        return true;
    }

    const Parts &parts_;
    TextOut &reason_;
    Spelling spelling_;
    int at_ = 0;
};

}  // namespace

Written WriteNumber(std::string_view text, Room room, const Options &options) {
    TextOut reason(room);
    reason << "ungültige Zahl in Worten: ";
    Letters letters(text);
    Parts parts;
    while (letters.NextWord()) {
        const Letters word = letters;
        if (!CutWord(letters, parts)) {
            std::array<char, 4 * QuotedCharacters + 4> shown;
            reason << "unbekanntes Wort ";
            Quote(reason, word.Shown(shown), Escaped::OutsideNumberWords, options.spelling);
            return {reason.End(), false};
        }
    }
    if (parts.count == 0) {
        reason << "leere Zeile";
        return {reason.End(), false};
    }
    std::array<int16_t, MaxGroups> groups{};
    if (!Reader(parts, reason, options.spelling).Read(groups))
        return {reason.End(), false};
    char *out = room.begin();
    for (int index = MaxGroups - 1; index >= 0; --index) {
        const int value = groups[index];
        *out++ = static_cast<char>('0' + value / 100);
        *out++ = static_cast<char>('0' + value / 10 % 10);
        *out++ = static_cast<char>('0' + value % 10);
    }
    // Without leading zeros: the digits moved to the start.
    const std::string_view digits(room.begin(), static_cast<std::size_t>(out - room.begin()));
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    std::memmove(room.begin(), room.begin() + first, digits.size() - first);
    return {room.begin() + (digits.size() - first), true};
}

}  // namespace number

namespace belvrano {

Result WordsToNumber(std::string_view words, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteNumber, words, buffer, options);
}

}  // namespace belvrano
