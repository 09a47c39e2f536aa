// Tests of Val, Str, CStr of numbers, IsNumeric and rounding.
#include "platform/text/vbnumber.h"

#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>

using namespace plat::text;

namespace {
// Turns a UTF-16 literal into the QString that Val and IsNumeric take.
QString q(const char16_t* s) { return QString::fromUtf16(s); }
}  // namespace

// Val skips blanks, tabs and line breaks even inside a number ("1 2" is 12). It stops at the first
// character that cannot continue the number, so "1.2.3" is 1.2 and "14.195MHz" is 14.195. E or D
// starts an exponent, which is dropped if no digits follow. &H and &O read hex and octal: up to
// four hex digits form a signed 16-bit value (&HFFFF is -1), and longer ones a signed 32-bit value
// (&H10000 stays 65536). Full-width digits and a doubled sign give 0.
TEST(VbNumber, val_readsTheLeadingNumberAsTheRuntimeDoes) {
    struct Case {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"  12abc", 12},  {u"-3.5x", -3.5},  {u"1.2.3", 1.2},  {u"", 0},       {u"abc", 0},
        {u" 000012", 12},  {u"+7", 7},        {u"1 2", 12},     {u"\t1\n5", 15}, {u"- 3", -3},
        {u".5", 0.5},      {u"-.5", -0.5},    {u"1e3", 1000},   {u"2D2x", 200},  {u"1e", 1},
        {u"&HFF", 255},    {u"&hff", 255},    {u"&HFFFF", -1},  {u"&H10000", 65536},
        {u"&HFFFFFFFF", -1}, {u"&O17", 15},   {u"&HZ", 0},      {u"--3", 0},     {u"7M", 7},
        {u"599 RST", 599}, {u"14.195MHz", 14.195}, {u"   ", 0}, {u" 123 456 789 012 345 ", 123456789012345},
        {u"12345678901234567", 12345678901234567.0}, {u"２０２４", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(q(c.text)), c.expected) << q(c.text).toStdString();
}

// Str puts a blank where a plus sign would go, drops the zero before the point and keeps at most
// 15 significant digits, so 0.1 + 0.2 prints .3 and 1/3 prints fifteen 3s. From 1E+15 up and below
// 0.0001 it switches to exponent form: 0.0001 is still .0001, but 0.00001 is 1E-05.
TEST(VbNumber, str_hasLeadingBlankAndShortestDecimal) {
    struct Case {
        double n;
        const char* expected;
    } cases[] = {
        {123, " 123"},  {-5, "-5"},    {0, " 0"},     {0.5, " .5"}, {-0.5, "-.5"}, {1.25, " 1.25"},
        {0.1 + 0.2, " .3"}, {1.0 / 3, " .333333333333333"}, {1e15, " 1E+15"},
        {123456789012345.0, " 123456789012345"}, {0.0001, " .0001"}, {0.00001, " 1E-05"},
    };
    for (const Case& c : cases) EXPECT_EQ(Str(c.n), QString::fromLatin1(c.expected)) << c.n;
}

// NumText writes the same digits as Str with no blank and with a 0 before the point; -0 prints as
// 0.
TEST(VbNumber, numText_hasNoBlankAndKeepsTheZero) {
    struct Case {
        double n;
        const char* expected;
    } cases[] = {{12, "12"}, {0, "0"}, {0.5, "0.5"}, {-0.5, "-0.5"}, {-0.0, "0"}, {2.5, "2.5"}, {1e15, "1E+15"}};
    for (const Case& c : cases) EXPECT_EQ(NumText(c.n), QString::fromLatin1(c.expected)) << c.n;
}

// IsNumeric wants the whole text, apart from blanks around it, to be one number. "12a" and "1 2",
// which Val reads, fail here, as do a lone sign, a lone point and &H with no digits.
TEST(VbNumber, isNumeric_acceptsWholeNumbersWithBlanksAround) {
    const char16_t* numeric[] = {u"12", u" 12 ", u"-3.5", u"+7", u".5", u"5.", u"1e3", u"&HFF", u"\t8"};
    const char16_t* notNumeric[] = {u"", u"  ", u"abc", u"12a", u"1 2", u"1.2.3", u".", u"-", u"&H"};
    for (auto t : numeric) EXPECT_TRUE(IsNumeric(q(t))) << q(t).toStdString();
    for (auto t : notNumeric) EXPECT_FALSE(IsNumeric(q(t))) << q(t).toStdString();
    // CDbl drops the blanks around the number.
    EXPECT_EQ(CDbl(q(u" -3.5 ")), -3.5);
}

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2. Other values go to the
// nearer integer, and -0.4 compares equal to 0.
TEST(VbNumber, rounding_cIntRoundsHalfToEven) {
    struct Case {
        double x;
        int expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.6, 3}, {-0.4, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
    }
}

// Int rounds down and Fix rounds towards zero. They differ only for negatives: -2.3 gives -3 under
// Int, and -2.7 gives -2 under Fix.
TEST(VbNumber, intFloorsAndFixTruncates) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.3), -3);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Fix(2.7), 2);
}
