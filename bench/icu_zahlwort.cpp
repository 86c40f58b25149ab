// The peer of zahlwort for bench/run: the same job, each line of standard input
// worded by ICU's German spell-out, in UTF-8. Its digits are read as zahlwort
// reads them; ICU takes numbers of up to 18 digits.
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("de"), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "icu_zahlwort: %s\n", u_errorName(status));
        return 1;
    }
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    char *line = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    icu::UnicodeString words;
    std::string utf8;
    while ((length = getline(&line, &capacity, stdin)) != -1) {
        int64_t value = 0;
        int digits = 0;
        for (ssize_t i = 0; i < length; ++i) {
            if (line[i] >= '0' && line[i] <= '9') {
                if (++digits <= 18)
                    value = value * 10 + (line[i] - '0');
            }
        }
        if (digits == 0) {
            std::fputs("ungültige Zahl\n", stdout);
        } else if (digits > 18) {
            std::fputs("zu große Zahl\n", stdout);
        } else {
            words.remove();
            format.format(value, words);
            utf8.clear();
            words.toUTF8String(utf8);
            utf8 += '\n';
            fwrite_unlocked(utf8.data(), 1, utf8.size(), stdout);
        }
    }
    std::free(line);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
