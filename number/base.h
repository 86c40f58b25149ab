#pragma once
// What every form of Belvrano's wording shares: the options it reads, the
// buffer the caller gives it to write into, and the result it gives.
// Texts are UTF-8. No form allocates memory, throws, or keeps any state: each
// may run in many threads at once, each thread with a buffer of its own.

#include <cstddef>
#include <optional>
#include <string_view>

namespace belvrano {

// Most digits a number may have to be worded, leading zeros included.
inline constexpr int MaxDigits = 60;

// The spelling words and messages are written in.
enum class Spelling {
    Standard,
    Swiss  // every "ß" written "ss"
};

// The currency of an amount, by its ISO 4217 code.
enum class Currency {
    Euro,               // EUR: der Euro, der Cent
    Franken,            // CHF: der Franken, der Rappen
    Dollar,             // USD: der Dollar, der Cent
    Pfund,              // GBP: das Pfund, der Penny (Pence)
    Yen,                // JPY: der Yen, without subunit
    SchwedischeKrone,   // SEK: die Krone (Kronen), das Öre
    NorwegischeKrone,   // NOK: die Krone (Kronen), das Öre
    DaenischeKrone,     // DKK: die Krone (Kronen), das Öre
    TschechischeKrone,  // CZK: die Krone (Kronen), der Heller
    Zloty               // PLN: der Złoty, der Grosz (Groszy)
};

// The grammatical gender of the noun a number or ordinal stands before.
enum class Gender {
    Masculine,
    Feminine,
    Neuter
};

// The grammatical case of that noun.
enum class Case {
    Nominative,
    Genitive,
    Dative,
    Accusative
};

// What stands before an ordinal: "der/die/das", "ein/eine", or no article (the adjective declension).
enum class Article {
    Definite,
    Indefinite,
    None
};

// The ending of an ordinal, given as such: dritte, dritten, dritter, drittes, drittem.
enum class Ending {
    E,
    En,
    Er,
    Es,
    Em
};

// How an amount's cents are written.
enum class Cents {
    Words,     // "und sechsundfünfzig Cent"
    Fraction,  // "56/100", the cheque form
    None       // whole amounts only: an amount with cents is refused
};

// How a form writes; each form reads the options that concern it.
struct Options {
    Spelling spelling = Spelling::Standard;
    // Amounts only: the currency; when not given, the one the text names, else Euro.
    std::optional<Currency> currency;
    // "zwo" for every "zwei" of the words (zwoundzwanzig, zwohundert, zwo Millionen).
    bool zwo = false;
    // The first letter of the words in upper case.
    bool capital = false;
    // The cardinal's "ein" agrees with the noun (ein, eine, einem …); the ordinal is declined.
    std::optional<Gender> gender;
    std::optional<Case> grammaticalCase;
    // Ordinals only: the article before them, for the adjective declension (none given: "der/die/das").
    std::optional<Article> article;
    // Ordinals only: the ending itself; it takes precedence over gender, case and article.
    std::optional<Ending> ending;
    // Amounts only.
    Cents cents = Cents::Words;
};

// Where a form writes the words of one text.
struct Buffer {
    // The most bytes a result takes: the longest wording of 60 digits, or the longest reason.
    static constexpr std::size_t MaxSize = 2048;
    // Bytes behind a result that a form may overwrite while it copies words in whole blocks.
    static constexpr std::size_t Slack = 32;

    char bytes[MaxSize + Slack];
};

// What a form gives for a text: its words, or why it did not word the text.
// Both refer to the buffer that the form wrote into, and live as long as it does.
class Result {
public:
    constexpr Result(bool ok, std::string_view text) : text_(text), ok_(ok) {}

    // Whether the text was worded (read, for words back to digits).
    constexpr bool ok() const { return ok_; }
    // The words, empty when the text was not worded.
    constexpr std::string_view words() const { return ok_ ? text_ : std::string_view(); }
    // Why the text was not worded, in German, as one line; empty when it was.
    constexpr std::string_view reason() const { return ok_ ? std::string_view() : text_; }

private:
    std::string_view text_;
    bool ok_;
};

}  // namespace belvrano
