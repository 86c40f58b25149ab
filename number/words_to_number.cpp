// The words are read in one pass over the text, a word (the text between
// blanks and hyphens) at a time, the longest part first. Most texts are ASCII
// and the letters of Latin-1 as they stand: there each part is found at once
// among the spellings of the core's number words (see Spellings). Any other
// text is made plain on the way (soft hyphens go; a letter and a combining
// diaeresis become one letter, as Unicode's NFC writes them), folded (lower
// case, "ä" as "ae", "ß" as "ss") and walked through a trie of the same words,
// as are the words that the spellings do not cut. Where the longest parts
// leave a rest that cannot be cut, the word is cut again, each part the
// longest whose rest can be cut. The parts are then read group by group from
// the largest scale down, each group as [multiplier] hundert [und] [units und] tens.
#include "number/forms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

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
    Scale,
    Minus,  // before a number below zero
    Komma   // before its decimals, digit by digit
};

struct Part {
    Kind kind = Kind::Null;
    uint8_t value = 0;       // of a unit, teen or tens; the index of a scale (1 for "tausend")
    bool plural = false;     // of a scale name
    std::string_view shown;  // as the engine writes it
};

// Every part a number in words is made of, from the core's words.
constexpr auto Vocabulary = [] {
    std::array<Part, 82> parts{};
    std::size_t n = 0;
    const auto add = [&](std::string_view shown, Kind kind, int value, bool plural = false) {
        parts[n++] = Part{kind, static_cast<uint8_t>(value), plural, shown};
    };
    add("null", Kind::Null, 0);
    add("ein", Kind::Unit, 1);
    add("eine", Kind::Unit, 1);
    add("zwo", Kind::Unit, 2);  // as two is said to keep it apart from three (Duden: zwei)
    // "ein" declined before a noun (Duden, "ein"): einem Tag, einer Woche, eines Jahres, einen Monat.
    add("einem", Kind::Unit, 1);
    add("einen", Kind::Unit, 1);
    add("einer", Kind::Unit, 1);
    add("eines", Kind::Unit, 1);
    add("minus", Kind::Minus, 0);
    add("Komma", Kind::Komma, 0);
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

// A part's letters folded, as the reader compares them: 0 to 25 for "a" to "z".
constexpr int MaxPartLetters = 16;
struct FoldedPart {
    std::array<uint8_t, MaxPartLetters> letter{};
    int length = 0;
};

constexpr FoldedPart Fold(std::string_view shown) {
    FoldedPart folded;
    const auto add = [&](char letter) {
        if (folded.length == MaxPartLetters)
            throw "a part longer than MaxPartLetters";
        folded.letter[folded.length++] =
            static_cast<uint8_t>((letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter) - 'a');
    };
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (shown[at] == '\xC3') {
            const char *umlaut = Umlauts[static_cast<unsigned char>(shown[++at])];
            add(umlaut[0]);
            add(umlaut[1]);
        } else {
            add(shown[at]);
        }
    }
    return folded;
}

// The words of the vocabulary as a trie over their folded letters, for the
// texts that Spellings does not read at once.
constexpr int MaxNodes = 320;
struct Trie {
    std::array<uint16_t, 32 * MaxNodes> next{};  // by 32 × node + letter; 0: none (the root is no one's child)
    std::array<uint8_t, MaxNodes> part{};        // 1 + the index of the part that ends here; 0: none
    int nodes = 1;

    constexpr int Next(int node, int letter) const { return next[(node << 5) | letter]; }
};

constexpr Trie MakeTrie() {
    Trie trie;
    for (std::size_t p = 0; p < Vocabulary.size(); ++p) {
        const FoldedPart folded = Fold(Vocabulary[p].shown);
        int node = 0;
        for (int at = 0; at < folded.length; ++at) {
            uint16_t &edge = trie.next[(node << 5) | folded.letter[at]];
            if (edge == 0)
                edge = static_cast<uint16_t>(trie.nodes++);
            node = edge;
        }
        trie.part[node] = static_cast<uint8_t>(p + 1);
    }
    return trie;
}
constexpr Trie Words = MakeTrie();

// The longest part at a place in a word, found at once where the text is as
// most texts are (see PlainLetters): a walk of the trie takes a step for each
// letter, while the words of a number are long. Every way the parts may be
// spelt in the text as it stands (each "ae", "oe", "ue", "ss" of a part also
// as "ä", "ö", "ü", "ß") is a pattern of at most sixteen bytes; the first three
// bytes of a place pick the patterns that start alike, the longest first, and
// each is compared with the sixteen bytes at the place at once. A byte of the
// text matches in either case: a letter of ASCII in lower case is the byte
// with 0x20 set (which no other byte is), and so is the second byte of "ä",
// "ö", "ü" (0xA4, 0xB6, 0xBC; upper case 0x84, 0x96, 0x9C). After the pattern
// both its bytes and what is set in the text are 0xFF, so that any text matches there.
struct Spelling16 {
    std::array<uint64_t, 2> bytes{~uint64_t{0}, ~uint64_t{0}};  // the pattern, lower case
    std::array<uint64_t, 2> fold{~uint64_t{0}, ~uint64_t{0}};   // set in the text: 0x20 for either case
    uint8_t length = 0;                                         // of the pattern
    const Part *part = nullptr;                                 // in the vocabulary
};

constexpr int MaxSpellings = 96;
constexpr int SpellingKeys = 512;  // by a hash of the first three bytes, lower case

constexpr int SpellingKey(uint32_t firstThree, uint32_t factor) {
    return static_cast<int>(((firstThree | 0x202020u) * factor) >> 23);
}

struct SpellingTable {
    uint32_t factor = 0;                              // of the hash, such that no two starts share a key
    std::array<Spelling16, MaxSpellings> spelling{};  // by key, the longest first within a key
    std::array<uint8_t, SpellingKeys> first{};        // by key: the first of its spellings
    std::array<uint8_t, SpellingKeys> count{};        // and how many
};

constexpr SpellingTable MakeSpellings() {
    std::array<Spelling16, MaxSpellings> all{};
    std::array<int, MaxSpellings> keys{};
    int n = 0;
    for (std::size_t p = 0; p < Vocabulary.size(); ++p) {
        const FoldedPart folded = Fold(Vocabulary[p].shown);
        // Each spelling as the letters it has taken so far: a choice at each "ae", "oe", "ue", "ss".
        struct Partial {
            Spelling16 spelling;
            int letters = 0;
        };
        std::array<Partial, 16> partial{};
        int partials = 1;
        partial[0].spelling.part = &Vocabulary[p];
        while (partials > 0) {
            Partial current = partial[--partials];
            if (current.letters == folded.length) {
                if (n == MaxSpellings)
                    throw "more spellings than MaxSpellings";
                all[n++] = current.spelling;
                continue;
            }
            const auto push = [&](Partial next, uint8_t byte, uint8_t fold) {
                Spelling16 &s = next.spelling;
                if (s.length == MaxPartLetters)
                    throw "a spelling longer than sixteen bytes";
                const int shift = 8 * (s.length % 8);
                s.bytes[s.length / 8] = (s.bytes[s.length / 8] & ~(uint64_t{0xFF} << shift)) | uint64_t{byte} << shift;
                s.fold[s.length / 8] = (s.fold[s.length / 8] & ~(uint64_t{0xFF} << shift)) | uint64_t{fold} << shift;
                ++s.length;
                return next;
            };
            const char letter = static_cast<char>('a' + folded.letter[current.letters]);
            Partial ascii = push(current, static_cast<uint8_t>(letter), 0x20);
            ++ascii.letters;
            partial[partials++] = ascii;
            if (current.letters + 1 < folded.length) {
                const char second = static_cast<char>('a' + folded.letter[current.letters + 1]);
                for (int b = 0x80; b < 0x100; ++b) {
                    const char *umlaut = Umlauts[b];
                    // The lower-case byte of each letter that folds to these two.
                    if (umlaut == nullptr || umlaut[0] != letter || umlaut[1] != second ||
                        (b != 0x9F && (b & 0x20) == 0))
                        continue;
                    Partial twoLetters = push(push(current, 0xC3, 0), static_cast<uint8_t>(b), b == 0x9F ? 0 : 0x20);
                    twoLetters.letters += 2;
                    partial[partials++] = twoLetters;
                }
            }
        }
    }
    // The first odd factor from the golden ratio's under which no two starts share a key.
    uint32_t factor = 0x9E3779B1u;
    for (bool shared = true; shared; factor += 2) {
        shared = false;
        for (int k = 0; k < n && !shared; ++k) {
            keys[k] = SpellingKey(static_cast<uint32_t>(all[k].bytes[0] & 0xFFFFFF), factor);
            for (int j = 0; j < k && !shared; ++j)
                shared = keys[j] == keys[k] && (all[j].bytes[0] & 0xFFFFFF) != (all[k].bytes[0] & 0xFFFFFF);
        }
    }
    factor -= 2;
    // The spellings in the order of their keys, the longest first within a key: of two that
    // match at a place, one starts the other.
    std::array<int, MaxSpellings> order{};
    for (int k = 0; k < n; ++k) {
        int at = k;
        for (; at > 0 && (keys[order[at - 1]] > keys[k] ||
                          (keys[order[at - 1]] == keys[k] && all[order[at - 1]].length < all[k].length));
             --at)
            order[at] = order[at - 1];
        order[at] = k;
    }
    SpellingTable table;
    table.factor = factor;
    for (int at = 0; at < n; ++at) {
        const int k = order[at];
        if (table.count[keys[k]]++ == 0)
            table.first[keys[k]] = static_cast<uint8_t>(at);
        table.spelling[at] = all[k];
    }
    return table;
}
constexpr SpellingTable Spellings = MakeSpellings();

// What a byte of a text is, as it stands: a letter that nothing after it can
// change (0 to 25, "a" to "z", either case); Base and the letter for "a", "o",
// "u" in either case, which a combining diaeresis after them makes an umlaut;
// a blank, tab or hyphen that parts words; any other byte of ASCII; or a byte
// beyond ASCII.
constexpr uint8_t Separator = 27, OtherAscii = 28, High = 29, Base = 32;
constexpr std::array<uint8_t, 256> ByteKinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (int b = 0; b < 256; ++b) {
        const int lower = b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b;
        if (b >= 0x80) {
            kinds[b] = High;
        } else if (b == ' ' || b == '\t' || b == '-') {
            kinds[b] = Separator;
        } else if (lower == 'a' || lower == 'o' || lower == 'u') {
            kinds[b] = static_cast<uint8_t>(Base + lower - 'a');
        } else if (lower >= 'a' && lower <= 'z') {
            kinds[b] = static_cast<uint8_t>(lower - 'a');
        } else {
            kinds[b] = OtherAscii;
        }
    }
    return kinds;
}();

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

    // The text as it stands from here, where no plain byte is pending; those of its bytes that the
    // caller knows to be plain as they stand it passes over with Skip.
    bool AsItStands() const { return count_ == 0; }
    const unsigned char *Here() const { return reinterpret_cast<const unsigned char *>(at_); }
    std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
    void Skip(std::size_t bytes) { at_ += bytes; }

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
            if (ByteKinds[b] >= Base && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x80) {
                const std::size_t base = Bases.find(static_cast<char>(b));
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
        while (const int length = SeparatorLength()) {
            if (plain_.AsItStands() && *plain_.Here() < 0x80) {
                plain_.Skip(1);
            } else {
                plain_.Consume(length);
            }
        }
        return plain_.AsItStands() ? plain_.Left() > 0 : plain_.Peek(0) >= 0;
    }

    bool AtWordEnd() {
        if (pending_ >= 0)
            return false;
        if (SeparatorLength() > 0)
            return true;
        // What SeparatorLength read may have passed over soft hyphens to the end.
        return plain_.AsItStands() ? plain_.Left() == 0 : plain_.Peek(0) < 0;
    }

    // The next letter of the word; End at its end.
    [[gnu::always_inline]] int Next() {
        // Most texts are ASCII letters, blanks and umlauts, which are plain as they stand.
        if (pending_ < 0 && plain_.AsItStands() && plain_.Left() > 0) {
            const unsigned char *here = plain_.Here();
            const uint8_t kind = ByteKinds[here[0]];
            if (kind < Other) {
                plain_.Skip(1);
                return kind;
            }
            if (kind >= Base && (plain_.Left() == 1 || here[1] < 0x80)) {
                plain_.Skip(1);
                return kind - Base;
            }
            if (kind == Separator)
                return End;
        }
        return NextSlowly();
    }

    // A place in the text to come back to: a copy of the reader.
    using Place = Letters;
    Place Here() const { return *this; }
    void Return(const Place &place) { *this = place; }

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
    [[gnu::noinline]] int NextSlowly() {
        if (pending_ >= 0) {
            const int letter = pending_;
            pending_ = -1;
            return letter;
        }
        if (plain_.AsItStands() && plain_.Left() >= 2 && plain_.Here()[0] == 0xC3) {
            if (const char *folded = Umlauts[plain_.Here()[1]]) {
                plain_.Skip(2);
                pending_ = folded[1] - 'a';
                return folded[0] - 'a';
            }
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

    // Blanks and hyphens: allowed between any two parts.
    int SeparatorLength() {
        // ASCII and the lead byte of the umlauts and ß are plain as they stand.
        if (plain_.AsItStands() && plain_.Left() > 0) {
            const unsigned char here = *plain_.Here();
            if (here < 0x80)
                return ByteKinds[here] == Separator;
            if (here == 0xC3)
                return 0;
        }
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

// The letter of each byte of a text that is plain as it stands: 0 to 25 for
// "a" to "z" in either case, End for a separator, Other for any other byte.
constexpr std::array<int8_t, 256> PlainLetterOf = [] {
    std::array<int8_t, 256> letters{};
    for (int b = 0; b < 256; ++b) {
        const uint8_t kind = ByteKinds[b];
        letters[b] = static_cast<int8_t>(kind < Other        ? kind
                                         : kind >= Base      ? kind - Base
                                         : kind == Separator ? End
                                                             : Other);
    }
    return letters;
}();

// The letters of a text that is plain as it stands: ASCII, and two-byte
// sequences that start with 0xC3 (the umlauts, ß and the other letters of
// Latin-1), as most texts are. The same letters as Letters reads, faster; at
// the first byte of any other kind it says so, and the text is read again by
// Letters. (A byte it does not read makes no difference: the plain text before
// it is the text as it stands, and no part of a text is read past its first fault.)
class PlainLetters {
public:
    PlainLetters() {}  // a place to be given, as in Candidates
    // A reader of text that sets notPlain when a byte shows the text is not plain as it stands.
    PlainLetters(std::string_view text, bool &notPlain)
        : at_(reinterpret_cast<const unsigned char *>(text.data())), end_(at_ + text.size()), notPlain_(&notPlain) {}

    bool NextWord() {
        while (at_ != end_ && ByteKinds[*at_] == Separator)
            ++at_;
        return at_ != end_;
    }

    bool AtWordEnd() const { return pending_ < 0 && (at_ == end_ || ByteKinds[*at_] == Separator); }

    // A place in the text to come back to.
    struct Place {
        const unsigned char *at;
        int pending;
    };
    Place Here() const { return {at_, pending_}; }
    void Return(Place place) {
        at_ = place.at;
        pending_ = place.pending;
    }

    [[gnu::always_inline]] int Next() {
        if (pending_ >= 0) [[unlikely]] {
            const int letter = pending_;
            pending_ = -1;
            return letter;
        }
        if (at_ == end_) [[unlikely]]
            return End;
        const int letter = PlainLetterOf[*at_];
        if (letter < Other) [[likely]] {
            ++at_;
            return letter;
        }
        if (letter == End)
            return End;
        if (*at_ < 0x80) {
            ++at_;
            return Other;
        }
        // Beyond ASCII, a letter of Latin-1 (0xC3 and a byte that continues it) stands as it is read.
        if (*at_ == 0xC3 && end_ - at_ >= 2 && (at_[1] & 0xC0) == 0x80) {
            const char *folded = Umlauts[at_[1]];
            at_ += 2;
            if (folded == nullptr)
                return Other;
            pending_ = folded[1] - 'a';
            return folded[0] - 'a';
        }
        *notPlain_ = true;
        ++at_;
        return End;
    }

    // The bytes from here to the end of the text, where no letter is pending; what CutAtOnce
    // reads there it passes over with PassTo.
    bool AsItStands() const { return pending_ < 0; }
    const unsigned char *At() const { return at_; }
    const unsigned char *TextEnd() const { return end_; }
    void PassTo(const unsigned char *at) { at_ = at; }

    std::string_view Shown(std::array<char, 4 * QuotedCharacters + 4> &) const {
        const unsigned char *end = at_;
        while (end != end_ && ByteKinds[*end] != Separator) {
            if (*end == 0xC3 && end_ - end >= 2 && (end[1] & 0xC0) == 0x80) {
                end += 2;
                continue;
            }
            if (*end >= 0x80)
                *notPlain_ = true;
            ++end;
        }
        return {reinterpret_cast<const char *>(at_), static_cast<std::size_t>(end - at_)};
    }

private:
    const unsigned char *at_;
    const unsigned char *end_;
    bool *notPlain_;
    int pending_ = -1;  // the second letter of a letter that folds to two
};

// The parts that start at a place, the shortest first, each with the place after it.
template <class Source>
struct Candidates {
    std::array<const Part *, 8> part;
    std::array<Source, 8> after;
    int count = 0;
};

// Walks the trie from letters on; finds every part there, or only the longest.
template <class Source>
void Match(const Source &letters, Candidates<Source> &found, bool all) {
    Source probe = letters;
    int node = 0;
    found.count = 0;
    for (;;) {
        const int letter = probe.Next();
        if (static_cast<unsigned>(letter) >= Other)
            return;
        node = Words.Next(node, letter);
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
template <class Source>
bool Cuttable(Source letters, bool *holdsNull = nullptr) {
    std::array<uint64_t, (MaxNodes + 63) / 64> active{};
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
        std::array<uint64_t, (MaxNodes + 63) / 64> next{};
        bool any = false;
        for (std::size_t word = 0; word < active.size(); ++word) {
            for (uint64_t bits = active[word]; bits != 0; bits &= bits - 1) {
                const int node = static_cast<int>(64 * word) + __builtin_ctzll(bits);
                const int to = Words.Next(node, letter);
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

// The three digits of each group value.
constexpr std::array<std::array<char, 3>, 1000> GroupDigits = [] {
    std::array<std::array<char, 3>, 1000> digits{};
    for (int value = 0; value < 1000; ++value)
        digits[value] = {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
                         static_cast<char>('0' + value % 10)};
    return digits;
}();

// Most parts kept for reading: far more than any number has (20 groups of at
// most ten parts each), so that the first fault of a longer text lies among them.
constexpr int KeptParts = 256;

// The parts of a text, as many as are kept, and what the reader needs to know of the rest.
struct Parts {
    std::array<const Part *, KeptParts> part;  // into the vocabulary
    int count = 0;
    bool more = false;  // there are parts beyond those kept
    bool holdsNull = false;
    bool holdsMarks = false;  // a "minus" or "Komma" among those kept

    void Add(const Part &p) {
        if (count < KeptParts) {
            part[count++] = &p;
            holdsMarks = holdsMarks || IsMark(p);
        } else {
            more = true;
        }
        holdsNull = holdsNull || p.kind == Kind::Null;
    }

    static bool IsMark(const Part &p) { return p.kind == Kind::Minus || p.kind == Kind::Komma; }

    // What the parts are up to here, to come back to.
    struct Kept {
        int count = 0;
        bool more = false, holdsNull = false, holdsMarks = false;
    };
    Kept Here() const { return {count, more, holdsNull, holdsMarks}; }
    void Return(const Kept &kept) {
        count = kept.count;
        more = kept.more;
        holdsNull = kept.holdsNull;
        holdsMarks = kept.holdsMarks;
    }

    // Whether a part is "null".
    bool HoldsNull() const { return holdsNull; }
};

// The bytes at from, as many as size (at most eight), the first of them lowest.
inline uint64_t Little(const unsigned char *from, std::size_t size) {
    if (size == 8 || size == 4) {
        uint64_t value = 0;
        if (size == 8) {
            std::memcpy(&value, from, 8);
        } else {
            uint32_t four;
            std::memcpy(&four, from, 4);
            value = four;
        }
        if constexpr (std::endian::native == std::endian::big)
            value = size == 8 ? __builtin_bswap64(value) : __builtin_bswap32(static_cast<uint32_t>(value));
        return value;
    }
    uint64_t value = 0;
    for (std::size_t k = 0; k < size; ++k)
        value |= uint64_t{from[k]} << (8 * k);
    return value;
}

// Cuts the word at letters into parts, each the longest of Spellings that
// stands there, and passes over it; false, with letters and the count of
// parts as they were, where none stands or the word goes on with a byte that
// parts no words here.
bool CutAtOnce(PlainLetters &letters, Parts &parts) {
    if (!letters.AsItStands())
        return false;
    const unsigned char *at = letters.At();
    const unsigned char *const end = letters.TextEnd();
    int count = parts.count;
    bool more = parts.more, holdsNull = parts.holdsNull, holdsMarks = parts.holdsMarks;
    for (;;) {
        // The sixteen bytes from here, 0 past the end of the text.
        const std::size_t left = static_cast<std::size_t>(end - at);
        uint64_t low = 0, high = 0;
        if (left >= 16) [[likely]] {
            low = Little(at, 8);
            high = Little(at + 8, 8);
        } else if (left > 8) {
            low = Little(at, 8);
            high = Little(end - 8, 8) >> (8 * (16 - left));
        } else {
            low = left >= 4 ? Little(at, 4) | Little(end - 4, 4) << (8 * (left - 4)) : Little(at, left);
        }
        const int key = SpellingKey(static_cast<uint32_t>(low & 0xFFFFFF), Spellings.factor);
        // The longest that matches: the last match of the spellings from the shortest on.
        const Spelling16 *const longest = &Spellings.spelling[Spellings.first[key]];
        // (The length and the part are taken as they are compared: the next place waits for no further load.)
        int length = 0;
        const Part *part = nullptr;
        for (const Spelling16 *s = longest + Spellings.count[key]; s-- != longest;) {
            const bool matches = (((low | s->fold[0]) ^ s->bytes[0]) | ((high | s->fold[1]) ^ s->bytes[1])) == 0;
            length = matches ? s->length : length;
            part = matches ? s->part : part;
        }
        if (length == 0)
            return false;
        if (count < KeptParts) [[likely]] {
            parts.part[count++] = part;
            holdsMarks = holdsMarks || Parts::IsMark(*part);
        } else {
            more = true;
        }
        holdsNull = holdsNull || part->kind == Kind::Null;
        at += length;
        if (at == end || ByteKinds[*at] == Separator) {
            letters.PassTo(at);
            parts.count = count;
            parts.more = more;
            parts.holdsNull = holdsNull;
            parts.holdsMarks = holdsMarks;
            return true;
        }
    }
}

// Cuts the word at letters into parts by taking the longest part each time;
// false when a rest is left that no part starts. letters is left at the word's
// end, or, on false, anywhere in the word.
template <class Source>
bool CutGreedily(Source &letters, Parts &parts) {
    Candidates<Source> found;
    while (!letters.AtWordEnd()) {
        Match(letters, found, false);
        if (found.count == 0)
            return false;
        parts.Add(*found.part[0]);
        letters = found.after[0];
    }
    return letters.Next() == End;
}

// Cuts the word at letters into parts; false when some of it is no part.
// letters is left at the word's end.
template <class Source>
bool CutWord(Source &letters, Parts &parts, Candidates<Source> &found) {
    // Most words are cut by taking the longest part each time; where that leaves a rest that
    // cannot be cut, the word is cut again, each part the longest whose rest can be cut.
    const Parts::Kept kept = parts.Here();
    Source at = letters;
    if (CutGreedily(at, parts)) {
        letters = at;
        return true;
    }
    parts.Return(kept);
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
        while (longest >= 0 && !Cuttable(found.after[longest]))
            --longest;
        if (longest < 0)
            return false;  // never so: the rest from here can be cut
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
        if ((parts_.count > 1 || parts_.more) && parts_.HoldsNull()) {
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

// Cuts the words of text into parts; false, with the reason written, when a
// word is no part of a number. Reading a text with PlainLetters, it stops where
// the text shows it is not plain as it stands, with notPlain set.
template <class Source>
bool CutWords(Source letters, Parts &parts, TextOut &reason, Spelling spelling, const bool &notPlain) {
    Candidates<Source> found;
    while (letters.NextWord()) {
        if constexpr (std::is_same_v<Source, PlainLetters>) {
            // Most words are read at once.
            if (CutAtOnce(letters, parts))
                continue;
        }
        const Source word = letters;
        if (!CutWord(letters, parts, found) || notPlain) {
            if (notPlain)
                return false;
            std::array<char, 4 * QuotedCharacters + 4> shown;
            const std::string_view text = word.Shown(shown);
            if (notPlain)
                return false;
            reason << "unbekanntes Wort ";
            Quote(reason, text, Escaped::OutsideNumberWords, spelling);
            return false;
        }
    }
    return true;
}

}  // namespace

Written WriteNumber(std::string_view text, Room room, const Options &options) {
    TextOut reason(room);
    reason << "ungültige Zahl in Worten: ";
    TextOut reasonAfterStart = reason;
    Parts parts;
    bool notPlain = false;
    bool cut = CutWords(PlainLetters(text, notPlain), parts, reason, options.spelling, notPlain);
    if (notPlain) {
        // The text must be made plain: read again from the start.
        parts.Return({});
        reason = reasonAfterStart;
        const bool never = false;
        cut = CutWords(Letters(text), parts, reason, options.spelling, never);
    }
    if (!cut)
        return {reason.End(), false};
    if (parts.count == 0) {
        reason << "leere Zeile";
        return {reason.End(), false};
    }
    // "minus" first and "Komma" before the decimals, which are digits one by one: the number
    // between them is read alone.
    const bool minus = parts.part[0]->kind == Kind::Minus;
    int komma = parts.count;  // the first "Komma" after the sign, once it is passed
    for (int at = minus; parts.holdsMarks && at < parts.count; ++at) {
        const Kind kind = parts.part[at]->kind;
        komma = kind == Kind::Komma && komma == parts.count ? at : komma;
        if ((kind == Kind::Minus && at > 0) || (kind == Kind::Komma && at != komma) ||
            (at > komma && kind != Kind::Unit && kind != Kind::Null)) {
            reason << "„" << parts.part[at]->shown << "“ darf nicht "
                   << (at > komma            ? "nach „Komma“ stehen, dort stehen nur Ziffern"
                       : kind == Kind::Minus ? "nach dem Anfang stehen"
                                             : "zweimal stehen");
            return {reason.End(), false};
        }
    }
    const bool decimals = komma < parts.count;
    if (decimals && (parts.more || komma + 1 == parts.count)) {
        reason << (parts.more ? "zu viele Nachkommastellen" : "„Komma“ ohne Ziffer danach");
        return {reason.End(), false};
    }
    const bool whole = !minus && !decimals;
    Parts number;
    if (!whole) {
        if (komma == minus) {
            reason << "keine Zahl vor " << (decimals ? "„Komma“" : "dem Ende");
            return {reason.End(), false};
        }
        for (int at = minus; at < komma; ++at)
            number.Add(*parts.part[at]);
    }
    std::array<int16_t, MaxGroups> groups{};
    if (!Reader(whole ? parts : number, reason, options.spelling).Read(groups))
        return {reason.End(), false};
    // The digits from the highest group that is not 0, that group without its leading zeros.
    int top = MaxGroups - 1;
    while (top > 0 && groups[top] == 0)
        --top;
    char *out = room.begin();
    bool nonZero = groups[top] != 0;
    for (int at = komma + 1; at < parts.count; ++at)
        nonZero = nonZero || parts.part[at]->value != 0;
    if (minus && nonZero)
        *out++ = '-';
    const char *const three = GroupDigits[groups[top]].data();
    const int lead = groups[top] >= 100 ? 0 : groups[top] >= 10 ? 1 : 2;
    for (int k = lead; k < 3; ++k)
        *out++ = three[k];
    for (int index = top - 1; index >= 0; --index) {
        std::memcpy(out, GroupDigits[groups[index]].data(), 3);
        out += 3;
    }
    if (decimals) {
        *out++ = ',';
        for (int at = komma + 1; at < parts.count; ++at)
            *out++ = static_cast<char>('0' + parts.part[at]->value);
    }
    return {out, true};
}

}  // namespace number
