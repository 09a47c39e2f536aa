// "S検索": a text looked for in the cells the list shows, whole or contained; a picked hit line
// makes its row the list's current row.
#include "platform/ui/hourglass.h"
#include "editor/form15.h"
#include "lists/search/common.h"
#include "lists/search/form14.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "platform/text/narrow.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plovane {

using namespace listsearch;
using plat::text::Trim;

namespace {

// The row under the mouse becomes the list's current row, shown as a whole highlighted line.
void selectMouseRow(Module1& M, ui::FlexGrid& list)
{
    list.setRedraw(false);
    M.iMROW = list.MouseRow();
    list.setRow(M.iMROW);
    list.setCol(M.iMCOL);
    list.setFocusRect(ui::flexFocusNone);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    list.setRedraw(true);
}


// The hits are shown by moving the list's highlight, which marks the contact the editor holds: an
// editor holding a record closes first, its typing going only after the user's Yes. False when
// the user keeps the typing; then the search and the pick move nothing.
bool editorMakesWayForHits(Plovane& P)
{
    const auto* editor = static_cast<const Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->Visible() || editor->loaded.recno < 1) return true;
    if (!listmode::editorMayClose(P)) return false;
    P.Unload(QString::fromUtf8(Form15::kName));
    return true;
}

constexpr ui::Color kGrey = 0xE0E0E0;
const QString kNoNumber = QStringLiteral(" * * * ");

QString sixOf(const QString& cell) { return plat::text::Format(cell, QStringLiteral("00000#")); }

QString countLine(int hits) { return QStringLiteral("検文数  ") + plat::text::Str(hits) + QStringLiteral(" 件"); }

// Room under the list for the window: on smaller screens up to 20 rows a page, else below 40.
bool roomForTextSearch(Form8& window, const QString& screen)
{
    const int rows = plat::text::CInt(plat::text::Val(window.Label13.Caption()));
    if (screen < u"1600 X 900") {
        window.Label13.setBackColor(kPink);
        return rows <= 20;
    }
    return rows < 40;
}

// The rows of the list with the columns whose cells, read narrowed, may hold the text (already
// narrowed): a name or an address holds its letters, digits and signs in full-width as often as
// not, and the text reaches the search narrowed.
std::vector<ui::FlexGrid::RowCols> cellsThatMayHoldEitherWidth(const ui::FlexGrid& list, const QString& text)
{
    return list.cellsThatMayHoldNarrowed(list.FixedRows(), list.Rows() - 1, text);
}

// Each scrolling cell of the list that passes test to hit(row, col), row by row and each row left
// to right; test passes only cells that contain text in either width. Cells that cannot contain
// it (the fields they are made of hold no piece of it) are passed over, a cell not made yet read
// from its record without being made. A hit is handed on as found, while what its row is read
// from is at hand.
template <class Test, class Hit>
void forCellsWhere(const ui::FlexGrid& list, const QString& text, const Test& test, const Hit& hit)
{
    ui::CellBuffer buf;
    for (const auto& [r, cols] : cellsThatMayHoldEitherWidth(list, text))
        for (int c = list.FixedCols(); c < list.Cols(); ++c)
            if ((c >= ui::kColumnBits || (cols >> c & 1)) && test(list.cellView(r, c, buf))) hit(r, c);
}

// A hit line's cells, appended to the line each with what follows it, read without making the
// cells: a search over a long list would otherwise make and keep the cells of every hit line.
class CellsOf {
public:
    CellsOf(const ui::FlexGrid& list, int row) : list_(list), row_(row) {}
    void text(int col, QString& line, QStringView after) const { line.append(list_.cellView(row_, col, buf_)).append(after); }
    // As sixOf gives it; a cell of six digits, not all of them zeros (which the format shortens),
    // is its own text, with no number made of it.
    void sixDigits(int col, QString& line, QStringView after) const
    {
        const QStringView cell = list_.cellView(row_, col, buf_);
        const bool digits = cell.size() == 6 && std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digits && cell != u"000000") line.append(cell);
        else line.append(sixOf(cell.toString()));
        line.append(after);
    }

private:
    const ui::FlexGrid& list_;
    const int row_;
    mutable ui::CellBuffer buf_;
};

// The number of a hit line, n from 1 on, as Format(n, "0000#") writes it: five digits at least.
void appendLineNumber(QString& line, int n)
{
    char16_t digits[12];
    int at = 12;
    for (; n > 0 || at > 12 - 5; n /= 10) digits[--at] = char16_t(u'0' + n % 10);
    line.append(QStringView(digits + at, 12 - at));
}

// The record number a row shows, read as a number: the list writes it in more than one form.
int recordOf(const ui::FlexGrid& list, int row, int recnoColumn)
{
    ui::CellBuffer buf;
    return plat::text::CInt(plat::text::Val(plat::text::TrimView(list.cellView(row, recnoColumn, buf)).toString()));
}

// The call a row shows, without the received mark: a save that marks the card received leaves
// the contact the same.
QString callOf(const ui::FlexGrid& list, int row)
{
    ui::CellBuffer buf;
    QStringView call = plat::text::TrimView(list.cellView(row, QslCol::CALL, buf));
    if (call.startsWith(kReceivedMark)) call = plat::text::TrimView(call.mid(1));
    return call.toString();
}

// Each cell that contains text and passes test (forCellsWhere), in turn, becomes the list's
// current cell, scrolled to the top, and gets a numbered line in lines (lineOf appends the row's
// part of it); the row each line stands for goes to *shown, the last hit's row to *lastRow. Gives
// the number of hits.
template <class Test, class Line>
int listHits(ui::FlexGrid& list, ui::ListBox& lines, std::vector<Form14::HitRow>* shown, const QString& text,
             const Test& test, int* lastRow, int recnoColumn, const Line& lineOf)
{
    list.setRedraw(false);
    int n = 0;
    QStringList added;
    forCellsWhere(list, text, test, [&](int r, int c) {
        list.setCol(c);
        list.setRow(r);
        list.setTopRow(r);
        *lastRow = r;
        QString line;
        line.reserve(64);
        appendLineNumber(line, ++n);
        line.append(u' ');
        lineOf(r, line);
        added.append(std::move(line));
        shown->push_back({r, recordOf(list, r, recnoColumn), callOf(list, r)});
    });
    // The lines reach the window at once: a window that redrew its list for each line would
    // take time growing with the square of the hits.
    lines.AddItems(added);
    list.setRedraw(true);
    return n;
}

// The search text reaches the searches narrowed (full-width letters, digits and signs as their
// ASCII forms): the cells are read narrowed the same way, so that a name or an address written in
// full-width is found by the text a click on its cell put into the box.
bool sameNarrowed(QChar cell, QChar text) { return plat::text::NarrowAscii(cell) == text; }

// Whether a cell, trimmed, is the text.
struct Equals {
    const QString& text;
    bool operator()(QStringView cell) const
    {
        const QStringView trimmed = plat::text::TrimView(cell);
        return trimmed.size() == text.size() && std::equal(trimmed.begin(), trimmed.end(), text.begin(), sameNarrowed);
    }
};

// Whether a cell holds the text, letter case counting: its first character looked for, then the rest
// compared, which for cells of a few characters costs far less than a general search.
class Contains {
public:
    explicit Contains(const QString& text) : text_(text) {}
    bool operator()(QStringView cell) const
    {
        const qsizetype n = text_.size();
        if (n == 0) return true;
        const QChar* hay = cell.constData();
        const QChar* needle = text_.constData();
        for (qsizetype at = 0; at + n <= cell.size(); ++at)
            if (sameNarrowed(hay[at], needle[0]) && std::equal(needle + 1, needle + n, hay + at + 1, [](QChar t, QChar c) {
                    return sameNarrowed(c, t);
                }))
                return true;
        return false;
    }

private:
    const QString& text_;
};

}  // namespace

void Form8::wireTextSearch()
{
    Command10.onMouseDown = [this](int b, int s, double x, double y) { Command10_MouseDown(b, s, x, y); };
}

// Opens the window under the list, or closes it when it is open. It opens only on a list
// filled without criteria.
void Form8::Command10_MouseDown(int, int, double, double)
{
    if (!listmode::editorMayClose(P)) return;
    P.Beep();
    for (const char* name : {"Form4", "Form11", "Form13", "Form15", "Form20"}) P.Unload(QString::fromLatin1(name));
    ui::Hourglass busy(P);
    Form10& bar = P.form<Form10>();
    bar.Check1.setValue(ui::vbUnchecked);
    const BarCriteria criteria = readBar(bar);
    keepCriteria(M, criteria);
    M.iSRCHKIND = 2;
    if (criteria.anyInUse()) {
        M.sSRCHST = QStringLiteral("NN");
        return;
    }
    M.sSRCHST = QStringLiteral("XXXXX");
    if (bar.Check2.Value() == ui::vbChecked) {
        bar.Check2.setValue(ui::vbUnchecked);
        bar.Command6.SetFocus();
    }
    if (!roomForTextSearch(*this, M.sSCREEN)) return;
    Label13.setBackColor(kWhite);
    MSHFlexGrid1.setFixedRows(1);
    MSHFlexGrid1.setFixedCols(1);
    if (headingIs(MSHFlexGrid1, kHeadEditor)) return;
    if (isShown(P, "Form14")) {
        Label4.setBackColor(kGrey);
        Label4.setVisible(true);
        P.Unload(QStringLiteral("Form14"));
        return;
    }
    if (!Visible()) return;
    // The mode begins with its window: a press that opens none leaves the list's clicks as they were,
    // and the card-number label is put aside only while the window is shown.
    M.sMODE = tag::SSC;
    Label4.setVisible(false);
    Form14& search = P.form<Form14>();
    search.setTop(Height() + bar.Height() + 10);
    search.setLeft(Left());
    if (plat::text::Val(M.sQSLI[kOldestYear]) <= 500) M.sQSLI[kOldestYear] = QStringLiteral("8000");
    search.setHeight(Form14::kClosedHeight);
    search.forgetHits();
    search.Text1.IMEMode = ui::imeHiragana;
    search.Text1.setBackColor(kPink);
    search.Text1.setText(QStringLiteral("検索文字入力"));
    search.Label1.setCaption(QStringLiteral(" List内の表示検索です"));
    search.Label2.setCaption(QStringLiteral("？？？"));
    search.Label8.setCaption(QStringLiteral("？？？"));
    search.Label9.setCaption(QStringLiteral("RecodNo"));
    search.Label11.setCaption(QStringLiteral("No    RecNo  CardNo ↓ CALL"));
    search.Show();
    search.Text1.SetFocus();
}

void Form14::wire()
{
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text1.onMouseDown = [this](int b, int s, double x, double y) { Text1_MouseDown(b, s, x, y); };
    // The box takes kana input: a call or number typed in full-width finds what its half-width
    // text finds.
    foldTypedWidth(Text1);
    Label1.onMouseDown = [this](int b, int s, double x, double y) { Label1_MouseDown(b, s, x, y); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    List1.onKeyPress = [this](int& k) { List1_KeyPress(k); };
    List1.onMouseDown = [this](int b, int s, double x, double y) { List1_MouseDown(b, s, x, y); };
    List1.onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    onMouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Label12.onMouseMove = [this](int b, int s, double x, double y) { Label12_MouseMove(b, s, x, y); };
    // The text-search mode lasts as long as its window: closed, the list's clicks open contacts
    // again instead of feeding a search that is no longer there.
    onUnload = [this](int&) { listmode::textSearchGone(P); };
}

void Form14::forgetHits()
{
    List1.Clear();
    hitRows_.clear();
}

void Form14::Text1_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn) return;
    Text1.setText(plat::text::UCase(Trim(Text1.Text())));
    Command1.SetFocus();
}

void Form14::Text1_MouseDown(int, int, double, double)
{
    Label2.setCaption(kNoNumber);
    Label8.setCaption(kNoNumber);
    Text1.setSelStart(int(Text1.Text().size()));
    Text1.SetFocus();
}

void Form14::Label1_MouseDown(int, int, double, double)
{
    Label1.setCaption(QString());
    Text1_MouseDown(0, 0, 0, 0);
}

// "同検索": cells whose text, trimmed, equals the search text exactly, in the list as it is shown.
// The window opens only over a list filled without criteria, and no search fills the list again
// while it is open: a criterion typed into the bar since then has changed nothing the list
// holds, so the list is searched all the same.
void Form14::Command1_Click()
{
    ui::Hourglass busy(P);
    const QString text = Trim(foldedText(Text1));
    if (text.isEmpty() || text == u"検索文字入力") {
        Show();
        return;
    }
    if (!editorMakesWayForHits(P)) return;
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    list.SetFocus();
    window.Show();
    Text1.setBackColor(kPaleCyan);
    List1.Clear();
    hitRows_.clear();
    int lastRow = 0;
    const int hits = listHits(list, List1, &hitRows_, text, Equals(text), &lastRow,
                    QslCol::RECNO, [&](int r, QString& line) {
        const CellsOf cells(list, r);
        cells.sixDigits(QslCol::RECNO, line, u" ");
        cells.sixDigits(QslCol::CARDNO, line, u" ");
        cells.text(QslCol::CALL, line, u"      ");
        cells.text(QslCol::DATE, line, u"   ");
        cells.text(QslCol::TIME, line, u"");
    });
    window.Label4.setBackColor(kGrey);
    Label1.setCaption(countLine(hits));
    if (hits > 0) {
        Label2.setCaption(sixOf(list.cell(lastRow, QslCol::LISTNO)));
        Label8.setCaption(Trim(list.cell(lastRow, QslCol::CARDNO)));
    } else {
        Label2.setCaption(kNoNumber);
        Label8.setCaption(kNoNumber);
    }
    Label7.setCaption(QStringLiteral("最終局番"));
    if (List1.ListCount() > 0) List1.setListIndex(List1.ListCount() - 1);
    Command2.SetFocus();
    Show();
}

// "含検索": cells whose text contains the search text, letter case counting; any list.
void Form14::Command3_Click()
{
    if (!editorMakesWayForHits(P)) return;
    ui::Hourglass busy(P);
    const QString text = Trim(foldedText(Text1));
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    if (!text.isEmpty() && text != u"検索文字入力") {
        list.SetFocus();
        Text1.setBackColor(0xC0FFC0);
        List1.Clear();
        hitRows_.clear();
        int hits = 0;
        int lastRow = 0;
        hits = listHits(list, List1, &hitRows_, text, Contains(text), &lastRow,
                        QslCol::RECNO, [&](int r, QString& line) {
            const CellsOf cells(list, r);
            cells.sixDigits(QslCol::LISTNO, line, u" ");
            cells.sixDigits(QslCol::CARDNO, line, u" ");
            cells.text(QslCol::CALL, line, u"");
        });
        if (hits > 0) {
            Label1.setCaption(countLine(hits));
            Label2.setCaption(sixOf(list.cell(lastRow, QslCol::LISTNO)));
            Label7.setCaption(QStringLiteral("最終局番"));
            Label8.setCaption(Trim(list.cell(lastRow, QslCol::CARDNO)));
            List1.setListIndex(List1.ListCount() - 1);
            Command2.SetFocus();
        } else {
            Label1.setCaption(QStringLiteral("検文数 無し"));
            Label2.setCaption(kNoNumber);
            Label8.setCaption(kNoNumber);
            P.MsgBox(QStringLiteral("　該当なし。"), ui::vbOKOnly);
        }
    }
    P.Beep();
    window.Label4.setBackColor(kGrey);
    list.SetFocus();
    window.Show();
    selectMouseRow(M, list);
}

void Form14::Command2_Click()
{
    if (Height() > kClosedHeight) {
        setHeight(kClosedHeight);
    } else {
        setHeight(kOpenHeight);
        Label4.setCaption(QStringLiteral("LIST内の全セル検索表示"));
    }
}

void Form14::Command4_Click()
{
    P.Unload(*this);
    ui::FlexGrid& list = P.form<Form8>().MSHFlexGrid1;
    list.setHighLight(ui::flexHighlightWithFocus);
    list.setFocusRect(ui::flexFocusLight);
}

void Form14::List1_KeyPress(int& KeyAscii)
{
    if (KeyAscii == ui::vbKeyReturn && editorMakesWayForHits(P)) pickSelectedLine();
}

void Form14::List1_MouseDown(int, int, double, double)
{
    if (!editorMakesWayForHits(P)) return;
    Form8& window = P.form<Form8>();
    // A line whose contact the list no longer shows moves nothing: the row under the mouse would
    // be marked as its hit, and Enter would open that row's contact.
    if (!headingIs(window.MSHFlexGrid1, kHeadEditor) && rowOfLine(window.MSHFlexGrid1, List1.ListIndex()) > 0) {
        ui::FlexGrid& list = window.MSHFlexGrid1;
        selectMouseRow(M, list);
    }
    pickSelectedLine();
}

// The list row the picked line stands for becomes the current row; nothing is opened. The line's
// number cannot find it: the exact search's line carries the record number, the contained
// search's the number column, and on a list numbered by place the two differ.
void Form14::pickSelectedLine()
{
    P.Beep();
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    if (headingIs(list, kHeadEditor)) {
        window.Show();
        return;
    }
    const QString line = List1.Text();
    M.sCELL0 = line;
    M.sCELL1 = plat::text::Left(line, 5);
    const int row = rowOfLine(list, List1.ListIndex());
    if (row > 0) {
        M.sQSLI[kPickNo] = sixOf(Trim(list.cell(row, QslCol::RECNO)));
        Label7.setCaption(QStringLiteral("選択局番"));
        Label2.setCaption(Trim(plat::text::Mid(line, 7, 6)));
        Label8.setCaption(sixOf(plat::text::Mid(line, 14, 6)));
        list.setRow(row);
    } else {
        // The row is no longer in the list (it was filled again): nothing is selected, and the
        // boxes say so instead of naming a contact.
        Label7.setCaption(QStringLiteral("該当行無"));
        Label2.setCaption(kNoNumber);
        Label8.setCaption(kNoNumber);
    }
    window.Show();
}

// The filled row that shows the hit of line `index`: the row the search found it in while that
// row still holds the same contact, else the filled row that holds that contact; 0 when none.
int Form14::rowOfLine(const ui::FlexGrid& list, int index) const
{
    if (index < 0 || size_t(index) >= hitRows_.size() || hitRows_.size() != size_t(List1.ListCount())) return 0;
    const HitRow& hit = hitRows_[size_t(index)];
    if (hit.record < 1) return 0;
    const auto holds = [&](int r) {
        return recordOf(list, r, QslCol::RECNO) == hit.record && callOf(list, r) == hit.call;
    };
    const int last = list.Rows() - 1;
    if (hit.row >= list.FixedRows() && hit.row <= last && holds(hit.row)) return hit.row;
    for (int r = list.FixedRows(); r <= last; ++r)
        if (holds(r)) return r;
    return 0;
}

void Form14::Form_MouseDown(int Button, int, double, double)
{
    if (Button == ui::vbLeftButton) DragMove();
}

void Form14::Label12_MouseMove(int Button, int, double, double)
{
    Label12.setBackColor(kPink);
    if (Button == ui::vbLeftButton) DragMove();
}

void Form14::Form_MouseMove(int, int, double, double) { List1.SetFocus(); }

}  // namespace plovane
