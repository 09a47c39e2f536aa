// The search result shown: the list sized for the rows a page and shown, the range and count
// labels of the list window and the bar, the page buttons; and the endings every search runs.
#include "lists/search/common.h"
#include "lists/search/form20.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace listsearch;
using plat::text::Trim;

void Form10::showSearchResult()
{
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    const int n = M.iLSTROWS;
    const int C = M.iRECCNT;
    sizeListForRowsPerPage(P, 50);
    setRowHeights(list, Trim(Label18.Caption()) == u"A" ? 260 : 300);
    list.setVisible(true);
    list.setRedraw(true);
    M.iSRCHKIND = 0;
    // A list is shown again: the rows-a-page buttons that a search without hits switched off
    // work on it.
    window.Command2.setEnabled(true);
    window.Command6.setEnabled(true);

    if (Check1.Value() == ui::vbChecked) {
        showColumnResult();
        return;
    }
    if (M.sSRCHST == u"XXXXX" || window.Check1.Caption() == u"▲") {
        showListedRecords(window, n);
        if (window.Check1.Value() == ui::vbChecked) {
            showNewestFirstResult();
            return;
        }
        if (headingIs(list, kHeadCriteria)) {
            window.Label9.setCaption(QStringLiteral("000001"));
            window.Label5.setCaption(sixDigits(n));
        }
    } else {
        // Criteria set while the whole-list switch lists the record window newest first.
        VScroll3.setEnabled(true);
        window.Label4.setCaption(window.MSHFlexGrid2.TextMatrix(C, QslCol::CARDNO));
        window.Label6.setCaption(QStringLiteral("再検 OK"));
        list.setTextMatrix(0, 0, M.sMODE2);
        window.Label9.setCaption(QStringLiteral("000001"));
        window.Label5.setCaption(sixDigits(n));
    }
    list.setRows(n + 1);
    list.setRow(n);
    searchCommonEnding();
}

// The range labels name the first and the last record listed: the year filter may pass over
// the older records of the range, and then the range is not what the list shows.
void Form10::showListedRecords(Form8& window, int n)
{
    const ui::FlexGrid& list = window.MSHFlexGrid1;
    const auto recordOf = [&](int row) { return plat::text::CInt(plat::text::Val(Trim(list.TextMatrix(row, QslCol::RECNO)))); };
    window.Label9.setCaption(n > 0 ? sixDigits(recordOf(1)) : QStringLiteral("000000"));
    window.Label5.setCaption(n > 0 ? sixDigits(recordOf(n)) : QStringLiteral("000000"));
}

void Form10::showColumnResult()
{
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    const int n = M.iLSTROWS;
    P.Unload(QStringLiteral("Form20"));
    list.setTextMatrix(0, 0, tag::ListNo);
    list.setFixedRows(1);
    list.setFixedCols(1);
    list.setFocusRect(ui::flexFocusNone);
    window.Label4.setBackColor(kPaleCyan);
    window.Label4.setCaption(sixDigits(M.iLSTTO));
    window.Label6.setCaption(QStringLiteral(" List No "));
    // Without a hit no first row is listed: both range labels say that nothing is shown.
    window.Label9.setCaption(n > 0 ? sixDigits(1) : sixDigits(0));
    window.Label5.setCaption(sixDigits(n));
    M.sCELL0 = list.TextMatrix(n, QslCol::DATE);
    Label8.setCaption(M.sCELL0);
    Label7.setCaption(QString::number(n));
    if (n == 0) {
        window.Label18.setCaption(QStringLiteral(" 記 録 無 "));
        Label8.setCaption(QStringLiteral("記 録 無"));
        list.setHeight(300);
        searchCommonEnding();
        return;
    }
    const QString call = Trim(Text1.Text());
    Frame3.setCaption(QStringLiteral(" 全検索結果 ") + (call != kUnused ? call : QString()));
    listmode::switchButton(Command1, false, QStringLiteral("Off"));
    Check1.setValue(ui::vbUnchecked);
    Show();
    Form20& box = P.form<Form20>();
    box.Text1.setBackColor(kBlue);
    box.Text1.setForeColor(kWhite);
    window.setHeading(kHeadColumn, kWhite);
    window.Label9.setCaption(QStringLiteral("000001"));
    window.Label5.setCaption(sixDigits(n));
    list.setRows(n + 1);
    list.setRow(n);
    searchCommonEnding();
}

// The record window listed newest first: its range, the paging buttons and the year filter's
// range from the year of record 1.
void Form10::showNewestFirstResult()
{
    Form8& window = P.form<Form8>();
    window.Label9.setCaption(sixDigits(M.iLSTROWS));
    window.Label5.setCaption(sixDigits(M.iLSTFROM));
    if (M.iRECCNT > 500) listmode::setPageBack(window, true);
    listmode::setPageForward(window, M.iRECCNT > 500);
    M.sQSLI[kHitRangeCaption] = window.Label9.Caption();
    M.sQSLI[kOldestYear] = plat::text::Left(Trim(window.MSHFlexGrid2.TextMatrix(1, QslCol::DATE)), 4);
    const QString today = plat::text::FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
    const int thisYear = plat::text::CInt(plat::text::Val(plat::text::Left(today, 4)));
    window.VScroll1.setMin(listmode::yearBarLow(M.sQSLI[kOldestYear], thisYear));
    window.VScroll1.setMax(thisYear);
    searchShortEnding();
}

void Form10::searchShortEnding()
{
    if (isShown(P, "Form15")) enableSerialRewrite(P);
    searchCommonEnding();
}

void Form10::searchCommonEnding()
{
    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    window.setEnabled(true);
    list.setRedraw(true);
    list.setEnabled(true);
    list.setRowHeight(0, 300);
    list.setFocusRect(ui::flexFocusNone);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    listmode::switchButton(Command11, true);
    listmode::switchButton(Command12, true);
    M.sQSLI[kHitRows] = plat::text::Str(M.iLSTROWS);
    window.Show();
}

}  // namespace plovane
