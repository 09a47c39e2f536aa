// Tests of the program-wide state's lookup by name.
#include "store/module1.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

using plovane::Module1;

TEST(module1, variable_namesAndTableItems_giveTheirText)
{
    Module1 m;
    m.sMODE = QStringLiteral("F15HK");
    m.iRECCNT = 42;
    m.sQSLI[17] = QStringLiteral("ZZ0XYZ");
    m.sQSLSET[20] = QStringLiteral("令和");
    m.sREC[21] = QStringLiteral("7");
    m.sNUMHEAD = QStringLiteral("ListNo");
    m.iLSTTO = 500;
    // Table items are named as the table with its index in parentheses; an item never set, as
    // sQSLI(0), is still found and gives empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"sMODE", "F15HK"}, {"iRECCNT", "42"}, {"sQSLI(17)", "ZZ0XYZ"}, {"sNUMHEAD", "ListNo"}, {"iLSTTO", "500"},
        {"sQSLSET(20)", "令和"}, {"sREC(21)", "7"}, {"sQSLI(0)", ""},
    };
    for (const auto& [name, expected] : cases) {
        // The sentinel shows that the lookup writes its out-value even when the result is empty.
        QString value = QStringLiteral("unchanged");
        EXPECT_TRUE(m.variable(QString::fromUtf8(name), value)) << name;
        EXPECT_EQ(value, QString::fromUtf8(expected)) << name;
    }
}

TEST(module1, variable_unknownNameOrIndexPastTable_isRefused)
{
    Module1 m;
    // Index 201 of sQSLI, 21 of sQSLSET and 22 of sREC are refused. A plain variable given an
    // index, or a table named without one, is refused too.
    for (const char* name : {"sNOSUCH", "sQSLI(201)", "sQSLSET(21)", "sREC(22)", "sMODE(1)", "sQSLI"}) {
        QString value;
        EXPECT_FALSE(m.variable(QString::fromUtf8(name), value)) << name;
    }
}
