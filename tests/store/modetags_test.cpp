// Tests of the mode tags' exact comparison.
#include "store/modetags.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

TEST(modeTags, codes_compareWholeAndExact)
{
    const QString f15hk = QStringLiteral("F15HK");
    EXPECT_TRUE(f15hk == tag::F15HK);
    // A tag that only begins the text, as F15 begins F15HK, is no match; the whole text must be
    // equal.
    EXPECT_FALSE(f15hk == tag::F15);
    EXPECT_FALSE(QStringLiteral("SSC") == tag::SK);
    EXPECT_FALSE(QStringLiteral("list8") == tag::List8);
    EXPECT_TRUE(QStringLiteral("11") == tag::Corrected11);
}
