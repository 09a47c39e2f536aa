// "全List": every record without the delete mark, by record number; and the all-data switch,
// which widens the search to the whole log and offers the year filter.
#include "platform/ui/hourglass.h"
#include "lists/search/common.h"
#include "lists/search/sizing.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace listsearch;
using plat::text::Trim;

namespace {

int currentYear(Plovane& P)
{
    const QString today = plat::text::FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
    return plat::text::CInt(plat::text::Val(plat::text::Left(today, 4)));
}

}  // namespace

void Form10::Command1_Click()
{
    if (!listmode::editorMayClose(P)) return;
    P.Beep();
    M.sMODE = tag::GR;
    // The please-wait notice goes too: the whole list is no search of the criteria it names.
    for (const char* name : {"Form9", "Form13", "Form14", "Form15", "Form20"}) P.Unload(QString::fromLatin1(name));
    ui::Hourglass busy(P);
    setWidth(kBarWidth);
    Check1.setValue(ui::vbUnchecked);

    M.sSRCHST = QStringLiteral("XXXXX");
    Text1.setText(kUnused);
    Text2.setText(kUnused);
    for (ui::Label* l : {&Label9, &Label10, &Label11}) l->setCaption(kUnused);
    Check1.setBackColor(kBlue);
    Check2.setEnabled(true);
    Check2.setValue(ui::vbChecked);
    listmode::switchButton(Command1, true);
    Text3.setText(plat::text::Str(M.iRECCNT));

    Form8& window = P.form<Form8>();
    ui::FlexGrid& list = window.MSHFlexGrid1;
    window.Option2.setEnabled(false);
    window.Label2.setCaption(QString::number(kBlue));
    window.Label2.setForeColor(kBlue);
    window.VScroll1.setEnabled(true);
    keepCriteria(M, {kUnused, kUnused, kUnused, kUnused, kUnused});

    window.setHeading(kHeadWhole, kBlack);
    const int rowHeight = sizeListForRowsPerPage(P, 52);
    window.Label13.setCaption(QString::number(M.iLSTTO));
    window.Frame1.setWidth(15000);
    window.setTop(Height());
    window.setLeft(Left());
    listmode::switchButton(window.Command7, false);
    listmode::switchButton(window.Command9, false);
    if (listmode::isYearCaption(window.Label2.Caption())) M.sQSLI[kF8Year] = M.sQSLI[kF8YearCopy] = window.Label2.Caption();
    window.Label4.setBackColor(kWhite);
    M.iWKD = 0;

    const ui::FlexGrid& copy = window.MSHFlexGrid3;
    std::vector<int> unmarked;
    for (int n = 1; n <= M.iRECCNT; ++n)
        if (!Trim(copy.cell(n, QslCol::NAME)).startsWith(kDeleteMark)) unmarked.push_back(n);
    // The work row keeps the last row looked at.
    if (M.iRECCNT > 0)
        for (int c = 0; c < kQslRowCells; ++c) M.sREC[size_t(c)] = copy.cell(M.iRECCNT, c);
    fillList(window, copy, unmarked, RowStyle::Listing, {.byRecord = true});
    setRowHeights(list, rowHeight);
    const int count = int(unmarked.size());
    list.setTextMatrix(0, 0, tag::RecdNo);
    window.Check1.setEnabled(false);

    window.Label15.setForeColor(kGreen);
    window.showMarkedRecords();
    window.Label4.setCaption(plat::text::Format(M.sQSLI[kLastCard], QStringLiteral("00000#")));
    // The range labels name the first and the last record listed, as after every other search:
    // a marked record passed over is not counted into them.
    showListedRecords(window, count);
    window.Label6.setCaption(tag::RecdNo);
    window.Label6.setVisible(true);
    window.Command2.setEnabled(true);
    window.Command6.setEnabled(true);
    M.iLSTROWS = count;

    list.setRow(count);
    list.setRedraw(true);
    list.setRowHeight(0, 300);
    list.setFocusRect(ui::flexFocusNone);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    list.SetFocus();
    window.Show();
    M.sMODE = tag::GR;
}

void Form10::Check2_Click()
{
    Form8& window = P.form<Form8>();
    window.Label9.setCaption(QStringLiteral("000000"));
    window.Label5.setCaption(QStringLiteral("000000"));
    if (Check2.Value() == ui::vbChecked) {
        Text3.setText(QString::number(M.iRECCNT));
        VScroll3.setEnabled(false);
        listmode::switchButton(Command11, true);
        listmode::switchButton(Command12, true);
        window.Command10.setEnabled(false);
        window.Option2.setEnabled(true);
        window.VScroll1.setEnabled(true);
        window.VScroll1.setMin(listmode::yearBarLow(M.sQSLI[kOldestYear], currentYear(P)));
        window.VScroll1.setMax(currentYear(P));
        window.Label2.setBackColor(kBlue);
        window.Label2.setForeColor(kWhite);
        // Shown in white again, the label reads as the first year listed: it shows the filter year,
        // not the colour number the whole list leaves in it as a plain box. A filter year no list
        // can start from ("8000", no filter) gives way to the year the picker stands at.
        if (!listmode::isYearCaption(window.Label2.Caption())) {
            const QString filter = Trim(M.sQSLI[kOldestYear]);
            const bool listable = listmode::isYearCaption(filter) && plat::text::Val(filter) <= currentYear(P);
            window.Label2.setCaption(listable ? filter : QString::number(window.VScroll1.Value()));
        }
    } else {
        window.Option2.setValue(false);
        window.Option2.setEnabled(false);
        VScroll3.setEnabled(true);
        window.Command10.setEnabled(true);
        showScanSize(500);
        Label17.setBackColor(kWhite);
        Command6.SetFocus();
    }
}

}  // namespace plovane
