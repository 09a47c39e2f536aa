// The cell fitters of the printed list: right-justified list numbers and CP932 byte widths.
#include "lists/window/print/form21.h"

#include "platform/text/cp932.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

using plovane::Form21;

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(printFit, rjust_keepsTheLastCharactersOfTheFilledText) {
    const struct { const char* text; int n; const char* fill; const char* out; } cases[] = {
        {"000123", 5, " ", "00123"},   // a six-digit list number loses its first digit
        {"7", 5, " ", "    7"},        // a one-digit position: four blanks and the digit
        {"12345", 5, " ", "12345"},
        {"", 5, " ", "     "},
        {"42", 4, "0", "0042"},
        {"ＡＢ", 3, " ", " ＡＢ"},       // characters, not bytes
        {"RecdNo", 5, " ", "ecdNo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Form21::RJUST(u(c.text), c.n, u(c.fill)), u(c.out)) << c.text << " in " << c.n;
}

TEST(printFit, bfit_givesExactlyTheWidthWithoutHalvingACharacter) {
    const struct { const char* text; int w; const char* out; } cases[] = {
        {"JA1ABC", 10, "JA1ABC    "},            // half-width, padded on the right
        {"山田", 7, "山田   "},                   // full-width: two bytes each
        {"山田太郎", 8, "山田太郎"},              // exactly the width
        {"山田太郎", 7, "山田太 "},               // the cut would halve 郎: a blank in its place
        {"ＡＢＣ", 1, " "},                       // nothing but half a character fits
        {"JA1ABCDEFGH", 10, "JA1ABCDEFG"},       // longer than the width
        {"", 6, "      "},                       // empty: all blanks
        {"↓JA1ABC", 10, "↓JA1ABC  "},            // the received mark takes two bytes
        {"↓JA1ABCDE", 10, "↓JA1ABCDE"},          // with an 8-character call it prints whole
        {"↓JA1ABCDEF", 10, "↓JA1ABCDE"},
        {"A山B", 2, "A "},                        // the cut inside a character after a half-width one
        {"1200", 4, "1200"},
        {"100", 3, "100"},
        {"ｱｲｳ", 2, "ｱｲ"},                         // half-width kana take one byte
        {"AA", 1, "A"},
    };
    for (const auto& c : cases) {
        const QString out = Form21::BFIT(u(c.text), c.w);
        EXPECT_EQ(out, u(c.out)) << c.text << " in " << c.w;
        EXPECT_EQ(plat::text::cp932Width(out), c.w) << c.text << " in " << c.w;
    }
}

}  // namespace
