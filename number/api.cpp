// The public API: each form of <belvrano/…> as the engine writes it, into the caller's buffer.
#include "number/amount.h"
#include "number/dictionary.h"
#include "number/digit_words.h"
#include "number/forms.h"
#include "number/lines.h"
#include "number/ordinal.h"
#include "number/words_to_number.h"
#include "number/year.h"

namespace belvrano {

// A text of one or two digits, the most frequent, is looked up before any
// other work, so that it costs little more than the call; any other text is
// written by a function of its own.
Result NumberLines(std::string_view text, Buffer &buffer, const Options &options) {
    const number::Written written = number::WriteShortLines(text, number::Room(buffer), options);
    if (written.end != nullptr)
        return number::ResultIn(written, buffer);
    return number::LongerLinesResult(text, buffer, options);
}

Result DictionaryWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteDictionary, text, buffer, options);
}

Result OrdinalWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteOrdinal, text, buffer, options);
}

Result AmountWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteAmount, text, buffer, options);
}

Result YearWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteYear, text, buffer, options);
}

Result DigitWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteDigitWords, text, buffer, options);
}

Result WordsToNumber(std::string_view words, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteNumber, words, buffer, options);
}

}  // namespace belvrano
