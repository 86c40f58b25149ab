/* Belvrano's German number words from C (C99 and later) and from any language that calls C.
 *
 * One function per form. Each takes a text in UTF-8 with its length in bytes (it need not end in a
 * NUL), options (NULL for the defaults) and a buffer of the caller's, and writes into the buffer the
 * form's result, NUL-terminated: the words (the digits, for belvrano_zahl), or why the text was
 * refused, in German, as one line.
 *
 *     char words[BELVRANO_AUSGABE_MAX];
 *     if (belvrano_zahlwort("1234", 4, NULL, words, sizeof words, NULL) == BELVRANO_OK)
 *         puts(words);  // prints "eintausend zweihundertvierunddreißig"
 *
 * No function allocates memory, keeps any state or lets an exception out: every function may run in
 * many threads at once, each thread with buffers of its own. The library libbelvrano.so.1
 * (pkg-config belvrano, CMake Belvrano::belvrano_shared) exports these functions and nothing else.
 */
#ifndef BELVRANO_BELVRANO_H
#define BELVRANO_BELVRANO_H

#include <stddef.h>

#if defined(BELVRANO_BUILDING) && defined(__GNUC__)
#define BELVRANO_API __attribute__((visibility("default")))
#else
#define BELVRANO_API
#endif
#ifdef __cplusplus
#define BELVRANO_NOEXCEPT noexcept
extern "C" {
#else
#define BELVRANO_NOEXCEPT
#endif

/* What a call gives. */
typedef enum belvrano_status {
    BELVRANO_OK = 0,        /* the words (or digits) are in ausgabe */
    BELVRANO_UNGUELTIG = 1, /* the text (or an option's value) was refused: the German reason is in ausgabe */
    BELVRANO_ZU_KLEIN = 2   /* ausgabe too small: *geschrieben says how many bytes (without the NUL) it needs */
} belvrano_status;

/* How a form writes. Every field zero or NULL gives the form's default; each form reads the fields
 * that concern it. The values are strings, so that a binding passes its keywords through unchanged
 * and the library alone checks them: a value it does not know is refused (BELVRANO_UNGUELTIG, with
 * the reason, e.g. "unbekannte Währung: XYZ"). */
typedef struct belvrano_optionen {
    int schweiz;          /* not 0: the Swiss spelling, "ss" for every "ß" */
    int zwo;              /* not 0: "zwo" for every "zwei" */
    int gross;            /* not 0: the first letter of the result in upper case */
    const char *genus;    /* NULL, "m", "f", "n" */
    const char *fall;     /* NULL, "nom", "gen", "dat", "akk" */
    const char *artikel;  /* NULL, "bestimmt", "unbestimmt", "ohne" */
    const char *endung;   /* NULL, "e", "en", "er", "es", "em": the ending of an ordinal */
    const char *waehrung; /* amounts: NULL (the currency the text names, else EUR) or an ISO 4217 code */
    const char *cent;     /* amounts: NULL or "worte" (the cents in words), "bruch" (as 56/100), "ohne" */
} belvrano_optionen;

/* The most bytes any result of any form takes, its NUL included: a buffer of this size is never too
 * small. */
#define BELVRANO_AUSGABE_MAX 2049

/* Every form has this shape: the text of laenge bytes (text may be NULL when laenge is 0), the
 * options (may be NULL), ausgabe of groesse bytes (may be NULL when groesse is 0) for the result and
 * its NUL, and *geschrieben (geschrieben may be NULL) for the result's length without the NUL. When
 * the result does not fit, ausgabe holds an empty text (if groesse > 0) and the call returns
 * BELVRANO_ZU_KLEIN with the length it needs in *geschrieben. */

/* The number's words in the lines of the window, joined by "\n", as the command zahlwort prints them;
 * only the text's digits count, every other character groups them. */
BELVRANO_API belvrano_status belvrano_zahlwort(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                               char *ausgabe, size_t groesse, size_t *geschrieben) BELVRANO_NOEXCEPT;
/* The number's words as the dictionary writes them, on one line ("zwölf Millionen dreitausendeins"). */
BELVRANO_API belvrano_status belvrano_rechtschreibung(const char *text, size_t laenge,
                                                      const belvrano_optionen *optionen, char *ausgabe, size_t groesse,
                                                      size_t *geschrieben) BELVRANO_NOEXCEPT;
/* An amount of money in words ("1.234,56 €" gives "eintausendzweihundertvierunddreißig Euro und
 * sechsundfünfzig Cent"); reads waehrung and cent. */
BELVRANO_API belvrano_status belvrano_betrag(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                             char *ausgabe, size_t groesse, size_t *geschrieben) BELVRANO_NOEXCEPT;
/* The ordinal as one word ("101" gives "einhunderterste"); reads endung, genus, fall and artikel. */
BELVRANO_API belvrano_status belvrano_ordnungszahl(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                                   char *ausgabe, size_t groesse,
                                                   size_t *geschrieben) BELVRANO_NOEXCEPT;
/* A year as it is spoken ("1980" gives "neunzehnhundertachtzig"). */
BELVRANO_API belvrano_status belvrano_jahr(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                           char *ausgabe, size_t groesse, size_t *geschrieben) BELVRANO_NOEXCEPT;
/* The digits one by one, as a telephone number is read out ("0171 234" gives
 * "null eins sieben eins zwei drei vier"); reads zwo. */
BELVRANO_API belvrano_status belvrano_ziffern(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                              char *ausgabe, size_t groesse, size_t *geschrieben) BELVRANO_NOEXCEPT;
/* Words read back to digits ("zwölfhundert" gives "1200"), in every layout above and as people write
 * numbers by hand. */
BELVRANO_API belvrano_status belvrano_zahl(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                           char *ausgabe, size_t groesse, size_t *geschrieben) BELVRANO_NOEXCEPT;

/* The forms, for belvrano_stapel. The values stay as they are. */
typedef enum belvrano_form {
    BELVRANO_FORM_ZAHLWORT = 0,
    BELVRANO_FORM_RECHTSCHREIBUNG = 1,
    BELVRANO_FORM_BETRAG = 2,
    BELVRANO_FORM_ORDNUNGSZAHL = 3,
    BELVRANO_FORM_JAHR = 4,
    BELVRANO_FORM_ZIFFERN = 5,
    BELVRANO_FORM_ZAHL = 6
} belvrano_form;

/* Many texts in one call, in one form with the same options: a column of a table, an array of a
 * script. The texts lie one after the other in texte: text i is the bytes from texte + grenzen[i] to
 * texte + grenzen[i + 1] (grenzen has anzahl + 1 entries, rising). The results are written one
 * after the other into ausgabe, each NUL-terminated: result i is the text from
 * ausgabe + ausgabe_grenzen[i], ausgabe_grenzen[i + 1] - ausgabe_grenzen[i] - 1 bytes long, its
 * NUL behind it (ausgabe_grenzen has anzahl + 1 entries; ausgabe_grenzen[0] is 0), and stati[i] is
 * its status: BELVRANO_OK with the words, or BELVRANO_UNGUELTIG with the reason as the result.
 *
 * The call stops at the first result that does not fit into what is left of ausgabe: *fertig (not
 * NULL) gets the number of texts done, and the call returns BELVRANO_OK when all of them are done,
 * BELVRANO_ZU_KLEIN when not. Call again for the rest with grenzen + *fertig, stati + *fertig and
 * anzahl - *fertig (the same texte); a buffer of BELVRANO_AUSGABE_MAX bytes takes one text at
 * least, and one of a few hundred kilobytes takes thousands of short numbers in each call.
 *
 * Options that are refused (or an unknown form) refuse the whole call: it returns
 * BELVRANO_UNGUELTIG, with the reason NUL-terminated in ausgabe (if it fits) and *fertig 0. */
BELVRANO_API belvrano_status belvrano_stapel(belvrano_form form, const char *texte, const size_t *grenzen,
                                             size_t anzahl, const belvrano_optionen *optionen, char *ausgabe,
                                             size_t groesse, size_t *ausgabe_grenzen, unsigned char *stati,
                                             size_t *fertig) BELVRANO_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* BELVRANO_BELVRANO_H */
