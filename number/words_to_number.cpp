// The words are cut into their parts (units, teens, tens, "und", "hundert",
// scale names), the longest part first, then read group by group from
// the largest scale down, each group as [unit] hundert [und] [units und] tens.
#include "number/words_to_number.h"

#include <array>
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
    int value = 0;        // of a unit, teen or tens; the index of a scale (1 for "tausend")
    bool plural = false;  // of a scale name
    std::string shown;    // as the engine writes it
};

// Lower case, with "ß" as "ss", so that every spelling and case compares alike.
std::string Folded(std::string_view text) {
    std::string folded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else if (text.compare(at, 2, "Ä") == 0 || text.compare(at, 2, "Ö") == 0 || text.compare(at, 2, "Ü") == 0) {
            folded += c;
            folded += static_cast<char>(text[at + 1] + 0x20);
            ++at;
        } else if (text.compare(at, 2, "ß") == 0) {
            folded += "ss";
            ++at;
        } else if (text.compare(at, 3, "ẞ") == 0) {
            folded += "ss";
            at += 2;
        } else {
            folded += c;
        }
    }
    return folded;
}

struct Entry {
    std::string folded;
    Part part;
};

// Every part a number in words is made of, from the engine's own words.
std::vector<Entry> MakeVocabulary() {
    std::vector<Entry> entries;
    const auto add = [&entries](std::string_view shown, Kind kind, int value, bool plural = false) {
        entries.push_back({Folded(shown), Part{kind, value, plural, std::string(shown)}});
    };
    add("null", Kind::Null, 0);
    add("ein", Kind::Unit, 1);
    add("eine", Kind::Unit, 1);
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
    return entries;
}

// The parts by the first byte of their folded text, so that a word is matched
// only against the few parts that can start where it stands.
const std::vector<Entry> &PartsStartingWith(char first) {
    static const std::array<std::vector<Entry>, 256> byFirst = [] {
        std::array<std::vector<Entry>, 256> made;
        for (Entry &entry : MakeVocabulary()) {
            made[static_cast<unsigned char>(entry.folded[0])].push_back(std::move(entry));
        }
        return made;
    }();
    return byFirst[static_cast<unsigned char>(first)];
}

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// Blanks, hyphens and soft hyphens: allowed between any two parts.
std::size_t SeparatorLength(std::string_view text, std::size_t at) {
    for (const std::string_view separator : {" ", "\t", "-", "\u00AD", "\u00A0", "\u2010", "\u2011"}) {
        if (text.compare(at, separator.size(), separator) == 0)
            return separator.size();
    }
    return 0;
}

// Cuts a word (the text between separators) into parts; false when some of it
// is no part. The longest part that leaves a rest that can be cut is taken, so
// that "milliardeneun" reads "milliarde" "neun".
bool CutWord(std::string_view word, std::vector<Part> &parts) {
    const std::string folded = Folded(word);
    // cuttable[at]: the text from at on can be cut into parts.
    std::vector<bool> cuttable(folded.size() + 1, false);
    cuttable[folded.size()] = true;
    for (std::size_t at = folded.size(); at-- > 0;) {
        for (const Entry &entry : PartsStartingWith(folded[at])) {
            if (folded.compare(at, entry.folded.size(), entry.folded) == 0 && cuttable[at + entry.folded.size()]) {
                cuttable[at] = true;
                break;
            }
        }
    }
    if (!cuttable[0])
        return false;
    for (std::size_t at = 0; at < folded.size();) {
        const Entry *longest = nullptr;
        for (const Entry &entry : PartsStartingWith(folded[at])) {
            if (folded.compare(at, entry.folded.size(), entry.folded) == 0 && cuttable[at + entry.folded.size()] &&
                (longest == nullptr || entry.folded.size() > longest->folded.size())) {
                longest = &entry;
            }
        }
        parts.push_back(longest->part);
        at += longest->folded.size();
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
        bool undAfterTausend = false;
        for (;;) {
            const std::size_t start = at_;
            int value = 0;
            if (auto fault = ReadGroup(value))
                return fault;
            if (undAfterTausend && value == 0)
                return Next() ? Follows() : std::string(Quoted("und") + " darf nicht am Ende stehen");
            if (!Next()) {
                groups.value[0] = static_cast<int16_t>(value);
                return std::nullopt;
            }
            const Part &part = *Next();
            if (part.kind != Kind::Scale)
                return Follows();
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
            undAfterTausend = false;
            if (part.value == 1 && Next() && Next()->kind == Kind::Und) {
                ++at_;
                undAfterTausend = true;
            }
        }
    }

private:
    const Part *Next(std::size_t ahead = 0) const {
        return at_ + ahead < parts_.size() ? &parts_[at_ + ahead] : nullptr;
    }

    // Why the next part cannot stand where it stands.
    std::string Follows() const {
        const std::string &part = parts_[at_].shown;
        return at_ == 0 ? Quoted(part) + " darf nicht am Anfang stehen"
                        : Quoted(part) + " darf nicht auf " + Quoted(parts_[at_ - 1].shown) + " folgen";
    }

    // One group: [unit] hundert [und] [[unit und] tens | unit | teen]; value 0 when it is empty.
    std::optional<std::string> ReadGroup(int &value) {
        bool hundert = false;
        if (Next() && Next()->kind == Kind::Unit && Next(1) && Next(1)->kind == Kind::Hundert) {
            value = 100 * Next()->value;
            at_ += 2;
            hundert = true;
        } else if (Next() && Next()->kind == Kind::Hundert) {
            value = 100;
            ++at_;
            hundert = true;
        }
        bool und = false;
        if (hundert && Next() && Next()->kind == Kind::Und) {
            ++at_;
            und = true;
        }
        const Part *part = Next();
        if (part && part->kind == Kind::Unit) {
            ++at_;
            if (Next() && Next()->kind == Kind::Und) {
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

WordsToNumberResult WordsToNumber(std::string_view words) {
    WordsToNumberResult result;
    std::vector<Part> parts;
    for (std::size_t at = 0; at < words.size();) {
        if (const std::size_t separator = SeparatorLength(words, at)) {
            at += separator;
            continue;
        }
        std::size_t end = at;
        while (end < words.size() && SeparatorLength(words, end) == 0)
            ++end;
        const std::string_view word = words.substr(at, end - at);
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
    bool leading = true;
    for (int index = detail::MaxGroups - 1; index >= 0; --index) {
        const int16_t value = groups.value[index];
        if (leading && value == 0 && index > 0)
            continue;
        const std::string three = std::to_string(1000 + value).substr(1);
        result.digits += leading ? std::to_string(value) : three;
        leading = false;
    }
    result.valid = true;
    return result;
}

}  // namespace number
