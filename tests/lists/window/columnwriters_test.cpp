// Every writer of the list grid with columns moved by heading clicks in several ways: the grid
// keeps its cells by column, so after each writer every drawn cell stands under its own heading
// and holds its record's field as the log file stores it, the columns are drawn in the order the
// clicks left, and no record outside those the writer names changes.
#include "listmode_fixture.h"

#include "editor/form11.h"
#include "editor/form25.h"
#include "editor/form26.h"
#include "editor/recordcontrols.h"
#include "lists/window/print/form21.h"
#include "mainwin/entry/form6.h"
#include "store/logtables.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>

using namespace listmode_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

constexpr int kCount = 1200;  // "List(B)" lists records 700 to 1200

// Record n: call "C<n>", name "N<n>", card 200000 + n, JCC 300000 + n, QTH "Q<n>", power and
// mode that differ from record to record; one day after the other, so that the log is in the order
// the saves keep.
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
        r.POWER = QString::number(n % 997);
        r.MODE = n % 2 ? QStringLiteral("SSB") : QStringLiteral("CW");
        r.DATE = QDate(1995, 1, 1).addDays(n).toString(QStringLiteral("yyyy/MM/dd"));
    }
    return records;
}

QString bare(const QString& text)
{
    QString t = text;
    t.remove(QChar(0x2193)).remove(QChar(0x3000));
    return t.trimmed();
}

// The ways the user moves columns: the places clicked, one after the other.
struct Moves {
    const char* name;
    std::vector<int> clicks;
};
void PrintTo(const Moves& m, std::ostream* os) { *os << m.name; }
const Moves kMoves[] = {
    {"recordNumberAtSix", {21, 21, 21, 21, 21, 21}},
    {"powerAtOne", {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21}},
    {"scattered", {14, 5, 21, 9, 1}},  // the last click puts one move back
};

enum class Writer {
    None, RowClick, OlderPage, NewerPage, FirstPage, LastPage, CallSearch, Add, PopupSave, PopupNewSave,
    PowerRewrite, ModeRewrite, Delete, Sort, CellCopyRow, Print
};
struct WriterCase {
    const char* name;
    Writer writer;
};
void PrintTo(const WriterCase& w, std::ostream* os) { *os << w.name; }
const WriterCase kWriters[] = {
    {"none", Writer::None}, {"rowClick", Writer::RowClick}, {"olderPage", Writer::OlderPage},
    {"newerPage", Writer::NewerPage}, {"top", Writer::FirstPage}, {"last", Writer::LastPage},
    {"callSearch", Writer::CallSearch}, {"add", Writer::Add}, {"popupSave", Writer::PopupSave},
    {"popupNewSave", Writer::PopupNewSave}, {"powerRewrite", Writer::PowerRewrite},
    {"modeRewrite", Writer::ModeRewrite}, {"delete", Writer::Delete}, {"sort", Writer::Sort},
    {"cellCopyRow", Writer::CellCopyRow}, {"print", Writer::Print},
};

class ColumnsMoved : public ListMode {
protected:
    void SetUp() override
    {
        ListMode::SetUp();
        enter(numberedLog());
        ASSERT_EQ(listedRange(), std::make_pair(700, 1200));
        before_ = logFileBytes();
    }

    // The heading clicks, and the order of places they leave (as the user sees it).
    void move(const std::vector<int>& clicks)
    {
        for (int p : clicks) {
            ASSERT_TRUE(input->clickCell(grid(), 0, p)) << "place " << p;
            if (p == 1) {
                ASSERT_FALSE(moved_.empty());
                const int back = moved_.back();
                moved_.pop_back();
                const int c = drawn_[1];
                drawn_.erase(drawn_.begin() + 1);
                drawn_.insert(drawn_.begin() + back, c);
            } else {
                moved_.push_back(p);
                const int c = drawn_[size_t(p)];
                drawn_.erase(drawn_.begin() + p);
                drawn_.insert(drawn_.begin() + 1, c);
            }
        }
        expectDrawnOrder();
    }
    void expectDrawnOrder()
    {
        for (int p = 0; p < kQslRowCells; ++p) ASSERT_EQ(grid().columnAt(p), drawn_[size_t(p)]) << "place " << p;
    }
    void dropMoves()
    {
        for (int p = 0; p < kQslRowCells; ++p) drawn_[size_t(p)] = p;
        moved_.clear();
    }
    // While moves stand the heading is grey and the counter beside "移動数" names them.
    void movesShown()
    {
        const bool moved = !moved_.empty();
        EXPECT_EQ(grid().BackColorFixed() == 0x808080, moved) << grid().BackColorFixed();
        EXPECT_EQ(w().Label12.Caption() == u"移動数", moved);
        if (moved) EXPECT_TRUE(w().Label4.Caption().endsWith(QStringLiteral(" %1").arg(moved_.size())))
            << w().Label4.Caption().toStdString();
    }

    // The row drawn with record n, 0 when none.
    int rowOf(int n)
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, QslCol::RECNO).trimmed().toInt() == n) return r;
        return 0;
    }

    // Every listed row: the record its number cell names, and under the call, name, card, JCC,
    // QTH, power and mode headings that record's fields as the file holds them.
    void everyDrawnCellUnderItsHeading()
    {
        const ui::FlexGrid& g = grid();
        ASSERT_EQ(g.TextMatrix(0, QslCol::CALL), QStringLiteral("↓ CALL"));
        ASSERT_EQ(g.TextMatrix(0, QslCol::CARDNO), QStringLiteral("Card #"));
        ASSERT_EQ(g.TextMatrix(0, QslCol::POWER), QStringLiteral("Out"));
        ASSERT_EQ(g.TextMatrix(0, QslCol::QTH1), QStringLiteral("QTH1"));
        const int count = int(logFileBytes().size() / kQslRecLength);
        int rows = 0;
        for (int r = 1; r < g.Rows(); ++r) {
            const QString number = g.TextMatrix(r, QslCol::RECNO).trimmed();
            if (number.isEmpty()) continue;
            const int n = number.toInt();
            ASSERT_TRUE(n >= 1 && n <= count) << "row " << r << ": " << number.toStdString();
            const QslRec rec = fileRecord(n);
            SCOPED_TRACE(QStringLiteral("row %1, record %2").arg(r).arg(n).toStdString());
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::CALL)), bare(rec.CALL));
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::NAME)), bare(rec.NAME));
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::CARDNO)), bare(rec.CARDNO));
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::JCC)), bare(rec.JCC));
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::QTH1)), bare(rec.QTH1));
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::POWER)), bare(rec.POWER));
            ASSERT_EQ(bare(g.TextMatrix(r, QslCol::MODE)), bare(rec.MODE));
            ++rows;
        }
        EXPECT_GT(rows, 0);
    }

    // The file's records are the ones before, but for those named: changed (a map from the new
    // number to the old one, 0 for a record that is new or rewritten).
    void onlyTheseChanged(const std::function<int(int)>& oldNumberOf, int newCount)
    {
        const QByteArray now = logFileBytes();
        ASSERT_EQ(now.size(), qsizetype(newCount) * kQslRecLength);
        for (int n = 1; n <= newCount; ++n) {
            const int old = oldNumberOf(n);
            if (old == 0) continue;
            ASSERT_EQ(now.mid(qsizetype(n - 1) * kQslRecLength, kQslRecLength),
                      before_.mid(qsizetype(old - 1) * kQslRecLength, kQslRecLength))
                << "record " << n << " (was " << old << ")";
        }
    }
    void nothingChanged() { onlyTheseChanged([](int n) { return n; }, count_); }

    Form15& e() { return form<Form15>(); }
    void pickRecord(int n)
    {
        const int r = rowOf(n);
        ASSERT_GT(r, 0) << "record " << n << " is listed";
        // Clicked under the call heading, wherever it is drawn.
        ASSERT_TRUE(input->clickCell(grid(), r, grid().placeOf(QslCol::CALL)));
        ASSERT_TRUE(e().Visible());
        ASSERT_EQ(e().loaded.recno, n);
    }
    bool retype(ui::TextBox& box, const QString& text)
    {
        program->runEvent([&] { box.SetFocus(); });
        if (!box.hasFocus()) return false;
        box.setText(QString());
        return text.isEmpty() || input->typeText(box, text);
    }

    void write(Writer which);

    QByteArray before_;
    int count_ = kCount;  // the records of before_
    std::vector<int> drawn_ = [] {
        std::vector<int> v(kQslRowCells);
        for (int p = 0; p < kQslRowCells; ++p) v[size_t(p)] = p;
        return v;
    }();
    std::vector<int> moved_;
};

void ColumnsMoved::write(Writer which)
{
    switch (which) {
    case Writer::None: return nothingChanged();
    case Writer::RowClick:
        pickRecord(702);
        EXPECT_EQ(bare(e().Text1.Text()), QStringLiteral("C702"));
        EXPECT_EQ(bare(e().Text3.Text()), QStringLiteral("200702"));
        return nothingChanged();
    case Writer::OlderPage: ASSERT_TRUE(input->click(w().Command7)); return nothingChanged();
    case Writer::NewerPage:
        ASSERT_TRUE(input->click(w().Command7));
        ASSERT_TRUE(input->click(w().Command9));
        return nothingChanged();
    case Writer::FirstPage:
        ASSERT_TRUE(input->click(bar().Command11));
        dropMoves();
        return nothingChanged();
    case Writer::LastPage: ASSERT_TRUE(input->click(bar().Command12)); return nothingChanged();
    case Writer::CallSearch:
        pickRecord(702);
        // Five characters at least, or Enter closes the editor instead of searching.
        ASSERT_TRUE(retype(e().Text1, QStringLiteral("C1005")));
        ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
        ASSERT_TRUE(e().Visible()) << "the search ran";
        ASSERT_EQ(e().loaded.recno, 1005);
        // Its hits are a list of their own, the columns in their places.
        dropMoves();
        ASSERT_GT(rowOf(1005), 0);
        return nothingChanged();
    case Writer::Add: {
        pickRecord(702);
        ASSERT_TRUE(input->click(e().Command11));
        ASSERT_TRUE(input->typeText(form<Form6>().Text1, QStringLiteral("ja2xyz")));
        ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyReturn));
        ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
        // The add's search lists its hits as a list of their own, the columns in their places.
        dropMoves();
        ASSERT_EQ(grid().BackColorFixed(), 0x0000FFu) << "headed as the add's hits";
        ASSERT_TRUE(retype(e().Text2, QStringLiteral("Jiro")));
        ASSERT_TRUE(input->click(e().Command3));
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(form<Form25>().Command1));
        ASSERT_EQ(bare(fileRecord(kCount + 1).CALL), QStringLiteral("JA2XYZ"));
        onlyTheseChanged([](int n) { return n <= kCount ? n : 0; }, kCount + 1);
        // A row of the list opens its own record afterwards.
        everyDrawnCellUnderItsHeading();
        pickRecord(705);
        return;
    }
    case Writer::PopupSave: {
        pickRecord(702);
        const int r = rowOf(702);
        ASSERT_TRUE(input->dblClickCell(grid(), r, grid().placeOf(QslCol::CALL)));
        ASSERT_TRUE(form<Form26>().Visible());
        ASSERT_TRUE(input->click(form<Form26>().Command2));
        return onlyTheseChanged([](int n) { return n == 702 ? 0 : n; }, kCount);
    }
    case Writer::PopupNewSave: {
        pickRecord(702);
        const int r = rowOf(702);
        ASSERT_TRUE(input->dblClickCell(grid(), r, grid().placeOf(QslCol::CALL)));
        ASSERT_TRUE(form<Form26>().Visible());
        svc.dialogs.queueAnswer(ui::vbOK);  // the copy takes the next card number, told
        ASSERT_TRUE(input->click(form<Form26>().Command1));
        // The copy goes where the date order puts it, right after its model.
        ASSERT_EQ(bare(fileRecord(703).CALL), QStringLiteral("C702"));
        return onlyTheseChanged([](int n) { return n <= 702 ? n : n == 703 ? 0 : n - 1; }, kCount + 1);
    }
    case Writer::PowerRewrite:
    case Writer::ModeRewrite: {
        pickRecord(702);
        const bool power = which == Writer::PowerRewrite;
        ASSERT_TRUE(retype(power ? e().Text10 : e().Text9, power ? QStringLiteral("50") : QStringLiteral("AM")));
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(power ? e().Command14 : e().Command15));
        // The listed records, and only they, take the value.
        onlyTheseChanged([](int n) { return n >= 700 ? 0 : n; }, kCount);
        for (int n = 700; n <= kCount; ++n)
            ASSERT_EQ(bare(power ? fileRecord(n).POWER : fileRecord(n).MODE), power ? u"50" : u"AM") << n;
        return;
    }
    case Writer::Delete:
        pickRecord(702);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(e().Command7));
        ASSERT_EQ(bare(fileRecord(702).CALL), QStringLiteral("C703"));
        return onlyTheseChanged([](int n) { return n < 702 ? n : n + 1; }, kCount - 1);
    case Writer::Sort:
        pickRecord(702);
        ASSERT_TRUE(input->click(e().Command16));
        return nothingChanged();
    case Writer::CellCopyRow: {
        pickRecord(702);
        ASSERT_TRUE(input->click(e().Check13));
        Form11& copy = form<Form11>();
        ASSERT_TRUE(copy.Visible());
        ASSERT_TRUE(input->click(copy.Option2));
        const int r = rowOf(705);
        ASSERT_TRUE(input->clickCell(grid(), r, grid().placeOf(QslCol::NAME)));
        ASSERT_TRUE(input->click(copy.Command2));
        // The copied row's own fields, box by box.
        EXPECT_EQ(bare(e().Text8.Text()), bare(fileRecord(705).MHZ));
        EXPECT_EQ(bare(e().Text9.Text()), QStringLiteral("SSB"));
        EXPECT_EQ(bare(e().Text10.Text()), bare(fileRecord(705).POWER));
        EXPECT_EQ(bare(e().Text12.Text()), QStringLiteral("300705"));
        EXPECT_EQ(bare(e().Text14.Text()), QStringLiteral("Q705"));
        return nothingChanged();
    }
    case Writer::Print: {
        ASSERT_TRUE(input->mouseDown(w().Command4));
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(form<Form21>().Command1));
        // Each printed line: the call at its place and the name, card and QTH of the same record.
        std::map<QString, std::map<int, QString>> lines;  // page and y -> x -> text
        static const QRegularExpression op(QStringLiteral("^text (\\S+) (\\S+) (.*)$"));
        int page = 1;
        for (const QString& o : svc.printer.ops) {
            if (o == u"newpage") ++page;
            const auto m = op.match(o);
            if (m.hasMatch()) lines[QStringLiteral("%1/%2").arg(page).arg(m.captured(2))][int(m.captured(1).toDouble())] = m.captured(3);
        }
        int rows = 0;
        for (const auto& [y, cells] : lines) {
            const auto call = cells.find(13 * 120);
            if (call == cells.end() || !bare(call->second).startsWith(u'C')) continue;
            const int n = bare(call->second).mid(1).toInt();
            EXPECT_EQ(bare(cells.at(23 * 120)), QStringLiteral("N%1").arg(n)) << y.toStdString();
            EXPECT_TRUE(cells.at(30 * 120).startsWith(QString::number(200000 + n).left(6))) << y.toStdString();
            EXPECT_EQ(bare(cells.at(72 * 120)), QStringLiteral("Q%1").arg(n)) << y.toStdString();
            ++rows;
        }
        EXPECT_EQ(rows, 501);
        return nothingChanged();
    }
    }
}

class EveryWriter : public ColumnsMoved, public testing::WithParamInterface<std::tuple<WriterCase, Moves>> {};

TEST_P(EveryWriter, keepsEveryDrawnCellUnderItsHeading_andChangesOnlyTheRecordsItNames)
{
    const auto& [writer, moves] = GetParam();
    move(moves.clicks);
    if (HasFatalFailure()) return;
    write(writer.writer);
    if (HasFatalFailure()) return;
    everyDrawnCellUnderItsHeading();
    expectDrawnOrder();
    movesShown();
}

INSTANTIATE_TEST_SUITE_P(
    Writers, EveryWriter, testing::Combine(testing::ValuesIn(kWriters), testing::ValuesIn(kMoves)),
    [](const testing::TestParamInfo<std::tuple<WriterCase, Moves>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The roads the faults were found on, step by step: the record-number column at place 6, a
// contact added, then a row opens its own record and a memo saved goes into it.
TEST_F(ColumnsMoved, addWithTheRecordNumberMoved_thenARowOpensAndSavesItsOwnRecord)
{
    move({21, 21, 21, 21, 21, 21});
    ASSERT_EQ(grid().columnAt(6), QslCol::RECNO);
    write(Writer::Add);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(e().loaded.recno, 705);
    // Moved again over the list the add left, a row opens its own record.
    move({21, 21, 21, 21, 21, 21});
    ASSERT_FALSE(HasFatalFailure());
    pickRecord(705);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("memo")));
    // While the columns stay moved the list is headed as moved: the correction is refused and
    // told, nothing written; with the moves undone it goes into the record loaded.
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(e().Command1));
    // The way out it names is the one taken below.
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains(QStringLiteral("先頭の列見出しをクリックして列を元に戻して")));
    onlyTheseChanged([](int n) { return n > kCount ? 0 : n; }, kCount + 1);
    move({1, 1, 1, 1, 1, 1});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(e().loaded.recno, 705);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command1));
    onlyTheseChanged([](int n) { return n == 705 || n > kCount ? 0 : n; }, kCount + 1);
    EXPECT_EQ(bare(fileRecord(705).MEMO1), QStringLiteral("memo"));
    everyDrawnCellUnderItsHeading();
    expectDrawnOrder();
}

// Moving the columns back leaves every cell under its heading, and "SCopy" takes a row's own
// cells into the editor.
TEST_F(ColumnsMoved, movedBack_cellCopyTakesTheRowsOwnCells)
{
    write(Writer::Add);
    ASSERT_FALSE(HasFatalFailure());
    before_ = logFileBytes();
    count_ = kCount + 1;
    move({21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21});
    move(std::vector<int>(11, 1));
    ASSERT_FALSE(grid().colsMoved());
    write(Writer::CellCopyRow);
    everyDrawnCellUnderItsHeading();
}

}  // namespace

namespace {

// A heading click loads no record: the click on the first heading, which puts the last moved
// column back, leaves the editor on the contact it shows (here record 705, opened after an add)
// with its flags as loaded, and a later row click finds no typing to ask about.
TEST_F(ColumnsMoved, headingClick_leavesTheEditorsFlagsAsLoaded)
{
    write(Writer::Add);
    ASSERT_FALSE(HasFatalFailure());
    move({21});
    pickRecord(705);
    ASSERT_FALSE(HasFatalFailure());
    const auto flags = e().loaded.checks;
    move({1});
    ASSERT_TRUE(e().Visible());
    EXPECT_EQ(recordControls(e()).flagValues(), flags);
    EXPECT_FALSE(e().typingPending());
}

}  // namespace
