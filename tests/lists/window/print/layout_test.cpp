// The printed list as the printer receives it: pages, title and heading, cells, ruled table.
#include "print_fixture.h"

#include <QRegularExpression>

namespace {

using plovane::Form21;
using print_testing::u;

// The recorded operations cut into pages.
struct Page {
    QStringList texts;  // "X Y text" in twips
    QStringList lines;  // "X1 Y1 X2 Y2" in twips
};

std::vector<Page> pages(const QStringList& ops) {
    std::vector<Page> out(1);
    for (const QString& op : ops) {
        if (op == QLatin1String("newpage")) out.emplace_back();
        else if (op.startsWith(QLatin1String("text "))) out.back().texts << op.mid(5);
        else if (op.startsWith(QLatin1String("line "))) out.back().lines << op.mid(5);
    }
    return out;
}

const QString kTitle = u("2400 240 交　信　歴　一  覧　表 （ＱＳＬ発行禄）");
const QString kHeading =
    u("840 720 　 No　  CALL　　Name  CardNo20交信日Time HrsYrs MHzModOutH JCC        QTH      ");

// The top of row i of a page (from 1), in twips: 4.5 lines down, then 1.5 lines a row.
int rowTop(int i) { return 1080 + 360 * (i - 1); }

// The list number cell of row j at the top of row i: "00000#" printed by its last five digits.
QString numberCell(int j, int i) {
    return QStringLiteral("840 %1 %2").arg(rowTop(i)).arg(j, 5, 10, QChar('0'));
}

class printLayout : public print_testing::PrintTest {
protected:
    std::vector<Page> print(int rows) {
        fillList(rows);
        svc.printer.ops.clear();
        EXPECT_TRUE(Form21::printList(list().MSHFlexGrid1, svc.printer));
        EXPECT_EQ(svc.printer.ops.back(), "enddoc");
        return pages(svc.printer.ops);
    }
};

TEST_F(printLayout, everyPage_startsWithTheTitleInBold16AndTheHeadingIn12) {
    const std::vector<Page> p = print(90);
    ASSERT_EQ(p.size(), 3u);
    for (size_t k = 0; k < p.size(); ++k) {
        EXPECT_EQ(p[k].texts.value(0), kTitle) << "page " << k + 1;
        EXPECT_EQ(p[k].texts.value(1), kHeading) << "page " << k + 1;
    }
    const QStringList fonts = svc.printer.ops.filter(QRegularExpression(QStringLiteral("^font")));
    EXPECT_EQ(fonts.mid(0, 2), QStringList({u("font ＭＳ 明朝 16 bold"), u("font ＭＳ 明朝 12")}));
    EXPECT_EQ(fonts.size(), 6) << "the two fonts again on each page";
}

TEST_F(printLayout, rows_go41APageInGridOrder) {
    const struct { int rows; std::vector<int> perPage; } cases[] = {
        {0, {0}}, {1, {1}}, {41, {41}}, {42, {41, 1}}, {82, {41, 41}}, {90, {41, 41, 8}},
    };
    for (const auto& c : cases) {
        const std::vector<Page> p = print(c.rows);
        ASSERT_EQ(p.size(), c.perPage.size()) << c.rows << " rows";
        int j = 0;
        for (size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(p[k].texts.size(), 2 + 14 * c.perPage[k]) << c.rows << " rows, page " << k + 1;
            for (int i = 1; i <= c.perPage[k]; ++i) {
                ++j;
                EXPECT_EQ(p[k].texts.value(2 + 14 * (i - 1)), numberCell(j, i)) << c.rows << " rows, row " << j;
            }
        }
    }
}

TEST_F(printLayout, cells_standAtTheirColumnsFittedToTheirWidths) {
    fillList(1);
    ui::FlexGrid& g = list().MSHFlexGrid1;
    const char* cells[] = {"000123", "↓JA1ABCDE", "山田太郎", "000045", "2024/05/03", "09:05U", "599", "59",
                           "1200", "RTTY", "100", "AB", "1234567", "100-0001", "東京都千代田区霞が関"};
    for (int c = 0; c < 15; ++c) g.setTextMatrix(1, c, u(cells[c]));
    g.setTextMatrix(1, 15, QStringLiteral("QTH2 is not printed"));
    svc.printer.ops.clear();
    ASSERT_TRUE(Form21::printList(g, svc.printer));
    const QStringList expected = {
        "840 1080 00123", u("1560 1080 ↓JA1ABCDE"), u("2760 1080 山田太 "), "3600 1080 000045",
        "4320 1080 2024/05/", "5280 1080 09:05", "5880 1080 599", "6240 1080 59 ",
        "6720 1080 1200",  // runs one cell past the rule at 59
        "7080 1080 RTT", "7560 1080 100", "7800 1080 A", "7920 1080 123456", u("8640 1080 東京都千代田区"),
    };
    EXPECT_EQ(pages(svc.printer.ops)[0].texts.mid(2), expected);
}

// The table's rules for r rows under the heading: 15 upright rules from 2.75 lines down to the
// last row's lower edge, and r + 2 across from x = 6 to 87 cells.
QStringList rulesFor(int r) {
    QStringList out;
    const int bottom = int((1.5 * (3 + r) - 0.25) * 240);
    for (int x : {6, 13, 23, 30, 36, 44, 49, 52, 55, 59, 62, 65, 66, 72, 87})
        out << QStringLiteral("%1 660 %1 %2").arg(x * 120).arg(bottom);
    for (int k = 2; k <= r + 3; ++k) out << QStringLiteral("720 %1 10440 %1").arg(int((1.5 * k - 0.25) * 240));
    return out;
}

TEST_F(printLayout, eachPage_isRuledForTheRowsItHolds) {
    const struct { int rows; std::vector<int> ruled; } cases[] = {
        {0, {0}}, {1, {1}}, {41, {41}}, {42, {41, 1}}, {90, {41, 41, 8}}, {123, {41, 41, 41}},
    };
    for (const auto& c : cases) {
        const std::vector<Page> p = print(c.rows);
        ASSERT_EQ(p.size(), c.ruled.size()) << c.rows << " rows";
        for (size_t k = 0; k < p.size(); ++k)
            EXPECT_EQ(p[k].lines, c.ruled[k] ? rulesFor(c.ruled[k]) : QStringList()) << c.rows << " rows, page " << k + 1;
    }
}

TEST_F(printLayout, aRowFramedByItsRules_startsAQuarterLineBelowTheUpperOne) {
    const std::vector<Page> p = print(3);
    // Row 2's text starts at 7.5 lines; the rules above and below it stand at 7.25 and 8.75.
    EXPECT_TRUE(p[0].texts.contains(numberCell(2, 2)));
    EXPECT_TRUE(p[0].lines.contains(QStringLiteral("720 1740 10440 1740")));
    EXPECT_TRUE(p[0].lines.contains(QStringLiteral("720 2100 10440 2100")));
}

// Counts what a long print sends, keeping only the last page's texts.
class CountingPrinter : public testing_support::RecordingPrinter {
public:
    int pages = 1, texts = 0;
    QStringList lastPage;
    void text(double x, double y, const QString& t) override {
        ++texts;
        if (x == 840) lastPage << QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(t);  // the list numbers
    }
    void line(double, double, double, double) override {}
    void newPage() override {
        ++pages;
        lastPage.clear();
    }
};

TEST_F(printLayout, aListPast32767Rows_printsWhole) {
    fillList(40000);
    CountingPrinter printer;
    ASSERT_TRUE(Form21::printList(list().MSHFlexGrid1, printer));
    EXPECT_EQ(printer.pages, 976);  // 975 full pages and 25 rows
    EXPECT_EQ(printer.texts, 976 * 2 + 40000 * 14);
    EXPECT_EQ(printer.lastPage.size(), 1 + 25) << "the heading and 25 rows";
    EXPECT_EQ(printer.lastPage.back(), numberCell(40000, 25));
}

TEST_F(printLayout, aPrinterThatFails_isReported) {
    fillList(3);
    svc.printer.fails = true;
    EXPECT_FALSE(Form21::printList(list().MSHFlexGrid1, svc.printer));
}

}  // namespace
