// The C interface's many texts in one call: the input's first bytes choose the form, the options
// and the size of the output buffer, the rest are texts separated by "\n". belvrano_stapel, called
// again for the rest as long as it stops early, must give each text the status and the result
// that its own function gives, end each result in its NUL, and always take one text more with a
// buffer of BELVRANO_AUSGABE_MAX bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "number/belvrano.h"

namespace {

using Function = belvrano_status (*)(const char *, size_t, const belvrano_optionen *, char *, size_t, size_t *);
constexpr Function Functions[] = {belvrano_zahlwort, belvrano_rechtschreibung, belvrano_betrag, belvrano_ordnungszahl,
                                  belvrano_zahl};
constexpr belvrano_form Forms[] = {BELVRANO_FORM_ZAHLWORT, BELVRANO_FORM_RECHTSCHREIBUNG, BELVRANO_FORM_BETRAG,
                                   BELVRANO_FORM_ORDNUNGSZAHL, BELVRANO_FORM_ZAHL};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 3)
        return 0;
    const int which = data[0] % 5;
    belvrano_optionen options{};
    options.schweiz = data[1] & 1;
    options.waehrung = (data[1] & 6) == 2 ? "EUR" : (data[1] & 6) == 4 ? "CHF" : nullptr;
    const std::size_t room = BELVRANO_AUSGABE_MAX + static_cast<std::size_t>(data[2]) * 37;
    // The texts packed one after the other, as a caller packs them.
    std::vector<std::string> texts(1);
    for (std::size_t i = 3; i < size; ++i) {
        if (data[i] == '\n')
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    std::string packed;
    std::vector<std::size_t> limits{0};
    for (const std::string &text : texts) {
        packed += text;
        limits.push_back(packed.size());
    }
    std::vector<char> out(room);
    std::vector<std::size_t> out_limits(texts.size() + 1);
    std::vector<unsigned char> status(texts.size());
    for (std::size_t first = 0; first < texts.size();) {
        std::size_t done = 0;
        const belvrano_status s =
            belvrano_stapel(Forms[which], packed.data(), limits.data() + first, texts.size() - first, &options,
                            out.data(), out.size(), out_limits.data(), status.data() + first, &done);
        fuzz::Require(done > 0, "belvrano_stapel nimmt mit BELVRANO_AUSGABE_MAX Bytes keinen Text");
        fuzz::Require(s == (first + done == texts.size() ? BELVRANO_OK : BELVRANO_ZU_KLEIN), "Status des Aufrufs");
        fuzz::Require(out_limits[0] == 0 && out_limits[done] <= room, "Grenzen der Ergebnisse");
        for (std::size_t k = 0; k < done; ++k) {
            const std::string &text = texts[first + k];
            char one[BELVRANO_AUSGABE_MAX];
            std::size_t written = 0;
            const belvrano_status alone =
                Functions[which](text.data(), text.size(), &options, one, sizeof one, &written);
            fuzz::Require(out_limits[k + 1] > out_limits[k], "Grenzen steigen");
            const std::size_t length = out_limits[k + 1] - out_limits[k] - 1;
            fuzz::Require(out[out_limits[k] + length] == '\0', "Ergebnis endet mit NUL");
            fuzz::Require(status[first + k] == alone, "Status wie einzeln");
            fuzz::Require(std::string(out.data() + out_limits[k], length) == std::string(one, written),
                          "Ergebnis wie einzeln");
        }
        first += done;
    }
    return 0;
}
