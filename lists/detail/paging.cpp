// Paging the detailed list through the log file: "D↑" towards older records and "U↓" back, a
// page of LISTSIZE records read from the file; and the search reach "E/2" / "TOP".
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"

#include <QFile>
#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace detail;

namespace {
constexpr int kPage = 500;
// The record browser reaches this far.
constexpr int kBrowserEnd = 32767;

// The labels name what a page listed: the range from its first to its last record and the rows
// written. The first and last numbers keep the page items' own texts while the page is what was
// listed; the whole log listed after a search or on a short log names its own ends.
void showPagedRange(Form7& d, Module1& M, int from, int to, int rows)
{
    const bool page = num(M.sQSLSET[kF7From]) == from && num(M.sQSLSET[kF7To]) == to;
    d.Label18.setCaption(page ? M.sQSLSET[kF7From] : Str(from));
    d.Label11.setCaption(page ? M.sQSLSET[kF7To] : Str(to));
    d.Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(from) + QStringLiteral("-") + sixDigits(to));
    d.Label12.setCaption(QStringLiteral("検索数 ") + QString::number(rows) + QStringLiteral(" 件"));
}
}  // namespace

// A page is read from the log file, not from the tables. A file gone or locked since the start
// would list empty rows under page numbers already moved on: the user is told, and the page,
// the list, the buttons and the card stay as they were.
bool Form7::logReadableForPaging()
{
    const QString path = M.sAPPDIR + M.sQSLDFILE;
    QFile file(plat::fs::hostPath(path));
    if (!M.sQSLDFILE.isEmpty() && plat::fs::FileExists(path) && file.open(QIODevice::ReadOnly)) return true;
    setBusy(P, false);
    P.MsgBox(QStringLiteral("ログファイル ") + path + QStringLiteral(" を読めません。\rページは替えていません。"),
             ui::vbOKOnly + ui::vbExclamation, QStringLiteral("詳細 List"));
    return false;
}

void Form7::wirePaging()
{
    Command2.onMouseDown = [this](int b, int s, double x, double y) { Command2_MouseDown(b, s, x, y); };
    Command2.onClick = [this] { Command2_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
}

void Form7::Command2_MouseDown(int Button, int Shift, double X, double Y)
{
    M.sKEYJCC = Text2.Text();
    if (M.sKEYJCC.isEmpty()) {
        M.sKEYJCC = kOff;
        Text2.setText(kOff);
    }
}

// The criteria from the bar; the paged rows are not filtered by them.
void Form7::readPagingCriteria(bool writeBoxes)
{
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    if (!M.sKEYCALL.isEmpty() || writeBoxes) Text1.setText(M.sKEYCALL.isEmpty() ? kOff : M.sKEYCALL);
    if (M.sKEYCALL.isEmpty()) M.sKEYCALL = kOff;
    M.sKEYJCC = Trim(Text2.Text());
    if (M.sKEYJCC.isEmpty()) M.sKEYJCC = kOff;
    if (writeBoxes) Text2.setText(M.sKEYJCC);
    M.sKEYMHZ = Trim(Label6.Caption());
    M.sKEYMODE = Trim(Label7.Caption());
    M.sKEYCARD = Label8.Caption() == u"↓" ? QStringLiteral("U") : Label8.Caption();
}

bool Form7::criteriaSet() const
{
    for (const QString* key : {&M.sKEYCALL, &M.sKEYJCC, &M.sKEYMHZ, &M.sKEYMODE, &M.sKEYCARD})
        if (*key != kOff) return true;
    return false;
}

// Records from to to read from the log file (in one read) into rows 1, 2, ...; the rows listed.
// A number the file holds no whole record for is listed with empty fields. The cells are made
// when first read, as the opening's and the search's are: a whole log listed costs no more.
int Form7::pageTo(int from, int to)
{
    ui::FlexGrid& list = MSHFlexGrid1;
    const int rows = std::max(to - from + 1, 0);
    if (rows > 0) {
        std::shared_ptr<const LogRecords> records = M.sQSLDFILE.isEmpty() ? nullptr : readLogRecords(M.sAPPDIR + M.sQSLDFILE, from, to);
        list.setRedraw(false);
        list.setRows(2);
        list.setRows(rows + 1);
        listFileRecords(list, 1, std::move(records), from, rows, kPagedCells);
        rowForm = {&kPagedCells, true};
    }
    list.setRedraw(true);
    list.setRowHeight(0, 340);
    return rows;
}

// The record number of the last listed row (the heading's, 0, when nothing was listed).
int Form7::lastListedRecord(int rows)
{
    return num(MSHFlexGrid1.TextMatrix(rows, 0));
}

void Form7::Command2_Click()
{
    // The page puts another record on the card; a page that cannot be read asks nothing first.
    if (!logReadableForPaging()) return;
    if (!P.form<Form1>().mayLeaveCorrection(QStringLiteral("前のページを表示しますか"), QStringLiteral("詳細 List"))) return;
    setBusy(P, true);
    const int count = M.iRECCNT;
    int from = 1, to = count;
    if (M.sSRCHST == u"XXXXX") {
        // A log of one page or less is listed whole, whatever page items an earlier, longer log
        // left behind.
        if (count <= kPage) {
            Command2.setEnabled(false);
            Command8.setEnabled(false);
        } else {
            const int size = num(M.sQSLSET[kListSize]);
            M.sQSLSET[kF7From] = Str(num(M.sQSLSET[kF7From]) - size);
            M.sQSLSET[kF7To] = Str(num(M.sQSLSET[kF7To]) - size);
            from = num(M.sQSLSET[kF7From]);
            to = std::min(num(M.sQSLSET[kF7To]), count);
            // A page that still begins after record 1 is listed as it is, so no record is ever
            // stepped over; one that would begin at record 1 or before is the oldest page.
            if (from > 1) {
                Command2.setEnabled(true);
                Command8.setEnabled(true);
            } else {
                // The oldest page begins at record 1 and holds LISTSIZE records.
                M.sQSLSET[kF7From] = QStringLiteral("1");
                M.sQSLSET[kF7To] = M.sQSLSET[kListSize];
                from = 1;
                to = std::min(size, count);
                Command2.setEnabled(false);
            }
        }
    }
    Form1& main = P.form<Form1>();
    // Never narrower than its design: a narrower main window would cut the list's right edge
    // (its "M" handle and the scroll bar) off.
    Move(main.Left(), main.Top() + 6820, std::max(main.Width() + 20, kDesignWidth), 4360);
    Frame2.setTop(3540);
    MSHFlexGrid1.setHeight(3040);
    readPagingCriteria(true);
    Label11.setCaption(Trim(M.sQSLSET[kF7To]));
    Label18.setCaption(Trim(M.sQSLSET[kF7From]));
    const int rows = pageTo(from, to);
    if (criteriaSet()) {
        main.HScroll2.setEnabled(true);
        main.HScroll2.setMin(1);
        main.HScroll2.setMax(std::clamp(rows, 1, kBrowserEnd));
        main.HScroll2.setValue(num(Label11.Caption()));
    } else if (count < 1000) {
        main.HScroll2.setEnabled(true);
        main.HScroll2.setMin(1);
        main.HScroll2.setMax(std::clamp(count, 1, kBrowserEnd));
        main.HScroll2.setValue(count);
    } else {
        selectRow(MSHFlexGrid1, rows);
    }
    M.iRECNO = lastListedRecord(rows);
    if (M.iRECNO != 0) main.ABCGET(M.iRECNO, M.sOWNCALL);
    showPagedRange(*this, M, from, to, rows);
    highlightRecord(main.shownRecord());
    browserOnCard(main, count);
    Show();
    MSHFlexGrid1.SetFocus();
    setBusy(P, false);
}

void Form7::Command8_Click()
{
    Form1& main = P.form<Form1>();
    const int count = M.iRECCNT;
    // Only a page that moves puts another record on the card: the newest page already listed, or
    // a log that cannot be read, asks nothing about a correction typed there.
    const bool newest = num(Label11.Caption()) == count;
    if (newest || !logReadableForPaging()) {
        setTop(main.Top() + 6820);
        setLeft(main.Left());
        Show();
        MSHFlexGrid1.setHeight(3040);
        if (newest) Command8.setEnabled(false);
        MSHFlexGrid1.SetFocus();
        return;
    }
    if (!main.mayLeaveCorrection(QStringLiteral("次のページを表示しますか"), QStringLiteral("詳細 List"))) return;
    setBusy(P, true);
    setTop(main.Top() + 6820);
    setLeft(main.Left());
    Show();
    MSHFlexGrid1.setHeight(3040);
    Command8.setEnabled(true);
    readPagingCriteria(false);
    int from = 1, to = count;
    if (M.sSRCHST != u"XXXXX" || count <= kPage) {
        Command2.setEnabled(false);
        Command8.setEnabled(false);
    } else {
        M.sQSLSET[kListSize] = QStringLiteral("500");
        const int size = num(M.sQSLSET[kListSize]);
        M.sQSLSET[kF7From] = Str(num(M.sQSLSET[kF7From]) + size);
        M.sQSLSET[kF7To] = Str(num(M.sQSLSET[kF7To]) + size);
        if (num(M.sQSLSET[kF7To]) >= count) {
            M.sQSLSET[kF7From] = Str(std::max(count - size, 1));
            M.sQSLSET[kF7To] = Str(count);
            Command8.setEnabled(false);
        } else {
            Command2.setEnabled(true);
        }
        from = num(M.sQSLSET[kF7From]);
        to = num(M.sQSLSET[kF7To]);
    }
    const int rows = pageTo(from, to);
    showPagedRange(*this, M, from, to, rows);
    if (num(Label11.Caption()) > 0) {
        const bool set = criteriaSet(), long_ = count >= 1000;
        if (set && long_) {
            main.HScroll2.setEnabled(true);
            main.HScroll2.setMin(1);
            main.HScroll2.setMax(std::clamp(num(M.sQSLSET[kListSize]), 1, kBrowserEnd));
        } else if (set) {
            selectRow(MSHFlexGrid1, rows);
        } else if (long_) {
            main.HScroll2.setEnabled(true);
            main.HScroll2.setMin(1);
            main.HScroll2.setMax(std::min(count, kBrowserEnd));
            main.HScroll2.setValue(num(Label11.Caption()));
            selectRow(MSHFlexGrid1, rows);
        }
        M.iRECNO = lastListedRecord(rows);
        if (M.iRECNO != 0) {
            main.ABCGET(M.iRECNO, M.sOWNCALL);
            main.Show();
        }
    }
    highlightRecord(main.shownRecord());
    browserOnCard(main, count);
    Show();
    MSHFlexGrid1.SetFocus();
    setBusy(P, false);
}

// The caption follows the value: "TOP" while ticked (the search covers the whole log).
void Form7::Check1_Click()
{
    if (Check1.Caption() == u"TOP") {
        Check1.setCaption(QStringLiteral("E/2"));
        Command2.setEnabled(true);
        Command8.setEnabled(false);
    } else {
        Check1.setCaption(QStringLiteral("TOP"));
        Command2.setEnabled(false);
        Command8.setEnabled(false);
    }
    Label14.setEnabled(true);
    Label14.setBackColor(kBlue);
    Label14.setForeColor(kWhite);
    showYear(M.sQSLI[kFirstYear]);
    Show();
}

}  // namespace plovane
