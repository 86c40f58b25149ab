#pragma once
// The options of every form by the names and values that zahlwort, the C
// interface and the bindings give them, so that all of them read them alike:
//   schweiz  "0" | "1"            the Swiss spelling
//   zwo      "0" | "1"            "zwo" for every "zwei"
//   gross    "0" | "1"            the first letter in upper case
//   genus    "m" | "f" | "n"      the gender of the noun
//   fall     "nom" | "gen" | "dat" | "akk"
//   artikel  "bestimmt" | "unbestimmt" | "ohne"
//   endung   "e" | "en" | "er" | "es" | "em"
//   cent     "worte" | "bruch" | "ohne"
//   waehrung an ISO 4217 code: EUR CHF USD GBP JPY SEK NOK DKK CZK PLN

#include <string_view>

#include "base.h"

namespace belvrano {

// Sets the option called name to value; refused, with the German reason written to buffer
// ("unbekanntes Genus: „x“ (m, f oder n)"), for an unknown name or value, options then unchanged.
Result SetOption(Options &options, std::string_view name, std::string_view value, Buffer &buffer);

}  // namespace belvrano
