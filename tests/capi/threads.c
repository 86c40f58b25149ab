/* libbelvrano.so.1 from C99, in 16 threads at once: each words the same 2000 numbers in every form,
 * one by one and in batches, and every result must equal the one the main thread wrote first. */
#include <belvrano/belvrano.h>

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
    THREADS = 16,
    NUMBERS = 2000,
    ROUNDS = 5,
    FORMS = 5
};

static const belvrano_form forms[FORMS] = {BELVRANO_FORM_ZAHLWORT, BELVRANO_FORM_RECHTSCHREIBUNG, BELVRANO_FORM_BETRAG,
                                           BELVRANO_FORM_ORDNUNGSZAHL, BELVRANO_FORM_ZAHL};
static char texts[NUMBERS][64];
static char expected[FORMS][NUMBERS][BELVRANO_AUSGABE_MAX];

static belvrano_status one(belvrano_form form, const char *text, char *out) {
    belvrano_optionen options = {0};
    options.schweiz = (int)(strlen(text) % 2);
    switch (form) {
    case BELVRANO_FORM_ZAHLWORT:
        return belvrano_zahlwort(text, strlen(text), &options, out, BELVRANO_AUSGABE_MAX, NULL);
    case BELVRANO_FORM_RECHTSCHREIBUNG:
        return belvrano_rechtschreibung(text, strlen(text), &options, out, BELVRANO_AUSGABE_MAX, NULL);
    case BELVRANO_FORM_BETRAG:
        return belvrano_betrag(text, strlen(text), &options, out, BELVRANO_AUSGABE_MAX, NULL);
    case BELVRANO_FORM_ORDNUNGSZAHL:
        return belvrano_ordnungszahl(text, strlen(text), &options, out, BELVRANO_AUSGABE_MAX, NULL);
    default:
        return belvrano_zahl(text, strlen(text), &options, out, BELVRANO_AUSGABE_MAX, NULL);
    }
}

static void *work(void *arg) {
    long mismatches = 0;
    char *out = malloc(BELVRANO_AUSGABE_MAX);
    char *batch = malloc(1 << 16);
    size_t limits[NUMBERS + 1], out_limits[NUMBERS + 1];
    unsigned char status[NUMBERS];
    int round, f, i;
    (void)arg;
    for (round = 0; round < ROUNDS; ++round) {
        for (f = 0; f < FORMS; ++f) {
            char packed[NUMBERS * 64];
            size_t at = 0, first = 0;
            limits[0] = 0;
            for (i = 0; i < NUMBERS; ++i) {
                one(forms[f], texts[i], out);
                mismatches += strcmp(out, expected[f][i]) != 0;
                memcpy(packed + at, texts[i], strlen(texts[i]));
                at += strlen(texts[i]);
                limits[i + 1] = at;
            }
            /* The batch without options: the texts of even length, which the one-by-one calls wrote in
               the standard spelling. */
            while (first < NUMBERS) {
                size_t done = 0, k;
                belvrano_stapel(forms[f], packed, limits + first, NUMBERS - first, NULL, batch, 1 << 16, out_limits,
                                status + first, &done);
                for (k = 0; k < done; ++k)
                    if (strlen(texts[first + k]) % 2 == 0)
                        mismatches += strcmp(batch + out_limits[k], expected[f][first + k]) != 0;
                if (done == 0) {
                    ++mismatches;
                    break;
                }
                first += done;
            }
        }
    }
    free(out);
    free(batch);
    return (void *)mismatches;
}

int main(void) {
    pthread_t threads[THREADS];
    long mismatches = 0;
    unsigned seed = 22;
    int i, f;
    for (i = 0; i < NUMBERS; ++i) {
        int length = 1 + (int)((seed = seed * 1103515245u + 12345u) >> 16) % 60, k;
        for (k = 0; k < length; ++k)
            texts[i][k] = (char)('0' + ((seed = seed * 1103515245u + 12345u) >> 16) % 10);
        texts[i][length] = '\0';
    }
    /* Words read back: half of the texts are words. */
    for (i = 0; i < NUMBERS; i += 2) {
        char words[BELVRANO_AUSGABE_MAX];
        if (belvrano_rechtschreibung(texts[i], strlen(texts[i]), NULL, words, sizeof words, NULL) == BELVRANO_OK &&
            strlen(words) < 64)
            strcpy(texts[i], words);
    }
    for (f = 0; f < FORMS; ++f)
        for (i = 0; i < NUMBERS; ++i)
            one(forms[f], texts[i], expected[f][i]);
    for (i = 0; i < THREADS; ++i)
        if (pthread_create(&threads[i], NULL, work, NULL) != 0)
            return 2;
    for (i = 0; i < THREADS; ++i) {
        void *result;
        pthread_join(threads[i], &result);
        mismatches += (long)result;
    }
    printf("%d Threads, je %d Aufrufe: %ld Abweichungen\n", THREADS, ROUNDS * FORMS * NUMBERS * 2, mismatches);
    return mismatches == 0 ? 0 : 1;
}
