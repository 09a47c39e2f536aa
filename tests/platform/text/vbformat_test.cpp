// Tests of Format with number patterns and with texts.
#include "platform/text/vbformat.h"

#include "platform/text/vbdate.h"
#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>

using namespace plat::text;

namespace {
// Helper for the tests' char16_t texts; the number cases use Latin-1 strings instead.
QString q(const char16_t* s) { return QString::fromUtf16(s); }
}  // namespace

// 0 always writes a digit and # writes only a significant one, so 0 under "#" writes nothing.
// Integer digits beyond the pattern are kept (1234567), and other characters stay in place
// (1234-5678). Halves round up: 12.5 gives 13, 99.5 gives 100, and 2.675, stored just below, still
// gives 2.68. "0.##" keeps the point with no digit after it.
TEST(VbFormat, numberPatterns_fillZerosAndDigits) {
    struct Case {
        double n;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {12, "00000#", "000012"},     {12, "000000#", "0000012"}, {12, "0000#", "00012"},
        {123, "00#", "123"},          {1234567, "00000#", "1234567"}, {5, "0#", "05"},
        {0, "#", ""},                 {0, "0", "0"},             {7, "00", "07"},
        {7, "#", "7"},                {12.5, "0", "13"},         {2.5, "0", "3"},
        {-12, "000", "-012"},         {1.5, "0.00", "1.50"},     {2.675, "0.00", "2.68"},
        {1, "0.##", "1."},            {1.2, "0.##", "1.2"},      {0.5, ".00", ".50"},
        {12345678, "0000-0000", "1234-5678"}, {99.5, "00#", "100"}, {0.25, "0.0", "0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.n, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.n << " " << c.pattern;
}

// A text that is a number once trimmed is formatted as a number, and a date text under a date
// pattern as a date. Any other text comes back unchanged: one with an inner blank, a date under a
// number pattern, or any text with an empty pattern.
TEST(VbFormat, text_numericTextIsFormattedOtherTextPassesThrough) {
    struct Case {
        const char16_t* text;
        const char16_t* pattern;
        const char16_t* expected;
    } cases[] = {
        {u" 12", u"00000#", u"000012"}, {u"12 ", u"00#", u"012"}, {u"abc", u"00#", u"abc"},
        {u"", u"00#", u""},             {u"1 2", u"00#", u"1 2"}, {u"JA1", u"0000", u"JA1"},
        {u"2026/12/14", u"yyyy年m月d日", u"2026年12月14日"}, {u"2026/12/14", u"00#", u"2026/12/14"},
        {u"12", u"", u"12"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(q(c.text), q(c.pattern)), q(c.expected)) << q(c.text).toStdString();
}

// 46370 is 2026-12-14 as DateSerial counts it. With an empty pattern the number is written
// plainly.
TEST(VbFormat, number_withDatePattern_isReadAsADayCount) {
    EXPECT_EQ(Format(46370.0, QStringLiteral("yyyy/mm/dd")), QStringLiteral("2026/12/14"));
    EXPECT_EQ(Format(0.5, QString()), QStringLiteral("0.5"));
}
