#pragma once
// The two peers the modes are compared with: ICU's German spell-out and
// libnumbertext's German rules.

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <Numbertext.hxx>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace peers {

// ICU's German spell-out (%spellout-numbering, or the rule set named), its soft hyphens removed.
class Icu {
public:
    explicit Icu(const char *ruleSet = nullptr) : format_(icu::URBNF_SPELLOUT, icu::Locale("de"), status_) {
        if (ruleSet != nullptr && U_SUCCESS(status_))
            format_.setDefaultRuleSet(icu::UnicodeString(ruleSet), status_);
    }

    bool Ready() const { return U_SUCCESS(status_); }

    std::string Numbering(int64_t value) {
        icu::UnicodeString words;
        format_.format(value, words);
        words.findAndReplace(icu::UnicodeString(static_cast<UChar>(0xAD)), icu::UnicodeString());
        std::string text;
        return words.toUTF8String(text);
    }

private:
    UErrorCode status_ = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format_;
};

// libnumbertext with its German rules; the text asked for is "PREFIX NUMBER".
class Numbertext {
public:
    Numbertext() { text_.set_prefix(NUMBERTEXT_DATA "/"); }

    std::string Words(const std::string &prefix, const std::string &number) {
        std::string text = prefix.empty() ? number : prefix + " " + number;
        if (!text_.numbertext(text, "de"))
            return {};
        return text;
    }

private:
    ::Numbertext text_;
};

// Where a peer differs, and what it should have written: each kind of
// difference is a rewrite of the peer's text, counted; anything else fails.
struct Differences {
    std::map<std::string, int> kinds;
    int compared = 0;

    void Print(const char *what) const {
        std::printf("%s: %d numbers compared\n", what, compared);
        for (const auto &[kind, count] : kinds)
            std::printf("  %6d  %s\n", count, kind.c_str());
    }
};

// libnumbertext words numbers below 10^24 only.
inline constexpr int NumbertextDigits = 24;

}  // namespace peers
