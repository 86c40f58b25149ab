// The C interface: each form as the C++ API writes it, the options from their strings (and those
// the engine does not have yet refused with a reason), the caller's buffer of any size, and many
// texts in one call of belvrano_stapel.
#include "number/belvrano.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "number/lines.h"

namespace {

using Function = belvrano_status (*)(const char *, size_t, const belvrano_optionen *, char *, size_t, size_t *);

struct Call {
    belvrano_status status;
    std::string text;
};

Call Word(Function function, const std::string &text, const belvrano_optionen *options = nullptr) {
    char out[BELVRANO_AUSGABE_MAX];
    size_t written = 12345;
    const belvrano_status status = function(text.data(), text.size(), options, out, sizeof out, &written);
    EXPECT_EQ(std::string(out).size(), written) << text;
    return {status, std::string(out, written)};
}

TEST(CInterface, EveryFormAsTheEngineWritesIt) {
    const std::string too_large(61, '9');
    belvrano_optionen swiss{};
    swiss.schweiz = 1;
    belvrano_optionen franken{};
    franken.waehrung = "CHF";
    const struct {
        Function function;
        const char *text;
        const belvrano_optionen *options;
        belvrano_status status;
        const char *result;
    } cases[] = {
        {belvrano_zahlwort, "1234", nullptr, BELVRANO_OK, "eintausend zweihundertvierunddreißig"},
        {belvrano_zahlwort, "12'003'123'011", nullptr, BELVRANO_OK,
         "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf"},
        {belvrano_zahlwort, "x", nullptr, BELVRANO_UNGUELTIG, "ungültige Zahl"},
        {belvrano_zahlwort, too_large.c_str(), &swiss, BELVRANO_UNGUELTIG, "zu grosse Zahl"},
        {belvrano_rechtschreibung, "1234", nullptr, BELVRANO_OK, "eintausendzweihundertvierunddreißig"},
        {belvrano_rechtschreibung, "1234", &swiss, BELVRANO_OK, "eintausendzweihundertvierunddreissig"},
        {belvrano_betrag, "1.234,56 €", nullptr, BELVRANO_OK,
         "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent"},
        {belvrano_betrag, "5", &franken, BELVRANO_OK, "fünf Franken"},
        {belvrano_betrag, "12,345", nullptr, BELVRANO_UNGUELTIG,
         "ungültiger Betrag: „12,345“ hat mehr als zwei Nachkommastellen"},
        {belvrano_ordnungszahl, "101", nullptr, BELVRANO_OK, "einhunderterste"},
        {belvrano_zahl, "zwölfhundert", nullptr, BELVRANO_OK, "1200"},
        {belvrano_zahl, "zwoelf x", nullptr, BELVRANO_UNGUELTIG, "ungültige Zahl in Worten: unbekanntes Wort „x“"},
    };
    for (const auto &c : cases) {
        const Call call = Word(c.function, c.text, c.options);
        EXPECT_EQ(call.status, c.status) << c.text;
        EXPECT_EQ(call.text, c.result) << c.text;
    }
    // A 60-digit number fills lines joined by "\n", as the command prints them.
    const std::string sixty = "123456789012345678901234567890123456789012345678901234567890";
    belvrano::Buffer buffer;
    EXPECT_EQ(Word(belvrano_zahlwort, sixty).text, belvrano::NumberLines(sixty, buffer).words());
    EXPECT_NE(Word(belvrano_zahlwort, sixty).text.find('\n'), std::string::npos);
}

// What the engine does not have yet is refused with a reason, never worded without the option.
TEST(CInterface, OptionsAndFormsNotYetThereAreRefused) {
    const auto refused = [](Function function, const belvrano_optionen &options, const std::string &reason) {
        const Call call = Word(function, "21", &options);
        EXPECT_EQ(call.status, BELVRANO_UNGUELTIG) << reason;
        EXPECT_EQ(call.text, reason);
    };
    const struct {
        Function function;
        void (*set)(belvrano_optionen &);
        const char *reason;
    } cases[] = {
        {belvrano_zahlwort, [](belvrano_optionen &o) { o.zwo = 1; }, "die Option zwo wird noch nicht unterstützt"},
        {belvrano_rechtschreibung, [](belvrano_optionen &o) { o.gross = 1; },
         "die Option gross wird noch nicht unterstützt"},
        {belvrano_ordnungszahl, [](belvrano_optionen &o) { o.genus = "f"; },
         "die Option genus wird noch nicht unterstützt"},
        {belvrano_ordnungszahl, [](belvrano_optionen &o) { o.endung = "en"; },
         "die Option endung wird noch nicht unterstützt"},
        {belvrano_betrag, [](belvrano_optionen &o) { o.waehrung = "USD"; },
         "die Währung USD wird noch nicht unterstützt"},
        {belvrano_betrag, [](belvrano_optionen &o) { o.waehrung = "\x01\xc3\xa4"; },
         "die Währung ??? wird noch nicht unterstützt"},
        {belvrano_betrag, [](belvrano_optionen &o) { o.cent = "bruch"; },
         "die Option cent=bruch wird noch nicht unterstützt"},
        {belvrano_jahr, [](belvrano_optionen &) {}, "die Form jahr wird noch nicht unterstützt"},
        {belvrano_ziffern, [](belvrano_optionen &) {}, "die Form ziffern wird noch nicht unterstützt"},
    };
    for (const auto &c : cases) {
        belvrano_optionen options{};
        c.set(options);
        refused(c.function, options, c.reason);
    }
    belvrano_optionen o{};
    // The defaults spelt out are the defaults.
    o.waehrung = "EUR";
    o.cent = "worte";
    EXPECT_EQ(Word(belvrano_betrag, "2", &o).text, "zwei Euro");
}

TEST(CInterface, ABufferTooSmallSaysWhatItNeeds) {
    const std::string words = "eintausend zweihundertvierunddreißig";
    char out[64];
    size_t written = 0;
    EXPECT_EQ(belvrano_zahlwort("1234", 4, nullptr, nullptr, 0, &written), BELVRANO_ZU_KLEIN);
    EXPECT_EQ(written, words.size());
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(belvrano_zahlwort("1234", 4, nullptr, out, words.size(), &written), BELVRANO_ZU_KLEIN);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(out[words.size()], 'x');
    EXPECT_EQ(belvrano_zahlwort("1234", 4, nullptr, out, words.size() + 1, nullptr), BELVRANO_OK);
    EXPECT_EQ(out, words);
    // No text at all: the empty text, refused; a missing one with a length: refused, no crash.
    EXPECT_EQ(belvrano_zahlwort(nullptr, 0, nullptr, out, sizeof out, nullptr), BELVRANO_UNGUELTIG);
    EXPECT_STREQ(out, "ungültige Zahl");
    EXPECT_EQ(belvrano_zahlwort(nullptr, 3, nullptr, out, sizeof out, nullptr), BELVRANO_UNGUELTIG);
    EXPECT_STREQ(out, "ungültiger Aufruf: kein Text");
    // A text need not end in a NUL, and a NUL in it is a character like any other.
    EXPECT_EQ(belvrano_rechtschreibung("12345", 2, nullptr, out, sizeof out, nullptr), BELVRANO_OK);
    EXPECT_STREQ(out, "zwölf");
    EXPECT_EQ(belvrano_rechtschreibung("1\0002", 3, nullptr, out, sizeof out, nullptr), BELVRANO_OK);
    EXPECT_STREQ(out, "zwölf");
}

// Texts packed as belvrano_stapel takes them.
struct Packed {
    std::string bytes;
    std::vector<size_t> limits{0};

    explicit Packed(const std::vector<std::string> &texts) {
        for (const std::string &text : texts) {
            bytes += text;
            limits.push_back(bytes.size());
        }
    }
};

// Every result of form for texts through belvrano_stapel with an output buffer of room bytes,
// called again for the rest as long as it stops early.
std::vector<Call> Batch(belvrano_form form, const std::vector<std::string> &texts, size_t room,
                        const belvrano_optionen *options = nullptr, int *calls = nullptr) {
    const Packed packed(texts);
    std::vector<char> out(room);
    std::vector<size_t> out_limits(texts.size() + 1);
    std::vector<unsigned char> status(texts.size());
    std::vector<Call> results;
    for (size_t first = 0; first < texts.size();) {
        size_t done = 99;
        const belvrano_status s =
            belvrano_stapel(form, packed.bytes.data(), packed.limits.data() + first, texts.size() - first, options,
                            out.data(), out.size(), out_limits.data(), status.data() + first, &done);
        if (calls != nullptr)
            ++*calls;
        EXPECT_EQ(s, first + done == texts.size() ? BELVRANO_OK : BELVRANO_ZU_KLEIN);
        if (done == 0) {
            ADD_FAILURE() << "no progress with " << room << " bytes";
            break;
        }
        for (size_t i = 0; i < done; ++i) {
            const size_t length = out_limits[i + 1] - out_limits[i] - 1;
            EXPECT_EQ(out[out_limits[i] + length], '\0');
            results.push_back(
                {static_cast<belvrano_status>(status[first + i]), std::string(out.data() + out_limits[i], length)});
        }
        first += done;
    }
    return results;
}

TEST(CInterface, ManyTextsInOneCallAsOneByOne) {
    std::vector<std::string> texts = {"12", "", "x", std::string(61, '1'), "1'000'001", std::string(60, '7')};
    std::mt19937 random(22);
    for (int i = 0; i < 2000; ++i) {
        std::string digits(1 + random() % 60, '0');
        for (char &digit : digits)
            digit = static_cast<char>('0' + random() % 10);
        texts.push_back(digits);
    }
    belvrano_optionen swiss{};
    swiss.schweiz = 1;
    const struct {
        belvrano_form form;
        Function function;
    } forms[] = {{BELVRANO_FORM_ZAHLWORT, belvrano_zahlwort},
                 {BELVRANO_FORM_RECHTSCHREIBUNG, belvrano_rechtschreibung},
                 {BELVRANO_FORM_BETRAG, belvrano_betrag},
                 {BELVRANO_FORM_ORDNUNGSZAHL, belvrano_ordnungszahl},
                 {BELVRANO_FORM_ZAHL, belvrano_zahl}};
    for (const auto &f : forms) {
        for (const belvrano_optionen *options :
             {static_cast<const belvrano_optionen *>(nullptr), static_cast<const belvrano_optionen *>(&swiss)}) {
            // Enough room for all, and the least room that always takes one more text.
            for (size_t room : {size_t{1} << 22, size_t{BELVRANO_AUSGABE_MAX}}) {
                const std::vector<Call> results = Batch(f.form, texts, room, options);
                ASSERT_EQ(results.size(), texts.size());
                for (size_t i = 0; i < texts.size(); ++i) {
                    const Call one = Word(f.function, texts[i], options);
                    EXPECT_EQ(results[i].status, one.status) << texts[i];
                    EXPECT_EQ(results[i].text, one.text) << texts[i];
                }
            }
        }
    }
    // A small buffer takes as many as fit: the words of 2006 numbers of up to 60 digits (about 600 KB)
    // in 64 KB take a dozen calls, not thousands.
    int calls = 0;
    Batch(BELVRANO_FORM_RECHTSCHREIBUNG, texts, 1 << 16, nullptr, &calls);
    EXPECT_GT(calls, 1);
    EXPECT_LT(calls, 20);
}

TEST(CInterface, ManyTextsRefusedOptionsRefuseTheCall) {
    const Packed packed({"1", "2"});
    char out[128];
    size_t out_limits[3];
    unsigned char status[2];
    size_t done = 7;
    belvrano_optionen o{};
    o.waehrung = "XYZ";
    EXPECT_EQ(belvrano_stapel(BELVRANO_FORM_BETRAG, packed.bytes.data(), packed.limits.data(), 2, &o, out, sizeof out,
                              out_limits, status, &done),
              BELVRANO_UNGUELTIG);
    EXPECT_EQ(done, 0u);
    EXPECT_STREQ(out, "die Währung XYZ wird noch nicht unterstützt");
    EXPECT_EQ(belvrano_stapel(static_cast<belvrano_form>(17), packed.bytes.data(), packed.limits.data(), 2, nullptr,
                              out, sizeof out, out_limits, status, &done),
              BELVRANO_UNGUELTIG);
    EXPECT_STREQ(out, "ungültiger Aufruf: unbekannte Form");
    EXPECT_EQ(belvrano_stapel(BELVRANO_FORM_JAHR, packed.bytes.data(), packed.limits.data(), 2, nullptr, out,
                              sizeof out, out_limits, status, &done),
              BELVRANO_UNGUELTIG);
    EXPECT_STREQ(out, "die Form jahr wird noch nicht unterstützt");
    // Limits that fall refuse that text only.
    const size_t falling[] = {0, 1, 0};
    EXPECT_EQ(
        belvrano_stapel(BELVRANO_FORM_ZAHLWORT, "12", falling, 2, nullptr, out, sizeof out, out_limits, status, &done),
        BELVRANO_OK);
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(status[0], BELVRANO_OK);
    EXPECT_EQ(status[1], BELVRANO_UNGUELTIG);
    EXPECT_STREQ(out + out_limits[1], "ungültiger Aufruf: die Grenzen der Texte fallen");
    // Nothing to do is done.
    EXPECT_EQ(
        belvrano_stapel(BELVRANO_FORM_ZAHLWORT, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, &done),
        BELVRANO_OK);
}

}  // namespace
