// Tests of the runtime's string functions.
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"

#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>

using namespace plat::text;

namespace {
// UTF-16 literal to QString, for the kanji and full-width cases below.
QString q(const char16_t* s) { return QString::fromUtf16(s); }
}  // namespace

// Len counts UTF-16 units, 5 for "JA1漢字". Counts are clamped to the text, and a zero or negative
// count gives an empty text. Mid counts from 1, so start 3 begins at "1"; start 0 or a start past
// the end gives an empty text. None of these raises an error.
TEST(VbString, slices_countUtf16CharactersAndNeverFail) {
    const QString s = q(u"JA1漢字");
    EXPECT_EQ(Len(s), 5);
    EXPECT_EQ(Left(s, 4), q(u"JA1漢"));
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Left(s, 0), QString());
    EXPECT_EQ(Left(s, -1), QString());
    EXPECT_EQ(Right(s, 2), q(u"漢字"));
    EXPECT_EQ(Right(s, 99), s);
    EXPECT_EQ(Right(s, -3), QString());
    EXPECT_EQ(Mid(s, 3), q(u"1漢字"));
    EXPECT_EQ(Mid(s, 3, 2), q(u"1漢"));
    EXPECT_EQ(Mid(s, 4, 99), q(u"漢字"));
    EXPECT_EQ(Mid(s, 6), QString());
    EXPECT_EQ(Mid(s, 9, 1), QString());
    EXPECT_EQ(Mid(s, 0), QString());
    EXPECT_EQ(Mid(s, 2, 0), QString());
    EXPECT_EQ(Mid(s, 2, -1), QString());
}

// The result is the 1-based position of the first match at or after start, or 0 when there is none
// or start lies past the end. Text compare folds case, full-width letters included, and binary
// compare does not. An empty needle matches at start in a non-empty text and gives 0 in an empty
// one.
TEST(VbString, inStr_findsOneBasedPositionsOrZero) {
    struct Case {
        int start;
        const char16_t* hay;
        const char16_t* needle;
        Compare compare;
        int expected;
    } cases[] = {
        {1, u"JA1ABC/P", u"/", vbBinaryCompare, 7},
        {1, u"abcabc", u"c", vbBinaryCompare, 3},
        {4, u"abcabc", u"c", vbBinaryCompare, 6},
        {7, u"abcabc", u"c", vbBinaryCompare, 0},
        {1, u"abc", u"x", vbBinaryCompare, 0},
        {1, u"abc", u"B", vbBinaryCompare, 0},
        {1, u"abc", u"B", vbTextCompare, 2},
        {1, u"ＪＡ１ａｂｃ", u"ＡＢＣ", vbTextCompare, 4},
        {1, u"ＪＡ１ａｂｃ", u"ＡＢＣ", vbBinaryCompare, 0},
        {2, u"abc", u"", vbBinaryCompare, 2},
        {1, u"", u"", vbBinaryCompare, 0},
        {1, u"", u"a", vbBinaryCompare, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, q(c.hay), q(c.needle), c.compare), c.expected)
            << q(c.hay).toStdString() << " / " << q(c.needle).toStdString();
    // Without a start argument the search begins at position 1.
    EXPECT_EQ(InStr(q(u"abc"), q(u"bc")), 2);
}

// Only ASCII and full-width Latin letters change case; kanji, half-width katakana and é stay as
// they are.
TEST(VbString, caseMapping_coversAsciiAndFullWidthLatinOnly) {
    EXPECT_EQ(UCase(q(u"ja1abc/ｊａ漢ｱ")), q(u"JA1ABC/ＪＡ漢ｱ"));
    EXPECT_EQ(LCase(q(u"JA1ABC/ＪＡ漢ｱ")), q(u"ja1abc/ｊａ漢ｱ"));
    EXPECT_EQ(UCase(q(u"é")), q(u"é"));
}

// Trim, LTrim and RTrim remove only the ASCII space, so they stop at the ideographic space U+3000
// and leave tabs alone. TrimWide removes both kinds of space from each end, down to an empty text.
TEST(VbString, trims_removeOnlyTheirBlanks) {
    const QString s = q(u" \u3000 a b \u3000 ");
    EXPECT_EQ(Trim(s), q(u"\u3000 a b \u3000"));
    EXPECT_EQ(LTrim(s), q(u"\u3000 a b \u3000 "));
    EXPECT_EQ(RTrim(s), q(u" \u3000 a b \u3000"));
    EXPECT_EQ(TrimWide(s), q(u"a b"));
    EXPECT_EQ(Trim(q(u"\ta\t")), q(u"\ta\t"));
    EXPECT_EQ(TrimWide(q(u"\u3000 \u3000")), QString());
}

// A count of zero or less gives an empty text. String repeats any UTF-16 character, full-width
// ones too.
TEST(VbString, spaceAndString_repeatOrGiveEmpty) {
    EXPECT_EQ(Space(3), q(u"   "));
    EXPECT_EQ(Space(-1), QString());
    EXPECT_EQ(String(4, u'0'), q(u"0000"));
    EXPECT_EQ(String(2, u'＊'), q(u"＊＊"));
    EXPECT_EQ(String(0, u'x'), QString());
}

// Codes below 0x100 are single bytes, half-width katakana 0xB1 included. A two-byte code is given
// as its value minus 0x10000 and so is negative: -32096 is 0x82A0 taken that way.
TEST(VbString, chrAndAsc_useAsciiAndCp932Codes) {
    struct Case {
        int code;
        const char16_t* text;
    } cases[] = {{65, u"A"}, {13, u"\r"}, {0xB1, u"ｱ"}, {-32096, u"あ"}, {0x8ABF - 0x10000, u"漢"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Chr(c.code), q(c.text));
        EXPECT_EQ(Asc(q(c.text)), c.code);
    }
    // Asc reads only the first character and gives 0 for an empty text.
    EXPECT_EQ(Asc(q(u"ABC")), 65);
    EXPECT_EQ(Asc(QString()), 0);
}

// Full-width letters, digits and signs and the ideographic space are narrowed wherever they
// stand; every other text comes back as it was.
TEST(NarrowAscii, narrowsOnlyTheFullWidthAsciiForms) {
    // U+FF00 and U+FF5F lie just outside U+FF01 to U+FF5E, the block that maps onto '!' to '~', so
    // they stay; half-width katakana are untouched.
    const struct {
        const char16_t* text;
        const char16_t* narrowed;
    } cases[] = {
        {u"", u""},          {u"JA1ABC", u"JA1ABC"}, {u"ＪＡ１ａｂｃ", u"JA1abc"}, {u"東京都", u"東京都"},
        {u"ｱｲ", u"ｱｲ"},      {u"A　B", u"A B"},     {u"！～", u"!~"},            {u"\uFF00\uFF5F", u"\uFF00\uFF5F"},
        {u"漢字Ｘ", u"漢字X"},
    };
    for (const auto& c : cases) EXPECT_EQ(NarrowAscii(q(c.text)), q(c.narrowed));
}
