// Tests of the mode tags' exact comparison and the routing of a picked JCC code.
#include "store/modetags.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

TEST(modeTags, jccPick_goesWhereTheSecondTagSays)
{
    const std::pair<const char*, JccPickTarget> cases[] = {
        {"", JccPickTarget::MainWindow}, {"F0", JccPickTarget::MainWindow}, {"List7", JccPickTarget::MainWindow},
        {"F15", JccPickTarget::ContactEditor}, {"F15HK", JccPickTarget::ContactEditor},
        {"RecdNo", JccPickTarget::ContactEditor}, {"ListNo", JccPickTarget::ContactEditor},
        {"BB", JccPickTarget::Ignored}, {"11", JccPickTarget::Ignored}, {"ST", JccPickTarget::Ignored},
        {"List8", JccPickTarget::Ignored}, {"CK0", JccPickTarget::Ignored}, {"f0", JccPickTarget::Ignored},
        {"F15H", JccPickTarget::Ignored}, {"F0 ", JccPickTarget::Ignored}, {"ABCD", JccPickTarget::Ignored},
    };
    for (const auto& [mode2, target] : cases) EXPECT_EQ(jccPickTarget(QString::fromUtf8(mode2)), target) << mode2;
}

TEST(modeTags, codes_compareWholeAndExact)
{
    const QString f15hk = QStringLiteral("F15HK");
    EXPECT_TRUE(f15hk == tag::F15HK);
    EXPECT_FALSE(f15hk == tag::F15);
    EXPECT_FALSE(QStringLiteral("SSC") == tag::SK);
    EXPECT_FALSE(QStringLiteral("list8") == tag::List8);
    EXPECT_TRUE(QStringLiteral("11") == tag::Corrected11);
}
