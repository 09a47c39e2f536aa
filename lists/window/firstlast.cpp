// "TOP" and "LAST" of the bar: the first and the last page of a large log, numbered by record.
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

// Below this count the whole page block is skipped.
constexpr int kPagingCount = 1000;  // smaller logs fit the newest window
// Label4's background on the first page until the fill; after it Label4 is set back to light grey.
constexpr ui::Color kCardLabel = 0xFFFFC0;
// Label6's background on the last page.
constexpr ui::Color kStatusLast = 0xC0FFFF;

// Puts both text criteria and the three criterion labels back to detail::kOff on white. The first
// page runs it twice: once in the shared part and once in its own branch.
void criteriaOff(Form10& bar)
{
    bar.Text1.setText(detail::kOff);
    bar.Text2.setText(detail::kOff);
    for (ui::Label* l : {&bar.Label9, &bar.Label10, &bar.Label11}) l->setCaption(detail::kOff);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bar.Text1, &bar.Text2, &bar.Label9, &bar.Label10, &bar.Label11})
        c->setBackColor(detail::kWhite);
}

}  // namespace

void Form10::Command11_Click() { firstOrLastPage(false); }

void Form10::Command12_Click() { firstOrLastPage(true); }

// TOP and LAST share one path. Example: with 5000 records and a scan size n of 500, TOP lists
// records 1 to 500 and LAST lists 4500 to 5000. A log under kPagingCount records changes only the
// mode, the focus and the shown windows.
void Form10::firstOrLastPage(bool last)
{
    Form8& list = P.form<Form8>();
    ui::FlexGrid& g = list.MSHFlexGrid1;
    // LAST keeps the moved columns where the user moved them; TOP drops the moves, and with them
    // the columns go back to their own places.
    if (!last) P.Beep();
    // The editor keeping its contact ends the step before busy is set, so nothing has to be
    // undone. TOP's beep has already sounded.
    if (!editorMayClose(P)) return;
    closeWindows(P, {"Form9", "Form14", "Form15", "Form20"});
    // Dropped before the page is listed, so that the page's own heading shows.
    if (!last) list.dropColumnMoves();
    setBusy(P, true);
    const int count = M.iRECCNT;
    if (count >= kPagingCount) {
        // LAST beeps only for a large log; TOP always beeps, before the editor check.
        if (last) P.Beep();
        M.sFINDCALL = QStringLiteral("XX");
        M.sQSLI[kSearchReset] = QStringLiteral("XX");
        criteriaOff(*this);
        list.Label2.setEnabled(false);
        Check2.setValue(ui::vbUnchecked);
        if (last) {
            switchButton(Command11, true);
            switchButton(Command12, true);
        }
        // Unticking this switch and Check2 above runs their handling, which puts the scan size
        // back in Text3. That is why the size is only read after both.
        list.Check1.setValue(ui::vbUnchecked);
        list.Check1.setCaption(QStringLiteral("▲"));
        if (last) list.VScroll1.setEnabled(false);
        setPageBack(list, last);
        setPageForward(list, !last, QStringLiteral("-▲"));

        // The unticked switches have put the scan size back; it is read only now.
        const int n = takeScanSize(M, Text3.Text());
        // The paged range is also kept as text in the settings: TOP keeps "1" to the stored list
        // size, LAST keeps count - n to count.
        M.sQSLSET[kF8From] = last ? Str(count - n) : QStringLiteral("1");
        M.sQSLSET[kF8To] = last ? Str(count) : M.sQSLSET[kListSize];

        M.sROWSP = Label18.Caption();
        // rowHeightOf falls back to the current row height when the letter gives none.
        M.iROWH = rowHeightOf(M.sROWSP, M.iROWH);
        list.setHeading(kPageHeading, detail::kBlack);
        const int rows = num(list.Label13.Caption());
        const bool a = M.sROWSP == u"A";
        // A factor of zero keeps the list height that is already there.
        if (const int factor = pageFactor(rows, a, last)) M.iLSTHGT = M.iROWH * factor;
        const Heights h = pageHeights(rows, a, M.iLSTHGT, M.sSCREEN, last);
        // When pageHeights marks nothing to set, the grid and the window keep their heights.
        if (h.set) {
            g.setHeight(h.grid);
            list.setHeight(h.window);
        }
        // Only the first page resets the row heights to the spacing letter's height.
        if (!last) setRowHeights(g, a ? kRowA : kRowB);
        // The bottom bar is placed 50 units up into the grid's lower edge, then kept whole on the
        // screen.
        list.Frame1.setTop(g.Top() + g.Height() - 50);
        keepBottomBarWhole(list);
        list.Frame1.setWidth(15000);

        if (last) {
            list.Command6.setEnabled(true);
            // The year is copied only when Label2's caption reads as a year.
            if (isYearCaption(list.Label2.Caption())) M.sQSLI[kF8Year] = list.Label2.Caption();
        } else {
            Check1.setValue(ui::vbUnchecked);
            VScroll3.setEnabled(true);
            criteriaOff(*this);
            setWidth(kBarWidth);
            list.Label4.setBackColor(kCardLabel);
            list.Label4.setEnabled(true);
            // On the first page the year filter, the whole-log switch and "↑表" are switched off.
            for (ui::Control* c : std::initializer_list<ui::Control*>{&list.Command6, &list.Label2, &list.VScroll1, &list.Check1})
                c->setEnabled(false);
        }
        g.setTextMatrix(0, 0, QStringLiteral("RecdNo"));

        M.iLSTFROM = last ? count - n : 1;
        M.iLSTTO = last ? count : n;
        // The copy table is sized for the whole log before it is filled with the page's rows
        // alongside the list.
        ui::FlexGrid& copy = list.MSHFlexGrid3;
        copy.setCols(kQslRowCells);
        copy.setRows(logTableRows(count));
        fillList(P, g, copy, M.iLSTFROM, M.iLSTTO, RowForm::Page);

        list.Label6.setCaption(QStringLiteral(" Recd No "));
        list.Label6.setVisible(true);
        list.Command2.setEnabled(true);
        list.Label9.setCaption(six(M.iLSTFROM));
        list.Label5.setCaption(six(M.iLSTTO));
        if (last) {
            setWidth(kBarWidth);
            list.Label6.setBackColor(kStatusLast);
            // LAST selects the row whose index is held in M.iLSTROWS; TOP selects the first row.
            g.setRow(M.iLSTROWS);
        } else {
            list.Label4.setCaption(sixOf(M.sQSLI[kLastCard]));
            list.Label4.setBackColor(detail::kLightGrey);
            g.setRow(1);
        }
        selectionSettings(g);
    }
    // The mode is set for every log size, even when the page block was skipped. Only TOP clears
    // the picked record.
    if (!last) {
        M.sMODE = QStringLiteral("KU");
        M.sPKREC.clear();
    } else {
        M.sMODE = QStringLiteral("KD");
    }
    g.setEnabled(true);
    P.setFocus(g);
    list.Show();
    Show();
    setBusy(P, false);
}

}  // namespace plovane
