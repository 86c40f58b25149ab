/* A C program of someone else's: each argument's words, through libbelvrano.so.1. */
#include <belvrano/belvrano.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
    char words[BELVRANO_AUSGABE_MAX];
    for (int i = 1; i < argc; ++i) {
        belvrano_status status = belvrano_rechtschreibung(argv[i], strlen(argv[i]), NULL, words, sizeof words, NULL);
        printf("%s%s\n", status == BELVRANO_OK ? "" : "!", words);
    }
    return 0;
}
