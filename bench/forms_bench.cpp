// Every form of the engine against the window's format (the default mode) and
// against the peers, ICU and libnumbertext, on the same pseudo-random numbers:
// one row per count of digits (1, 2, 3, 6, 12, 18, 60) and for a mix of 1 to
// 18 digits, each row a million numbers drawn for it and read one after
// another, so that no cache holds them (a benchmark that runs for more than a
// million numbers goes round them again). A table at the end gives each
// form's time per number, against the default mode and against its peer.
//
//   lines         belvrano::NumberLines into a Buffer: the default mode
//   read-ahead    WriteDigits on the window's layout from a block that may be read
//                 past each number, as zahlwort's lines are worded
//   dictionary    belvrano::DictionaryWords      ICU %spellout-numbering, libnumbertext "de"
//   ordinal       belvrano::OrdinalWords         ICU %spellout-ordinal, libnumbertext "ordinal"
//   amount        belvrano::AmountWords          libnumbertext "EUR"
//   swiss         belvrano::NumberLines, Swiss   libnumbertext "de-CH"
//   words         belvrano::WordsToNumber of the dictionary words; ICU's parse of its own words
//   signed        belvrano::DictionaryWords of "-N,25": minus, Komma, decimals digit by digit
//   year          belvrano::YearWords            ICU %spellout-numbering-year
//   digit-words   belvrano::DigitWords: the digits one by one
//   zwo           belvrano::DictionaryWords with zwo
//   agreeing      belvrano::DictionaryWords, feminine dative ("einer")   ICU %spellout-cardinal-r
//   declined      belvrano::OrdinalWords, masculine dative definite ("dritten")   ICU %spellout-ordinal-n
//   krone         belvrano::AmountWords in SEK ("eine Krone", "Kronen")
//   cheque        belvrano::AmountWords with cents as a fraction ("56/100")
//   capital       belvrano::DictionaryWords with the first letter upper case
//
// Each peer takes its input its own way: ICU a 64-bit integer (a text of words to
// parse), libnumbertext a text, which it rewrites in place. ICU stops at 18
// digits, libnumbertext at 24. The slow peers (ICU's parse, libnumbertext) run
// few iterations, and read a pool of 65,536 of the row's numbers.
//   forms_bench [--benchmark_min_time=…]
#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <Numbertext.hxx>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "number/amount.h"
#include "number/dictionary.h"
#include "number/digit_words.h"
#include "number/forms.h"
#include "number/lines.h"
#include "number/options.h"
#include "number/ordinal.h"
#include "number/words_to_number.h"
#include "number/year.h"

namespace {

constexpr std::size_t Count = 1'000'000;                   // numbers per row
constexpr std::size_t PeerPool = 65'536;                   // of them, for the slow peers
constexpr std::size_t WordsBytes = std::size_t{64} << 20;  // the most bytes of words a row holds
constexpr int Mixed = 0;                                   // the row of 1 to 18 digits

// The numbers of a row, as a file of lines holds them, and as the peers take them.
struct Row {
    std::string block;                         // the numbers, each ended by a line feed, and the slack
    std::vector<uint32_t> begin;               // where each starts in block
    std::vector<uint8_t> size;                 // its digits
    std::vector<int64_t> value;                // up to 18 digits
    std::string words;                         // the dictionary words of the first numbers, each ended by \n
    std::vector<uint32_t> wordsBegin;          // where each starts
    std::vector<icu::UnicodeString> icuWords;  // ICU's words of the pool

    std::string_view Text(std::size_t i) const { return {block.data() + begin[i], size[i]}; }
    std::string_view Words(std::size_t i) const {
        return {words.data() + wordsBegin[i], wordsBegin[i + 1] - wordsBegin[i] - 1};
    }
};

std::unique_ptr<icu::RuleBasedNumberFormat> Icu(const char *ruleSet = nullptr) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("de"), status);
    if (ruleSet != nullptr && U_SUCCESS(status))
        format->setDefaultRuleSet(icu::UnicodeString(ruleSet), status);
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

// The row of numbers of the given count of digits; one row at a time is held, the benchmarks run row by row.
const Row &RowOf(int digits) {
    static std::unique_ptr<Row> held;
    static int heldDigits = -1;
    if (held != nullptr && heldDigits == digits)
        return *held;
    held.reset();
    held = std::make_unique<Row>();
    heldDigits = digits;
    Row &row = *held;
    uint64_t seed = 0x9E3779B97F4A7C15u + static_cast<uint64_t>(digits);
    const auto draw = [&seed](uint64_t range) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return (seed >> 33) % range;
    };
    row.block.reserve(Count * (digits == Mixed ? 11 : digits + 1) + number::Slack);
    for (std::size_t i = 0; i < Count; ++i) {
        const int n = digits == Mixed ? 1 + static_cast<int>(draw(18)) : digits;
        row.begin.push_back(static_cast<uint32_t>(row.block.size()));
        row.size.push_back(static_cast<uint8_t>(n));
        row.block += static_cast<char>('1' + draw(9));
        for (int d = 1; d < n; ++d)
            row.block += static_cast<char>('0' + draw(10));
        int64_t value = 0;
        for (const char c : row.Text(i))
            value = n <= 18 ? 10 * value + (c - '0') : 0;
        row.value.push_back(value);
        row.block += '\n';
    }
    row.block.append(number::Slack, '\0');
    belvrano::Buffer buffer;
    for (std::size_t i = 0; i < Count && row.words.size() < WordsBytes; ++i) {
        row.wordsBegin.push_back(static_cast<uint32_t>(row.words.size()));
        row.words += belvrano::DictionaryWords(row.Text(i), buffer).words();
        row.words += '\n';
    }
    row.wordsBegin.push_back(static_cast<uint32_t>(row.words.size()));
    if (digits <= 18) {
        const auto icu = Icu();
        for (std::size_t i = 0; i < PeerPool; ++i) {
            icu::UnicodeString words;
            icu->format(row.value[i], words);
            row.icuWords.push_back(words);
        }
    }
    return row;
}

Numbertext &Peer() {
    static Numbertext peer = [] {
        Numbertext made;
        made.set_prefix(NUMBERTEXT_DATA "/");
        return made;
    }();
    return peer;
}

// Runs convert on the row's numbers, one after another.
template <class F>
void Each(benchmark::State &state, std::size_t count, F &&convert) {
    std::size_t i = 0, bytes = 0;
    for (auto _ : state) {
        bytes += convert(i);
        i = i + 1 == count ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}

using Form = belvrano::Result (*)(std::string_view, belvrano::Buffer &, const belvrano::Options &);

void Ours(benchmark::State &state, int digits, Form form, belvrano::Spelling spelling) {
    const Row &row = RowOf(digits);
    belvrano::Buffer buffer;
    belvrano::Options options;
    options.spelling = spelling;
    Each(state, Count, [&](std::size_t i) { return form(row.Text(i), buffer, options).words().size(); });
}

// A form with options given by name, as zahlwort and the bindings give them.
void With(benchmark::State &state, int digits, Form form, const char *name, const char *value,
          const char *name2 = nullptr, const char *value2 = nullptr) {
    const Row &row = RowOf(digits);
    belvrano::Buffer buffer;
    belvrano::Options options;
    if (name != nullptr)
        belvrano::SetOption(options, name, value, buffer);
    if (name2 != nullptr)
        belvrano::SetOption(options, name2, value2, buffer);
    Each(state, Count, [&](std::size_t i) { return form(row.Text(i), buffer, options).words().size(); });
}

void Signed(benchmark::State &state, int digits) {
    const Row &row = RowOf(digits);
    belvrano::Buffer buffer;
    std::string text;
    Each(state, Count, [&](std::size_t i) {
        text = "-";
        text += row.Text(i);
        text += ",25";
        return belvrano::DictionaryWords(text, buffer).words().size();
    });
}

void ReadAhead(benchmark::State &state, int digits) {
    const Row &row = RowOf(digits);
    const char *const limit = row.block.data() + row.block.size();
    const number::Layout &layout = number::LinesLayout(belvrano::Spelling::Standard);
    belvrano::Buffer buffer;
    Each(state, Count, [&](std::size_t i) {
        const char *const at = row.block.data() + row.begin[i];
        return static_cast<std::size_t>(
            number::WriteDigits(layout, number::PaddedText(at, at + row.size[i], limit), number::Room(buffer)).end -
            buffer.bytes);
    });
}

void Words(benchmark::State &state, int digits) {
    const Row &row = RowOf(digits);
    belvrano::Buffer buffer;
    Each(state, row.wordsBegin.size() - 1,
         [&](std::size_t i) { return belvrano::WordsToNumber(row.Words(i), buffer).words().size(); });
}

void IcuFormat(benchmark::State &state, int digits, const char *ruleSet) {
    const Row &row = RowOf(digits);
    const auto icu = Icu(ruleSet);
    icu::UnicodeString words;
    Each(state, Count, [&](std::size_t i) {
        words.remove();
        icu->format(row.value[i], words);
        return static_cast<std::size_t>(words.length());
    });
}

void IcuParse(benchmark::State &state, int digits) {
    const Row &row = RowOf(digits);
    const auto icu = Icu();
    icu->setLenient(false);
    Each(state, PeerPool, [&](std::size_t i) {
        icu::Formattable value;
        UErrorCode status = U_ZERO_ERROR;
        icu->parse(row.icuWords[i], value, status);
        return static_cast<std::size_t>(value.getInt64(status));
    });
}

void Numbertexts(benchmark::State &state, int digits, const char *prefix, const char *language, bool cents) {
    const Row &row = RowOf(digits);
    std::string text;
    Each(state, PeerPool, [&](std::size_t i) {
        text = prefix;
        text += row.Text(i);
        if (cents)
            text += ".56";
        Peer().numbertext(text, language);
        return text.size();
    });
}

void AmountWithCents(benchmark::State &state, int digits) {
    const Row &row = RowOf(digits);
    belvrano::Buffer buffer;
    std::string text;
    Each(state, Count, [&](std::size_t i) {
        text = row.Text(i);
        text += ",56";
        return belvrano::AmountWords(text, buffer).words().size();
    });
}

constexpr int Rows[] = {Mixed, 1, 2, 3, 6, 12, 18, 60};

std::string RowName(int digits) {
    return digits == Mixed ? "1-18" : std::to_string(digits);
}

void Register() {
    using belvrano::Spelling;
    for (const int digits : Rows) {
        const std::string row = "/" + RowName(digits);
        const auto add = [&](const std::string &name, auto &&...args) {
            benchmark::RegisterBenchmark((name + row).c_str(), args..., digits);
        };
        benchmark::RegisterBenchmark(("lines" + row).c_str(), Ours, digits, belvrano::NumberLines, Spelling::Standard);
        add("read-ahead", ReadAhead);
        benchmark::RegisterBenchmark(("dictionary" + row).c_str(), Ours, digits, belvrano::DictionaryWords,
                                     Spelling::Standard);
        benchmark::RegisterBenchmark(("ordinal" + row).c_str(), Ours, digits, belvrano::OrdinalWords,
                                     Spelling::Standard);
        benchmark::RegisterBenchmark(("amount" + row).c_str(), Ours, digits, belvrano::AmountWords, Spelling::Standard);
        add("amount-cents", AmountWithCents);
        benchmark::RegisterBenchmark(("swiss" + row).c_str(), Ours, digits, belvrano::NumberLines, Spelling::Swiss);
        add("words", Words);
        add("signed", Signed);
        const auto with = [&](const char *name, Form form, const char *option, const char *value,
                              const char *option2 = nullptr, const char *value2 = nullptr) {
            benchmark::RegisterBenchmark((name + row).c_str(), With, digits, form, option, value, option2, value2);
        };
        with("year", belvrano::YearWords, nullptr, nullptr);
        with("digit-words", belvrano::DigitWords, nullptr, nullptr);
        with("zwo", belvrano::DictionaryWords, "zwo", "1");
        with("agreeing", belvrano::DictionaryWords, "genus", "f", "fall", "dat");
        with("declined", belvrano::OrdinalWords, "genus", "m", "fall", "dat");
        with("krone", belvrano::AmountWords, "waehrung", "SEK");
        with("cheque", belvrano::AmountWords, "cent", "bruch");
        with("capital", belvrano::DictionaryWords, "gross", "1");
        if (digits <= 18) {
            benchmark::RegisterBenchmark(("icu-year" + row).c_str(), IcuFormat, digits, "%spellout-numbering-year");
            benchmark::RegisterBenchmark(("icu-cardinal-r" + row).c_str(), IcuFormat, digits, "%spellout-cardinal-r");
            benchmark::RegisterBenchmark(("icu-ordinal-n" + row).c_str(), IcuFormat, digits, "%spellout-ordinal-n");
        }
        if (digits <= 18) {
            benchmark::RegisterBenchmark(("icu" + row).c_str(), IcuFormat, digits, nullptr);
            benchmark::RegisterBenchmark(("icu-ordinal" + row).c_str(), IcuFormat, digits, "%spellout-ordinal");
            add("icu-parse", IcuParse);
        }
        if (digits <= 24) {
            benchmark::RegisterBenchmark(("numbertext" + row).c_str(), Numbertexts, digits, "", "de", false);
            benchmark::RegisterBenchmark(("numbertext-ordinal" + row).c_str(), Numbertexts, digits, "ordinal ", "de",
                                         false);
            benchmark::RegisterBenchmark(("numbertext-amount" + row).c_str(), Numbertexts, digits, "EUR ", "de", true);
            benchmark::RegisterBenchmark(("numbertext-swiss" + row).c_str(), Numbertexts, digits, "", "de-CH", false);
        }
    }
}

// The console's rows as usual, and each one's time per number kept for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const std::size_t slash = name.find('/');
            ns_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
    }

    // Per row: each form in ns, against the default mode, and its peer against it.
    void PrintTable() const {
        struct Column {
            const char *form;
            const char *peer;
        };
        static constexpr Column Columns[] = {
            {"read-ahead", nullptr},
            {"dictionary", "icu"},
            {"dictionary", "numbertext"},
            {"ordinal", "icu-ordinal"},
            {"ordinal", "numbertext-ordinal"},
            {"amount", nullptr},
            {"amount-cents", "numbertext-amount"},
            {"swiss", "numbertext-swiss"},
            {"words", "icu-parse"},
            {"signed", nullptr},
            {"year", "icu-year"},
            {"digit-words", nullptr},
            {"zwo", nullptr},
            {"agreeing", "icu-cardinal-r"},
            {"declined", "icu-ordinal-n"},
            {"krone", nullptr},
            {"cheque", nullptr},
            {"capital", nullptr},
        };
        std::printf("\n%-7s %9s %9s %8s\n", "Ziffern", "lines ns", "ICU ns", "ICU/wir");
        for (const int digits : Rows) {
            const auto row = ns_.find(RowName(digits));
            if (row == ns_.end())
                continue;
            const double lines = Get(row->second, "lines");
            const double icu = Get(row->second, "icu");
            std::printf("%-7s %9.1f %9s %8s\n", row->first.c_str(), lines, Ns(icu).c_str(), Ratio(icu, lines).c_str());
        }
        std::printf("\n%-7s %-13s %9s %10s %-19s %11s %9s\n", "Ziffern", "Form", "ns", "/Standard", "Vergleich", "ns",
                    "Vergl./wir");
        for (const int digits : Rows) {
            const auto row = ns_.find(RowName(digits));
            if (row == ns_.end())
                continue;
            const double lines = Get(row->second, "lines");
            for (const Column &column : Columns) {
                const double ours = Get(row->second, column.form);
                const double peer = column.peer != nullptr ? Get(row->second, column.peer) : 0;
                std::printf("%-7s %-13s %9.1f %9.2fx %-19s %11s %9s\n", row->first.c_str(), column.form, ours,
                            ours / lines, column.peer != nullptr && peer > 0 ? column.peer : "-", Ns(peer).c_str(),
                            Ratio(peer, ours).c_str());
            }
        }
    }

private:
    static double Get(const std::map<std::string, double> &row, const char *name) {
        const auto found = row.find(name);
        return found == row.end() ? 0 : found->second;
    }
    static std::string Ns(double ns) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", ns);
        return ns > 0 ? text : "-";
    }
    static std::string Ratio(double peer, double ours) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1fx", peer / ours);
        return peer > 0 && ours > 0 ? text : "-";
    }

    std::map<std::string, std::map<std::string, double>> ns_;
};

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Register();
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
