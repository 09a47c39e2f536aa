// A column moved by a click on its heading: every reader and writer of the list (the page
// buttons, TOP and LAST, a row click and the editor it opens, "S検索", the print) finds each
// cell in the column that holds it, so every heading stands over its own cells.
#include "listmode_fixture.h"

#include "lists/search/form14.h"
#include "mainwin/entry/form6.h"
#include "lists/window/print/form21.h"
#include "pdf_text.h"
#include "view/qtprinter.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace listmode_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

constexpr int kCount = 1200;  // long enough for TOP and LAST to page
constexpr int kQth1Place = 14;
constexpr ui::Color kGrey = 0x808080;  // the heading while columns are moved

// Record n: call "C<n>", name "N<n>", card 200000 + n, JCC 300000 + n, QTH "Q<n>".
std::vector<QslRec> numberedLog()
{
    std::vector<QslRec> records = contacts(kCount);
    for (int n = 1; n <= kCount; ++n) {
        QslRec& r = records[size_t(n - 1)];
        r.CALL = QStringLiteral("C%1").arg(n);
        r.NAME = QStringLiteral("N%1").arg(n);
        r.CARDNO = QString::number(200000 + n);
        r.JCC = QString::number(300000 + n);
        r.QTH1 = QStringLiteral("Q%1").arg(n);
    }
    return records;
}

int numberIn(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    const auto m = digits.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

const QStringList kHeadings = {QStringLiteral("↓ CALL"), QStringLiteral("*Name "), QStringLiteral("Card #"),
                               QStringLiteral("20' DATE"), QStringLiteral("Time"), QStringLiteral("Hrs"),
                               QStringLiteral("Mrs"), QStringLiteral("MHz"), QStringLiteral("Mod"),
                               QStringLiteral("Out"), QStringLiteral("H"), QStringLiteral("JCC"),
                               QStringLiteral("〒"), QStringLiteral("QTH1"), QStringLiteral("QTH2"),
                               QStringLiteral("G.L"), QStringLiteral("Memo1"), QStringLiteral("Memo2")};

class ColumnMoved : public ListMode {
protected:
    void SetUp() override
    {
        ListMode::SetUp();
        enter(numberedLog());
        moveQth1();
    }
    void moveQth1()
    {
        ASSERT_EQ(drawn(0, kQth1Place), "QTH1");
        ASSERT_TRUE(input->clickCell(grid(), 0, kQth1Place));
        ASSERT_EQ(drawn(0, 1), "QTH1") << "the column stands next to the number column";
    }
    int placeOf(const QString& heading)
    {
        for (int p = 0; p < grid().Cols(); ++p)
            if (drawn(0, p) == heading) return p;
        return -1;
    }

    // Every heading once; under the call, name, card, JCC and QTH headings the cells of the
    // record whose call the row shows.
    void everyHeadingOverItsCells()
    {
        QStringList headings;
        for (int p = 1; p <= 18; ++p) headings << drawn(0, p);
        QStringList expected = kHeadings;
        headings.sort();
        expected.sort();
        ASSERT_EQ(headings, expected) << "each heading once";
        const int call = placeOf(kHeadings[0]), name = placeOf(kHeadings[1]), card = placeOf(kHeadings[2]);
        const int jcc = placeOf(QStringLiteral("JCC")), qth = placeOf(QStringLiteral("QTH1"));
        ASSERT_GE(grid().Rows(), 2);
        for (int r = 1; r < grid().Rows(); ++r) {
            const int n = numberIn(drawn(r, call));
            ASSERT_TRUE(n >= 1 && n <= kCount) << "row " << r << ": " << drawn(r, call).toStdString();
            ASSERT_EQ(drawn(r, name).trimmed(), QStringLiteral("N%1").arg(n)) << "row " << r;
            ASSERT_EQ(drawn(r, card).trimmed(), QString::number(200000 + n)) << "row " << r;
            ASSERT_EQ(drawn(r, jcc).trimmed(), QString::number(300000 + n)) << "row " << r;
            ASSERT_EQ(drawn(r, qth).trimmed(), QStringLiteral("Q%1").arg(n)) << "row " << r;
        }
    }
    Form14& ts() { return form<Form14>(); }
};

// The list's writers as the user reaches them, one after the other.
enum class Step { RowClick, OlderPage, NewerPage, FirstPage, LastPage, EditorCallSearch, EditorAddSearch };

constexpr ui::Color kRed = 0x0000FF;  // the heading over the hits of an add's call search

struct Action {
    const char* name;
    std::vector<Step> steps;
    bool stillMoved;  // the column stays where the user moved it
    ui::Color heading = 0;  // when set: the heading's colour after the steps
};
void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

class EveryListWriter : public ColumnMoved, public testing::WithParamInterface<Action> {
protected:
    void take(Step s)
    {
        switch (s) {
        case Step::RowClick: ASSERT_TRUE(input->clickCell(grid(), 5, 3)); break;
        case Step::OlderPage: ASSERT_TRUE(input->click(w().Command7)); break;
        case Step::NewerPage: ASSERT_TRUE(input->click(w().Command9)); break;
        case Step::FirstPage: ASSERT_TRUE(input->click(bar().Command11)); break;
        case Step::LastPage: ASSERT_TRUE(input->click(bar().Command12)); break;
        case Step::EditorCallSearch: {
            // A row's call searched again from the editor's call box (five characters at least).
            ASSERT_TRUE(input->clickCell(grid(), 400, 3));
            Form15& e = form<Form15>();
            ASSERT_TRUE(e.Visible());
            const QString call = e.Text1.Text().trimmed();
            program->runEvent([&] {
                e.Text1.SetFocus();
                e.Text1.setText(QString());
            });
            ASSERT_TRUE(input->typeText(e.Text1, call));
            ASSERT_TRUE(input->key(e.Text1, ui::vbKeyReturn));
            break;
        }
        case Step::EditorAddSearch: {
            // A row opened, the call heading pressed and another contact's call handed over by its
            // prompt: the add's search lists that station's contacts.
            ASSERT_TRUE(input->clickCell(grid(), 400, 3));
            Form15& e = form<Form15>();
            ASSERT_TRUE(e.Visible());
            const QString call = e.Text1.Text().trimmed();
            ASSERT_TRUE(input->mouseDown(e.Label1));
            Form6& prompt = form<Form6>();
            ASSERT_TRUE(input->typeText(prompt.Text1, call));
            ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
            ASSERT_TRUE(input->key(e.Text1, ui::vbKeyReturn));
            ASSERT_EQ(e.Label1.BackColor(), kRed) << "adding";
            break;
        }
        }
    }
};

TEST_P(EveryListWriter, keepsEveryHeadingOverItsOwnCells_andTheMoveUndoesCleanly)
{
    const Action& a = GetParam();
    for (Step s : a.steps) {
        take(s);
        if (HasFatalFailure()) return;
    }
    everyHeadingOverItsCells();
    EXPECT_EQ(drawn(0, 1) == u"QTH1", a.stillMoved);
    // The heading and the counter beside it tell what the columns do.
    EXPECT_EQ(grid().BackColorFixed() == kGrey, a.stillMoved) << grid().BackColorFixed();
    EXPECT_EQ(w().Label12.Caption() == u"移動数", a.stillMoved);
    EXPECT_EQ(w().Label4.Caption() == u"← 1", a.stillMoved) << w().Label4.Caption().toStdString();
    if (a.heading) EXPECT_EQ(grid().BackColorFixed(), a.heading);
    if (!a.stillMoved) {
        // The moves are dropped: the list, "TOP/修正" and the bar's buttons work again.
        EXPECT_EQ(M().iCOLSLEN, 0);
        EXPECT_TRUE(w().Command3.Enabled()) << "TOP/修正";
        for (ui::CommandButton* b : {&bar().Command1, &bar().Command3, &bar().Command6, &bar().Command9})
            EXPECT_TRUE(b->Enabled()) << b->name().toStdString();
        return;
    }
    // The heading at the first place puts the column back, and the list is right again.
    ASSERT_TRUE(input->clickCell(grid(), 0, 1));
    EXPECT_EQ(drawn(0, kQth1Place), "QTH1");
    EXPECT_EQ(drawn(0, 1), kHeadings[0]);
    everyHeadingOverItsCells();
}

INSTANTIATE_TEST_SUITE_P(
    Writers, EveryListWriter,
    testing::Values(Action{"moveAlone", {}, true}, Action{"rowClick", {Step::RowClick}, true},
                    Action{"olderPage", {Step::OlderPage}, true},
                    Action{"olderThenNewerPage", {Step::OlderPage, Step::NewerPage}, true},
                    Action{"lastPage", {Step::LastPage}, true},
                    Action{"rowClickThenOlderPage", {Step::RowClick, Step::OlderPage}, true},
                    Action{"editorCallSearch", {Step::EditorCallSearch}, false},
                    Action{"editorAddSearch", {Step::EditorAddSearch}, false, kRed},
                    Action{"firstPage", {Step::FirstPage}, false},
                    Action{"lastThenFirstPage", {Step::LastPage, Step::FirstPage}, false}),
    [](const testing::TestParamInfo<Action>& info) { return std::string(info.param.name); });

// "CLS X" and "削印" start a list of their own: the moves go with them as with the first page, and
// what the moves had switched off (the single-column switch, "QSL 受", search and exit) works again.
struct Drop {
    const char* name;
    bool reset;  // "CLS X"; otherwise "削印"
    bool lastPageFirst = false;  // "LAST" listed the moved columns again before
};
void PrintTo(const Drop& d, std::ostream* os) { *os << d.name; }

class MovesDroppedBy : public ColumnMoved, public testing::WithParamInterface<Drop> {};

TEST_P(MovesDroppedBy, headingsBackInOrder_andWhatTheMovesSwitchedOffWorksAgain)
{
    const Drop& d = GetParam();
    if (d.lastPageFirst) ASSERT_TRUE(input->click(bar().Command12));
    ASSERT_TRUE(input->click(d.reset ? bar().Command5 : bar().Command8));
    EXPECT_EQ(M().iCOLSLEN, 0);
    EXPECT_EQ(M().iCOLSHIFT, 0);
    for (int p = 1; p <= 18; ++p) EXPECT_EQ(drawn(0, p), kHeadings[p - 1]) << "place " << p;
    EXPECT_EQ(w().Label12.Caption(), QStringLiteral("Card#"));
    EXPECT_FALSE(w().Label4.Caption().startsWith(u'←')) << "no move counted under Card#";
    EXPECT_NE(grid().BackColorFixed(), kGrey);
    EXPECT_TRUE(bar().Check1.Enabled()) << "single-column switch";
    for (ui::CommandButton* b : {&bar().Command3, &bar().Command6, &bar().Command9})
        EXPECT_TRUE(b->Enabled()) << b->name().toStdString();
    if (d.reset) {
        EXPECT_TRUE(w().Command3.Enabled()) << "TOP/修正";
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, MovesDroppedBy, testing::Values(Drop{"reset", true}, Drop{"deletedList", false},
                                         Drop{"lastPageThenDeletedList", false, true}),
                         [](const testing::TestParamInfo<Drop>& info) { return std::string(info.param.name); });

// A row click opens the row's own record in the editor, and the date heading goes over the
// dates, not over the card numbers.
TEST_F(ColumnMoved, rowClick_handsTheRowsRecordToTheEditor)
{
    const int call = placeOf(kHeadings[0]);
    const int n = numberIn(drawn(7, call));
    ASSERT_TRUE(input->clickCell(grid(), 7, 2));
    const Form15& e = form<Form15>();
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(e.Text1.Text().trimmed(), QStringLiteral("C%1").arg(n));
    EXPECT_EQ(e.Text3.Text().trimmed(), QString::number(200000 + n));
    EXPECT_EQ(placeOf(QStringLiteral("Card #")), 4) << "the card number's heading stays over the card numbers";
    EXPECT_EQ(placeOf(QStringLiteral("20' DATE")), 5);
}

// The counter beside "移動数" counts the moves on the stack, whatever the editor opened over the
// moved list did meanwhile (its call heading was pressed).
TEST_F(ColumnMoved, moveCounter_countsTheMovesAfterTheEditorsCallHeading)
{
    ASSERT_TRUE(input->clickCell(grid(), 0, 6));
    ASSERT_EQ(w().Label4.Caption(), QStringLiteral("← 2"));
    ASSERT_TRUE(input->clickCell(grid(), 7, 2));
    ASSERT_TRUE(form<Form15>().Visible());
    ASSERT_TRUE(input->mouseDown(form<Form15>().Label1));
    ASSERT_TRUE(input->clickCell(grid(), 0, 1));
    EXPECT_EQ(w().Label4.Caption(), QStringLiteral("→ 1")) << "one move left after the undo";
    ASSERT_TRUE(input->clickCell(grid(), 0, 5));
    EXPECT_EQ(w().Label4.Caption(), QStringLiteral("← 2")) << "two moves again";
}

// "S検索": a hit's line and the "Card No" box name the hit's own card and call.
TEST_F(ColumnMoved, textSearch_linesAndCardBoxNameTheHitsOwnCells)
{
    const int n = numberIn(drawn(10, placeOf(kHeadings[0])));
    const QString name = QStringLiteral("N%1").arg(n);
    ASSERT_TRUE(input->mouseDown(w().Command10));
    ASSERT_TRUE(input->mouseDown(ts().Text1));
    program->runEvent([&] { ts().Text1.setText(QString()); });
    ASSERT_TRUE(input->typeText(ts().Text1, name));
    for (bool contained : {false, true}) {
        SCOPED_TRACE(contained ? "含検索" : "同検索");
        ASSERT_TRUE(input->click(contained ? ts().Command3 : ts().Command1));
        ASSERT_GE(ts().List1.ListCount(), 1);
        const QString line = ts().List1.List(ts().List1.ListCount() - 1);
        EXPECT_TRUE(line.contains(QString::number(200000 + n))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("C%1").arg(n))) << line.toStdString();
        EXPECT_EQ(ts().Label8.Caption(), QString::number(200000 + n));
    }
}

// The print reads every cell from its column: on paper each row carries its own record's call,
// name, card, JCC and QTH under the printed heading, checked line by line in the PDF.
TEST_F(ColumnMoved, print_putsEveryCellUnderItsPrintedHeading)
{
    // The PDF printer draws with the system's fonts.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_lists_window";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
    view::QtPrinter printer;
    printer.setPdfOutput(pdf);
    program->services().printer = &printer;
    ASSERT_TRUE(input->mouseDown(w().Command4));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);  // the message naming the PDF file
    ASSERT_TRUE(input->click(form<Form21>().Command1));
    QStringList pages;
    QString error;
    ASSERT_TRUE(testing_support::pdfPageTexts(pdf, pages, error)) << error.toStdString();
    ASSERT_GE(pages.size(), 1);
    const QStringList lines = pages[0].split(QLatin1Char('\n'));
    int rows = 0;
    for (int r = 1; r <= 41; ++r) {
        const int n = numberIn(drawn(r, placeOf(kHeadings[0])));
        // The row's line: its list number's last five digits first.
        const QString number = drawn(r, 0).right(5);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed().startsWith(number); });
        ASSERT_NE(line, lines.end()) << "row " << r << " " << number.toStdString();
        const QStringList words = line->simplified().split(QLatin1Char(' '));
        ASSERT_GE(words.size(), 4) << line->toStdString();
        EXPECT_EQ(words[1], QStringLiteral("C%1").arg(n)) << "CALL: " << line->toStdString();
        EXPECT_EQ(words[2], QStringLiteral("N%1").arg(n)) << "Name: " << line->toStdString();
        // Cells filled to their width run into the next one on paper.
        EXPECT_TRUE(words[3].startsWith(QString::number(200000 + n))) << "CardNo: " << line->toStdString();
        EXPECT_TRUE(line->contains(QString::number(300000 + n))) << "JCC: " << line->toStdString();
        EXPECT_TRUE(line->trimmed().endsWith(QStringLiteral("Q%1").arg(n))) << "QTH: " << line->toStdString();
        ++rows;
    }
    EXPECT_EQ(rows, 41);
}

}  // namespace
