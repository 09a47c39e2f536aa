// The list clicks of the cell-copy, single-column-search and text-search states: the clicked
// cell goes into the copy window, the single-column search box or the text-search window
// instead of opening its contact.
#include "editor/form11.h"
#include "editor/form15.h"
#include "lists/search/form14.h"
#include "lists/search/form20.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <algorithm>
#include <array>

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr ui::Color kCellCaptionBack = 0xFFFFC0;  // RGB(192,255,255)
constexpr ui::Color kNoSearchBack = 0x8080FF;     // RGB(255,128,128)
constexpr int kLastCopiedColumn = 18;

// Where the single-column search box stands under the column drawn at a place, from the list
// window's left edge; columns after 18 have no box.
constexpr std::array<int, 19> kColumnBoxOffset = {11020, 0,    100,  1400, 2300, 3100, 3700, 4150, 4800, 5200,
                                                  5700,  5960, 6400, 7300, 8100, 9400, 9700, 11020, 11020};
// Where the text-search window stands under the places 1 to 18; other places leave it where it is.
constexpr std::array<int, 19> kTextSearchOffset = {-1,   0,    400,  1100, 2000, 3000, 3500, 3940,  4550, 5000,
                                                   5500, 5800, 6200, 7200, 8000, 9300, 9780, 11100, 11800};

void selectCell(ui::FlexGrid& g, int row, int col) {
    g.setRow(row);
    g.setCol(col);
    g.setRowSel(row);
    g.setColSel(col);
}

bool ticked(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

}  // namespace

void Form8::copyEnd() {
    MSHFlexGrid1.setFixedRows(1);
    MSHFlexGrid1.setFixedCols(1);
    MSHFlexGrid1.setFocusRect(ui::flexFocusNone);
    plainEnd();
}

// The copy switch of the editor is on: the clicked cell, or the clicked row's columns 6 to 18,
// go into the copy window; the contact is not opened.
void Form8::cellCopyClick() {
    ui::FlexGrid& g = MSHFlexGrid1;
    Form11& copy = P.form<Form11>();
    M.iMROW = g.MouseRow();
    M.iMCOL = g.MouseCol();
    // Only a row that shows a contact holds values: the heading row holds the columns' captions.
    const bool contactRow = recordOfRow(M.iMROW) > 0;
    if (copy.Option1.Value()) {
        if (!contactRow) return plainEnd();
        selectCell(g, M.iMROW, M.iMCOL);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setHighLight(ui::flexHighlightAlways);
        g.setFocusRect(ui::flexFocusLight);
        M.sCELLRC = g.TextMatrix(M.iMROW, M.iMCOL);
        M.sPKREC = g.TextMatrix(M.iMROW, QslCol::RECNO);
        // The box of the column the clicked cell belongs to, wherever the column stands.
        if (M.iMCOL < Form11::kFirstColumn) return plainEnd();
        if (M.iMCOL <= kLastCopiedColumn) copy.boxes()[size_t(M.iMCOL - Form11::kFirstColumn)]->setText(M.sCELLRC);
        return copyEnd();
    }
    g.setSelectionMode(ui::flexSelectionByRow);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setHighLight(ui::flexHighlightWithFocus);
    g.setFocusRect(ui::flexFocusLight);
    if (!P.form<Form15>().Visible()) return singleColumnSearchClick();
    if (contactRow)
        for (int k = 0; k < Form11::kBoxes; ++k)
            copy.boxes()[size_t(k)]->setText(g.TextMatrix(M.iMROW, Form11::kFirstColumn + k));
    copyEnd();
}

// The single-column search is on: the clicked cell's text and column start the search box.
void Form8::singleColumnSearchClick() {
    ui::FlexGrid& g = MSHFlexGrid1;
    if (g.BackColorFixed() == kNormalHeading && M.iMROW == 0 && M.iMCOL == 1) return editorCaptionEnd();
    Label4.setCaption(M.sCELL3);
    Label4.setForeColor(detail::kBlue);
    Label4.setBackColor(kCellCaptionBack);
    Form10& bar = P.form<Form10>();
    if (!ticked(bar.Check1)) {
        if (Label4.Caption() != u"OK") return textSearchClick();
        g.setHeight(300);
        g.setForeColorFixed(detail::kBlack);
        return editorCaptionEnd();
    }
    if (M.iMROW == 0) return editorCaptionEnd();
    P.Unload(QString::fromUtf8(Form15::kName));
    M.iMROW = g.MouseRow();
    M.iMCOL = g.MouseCol();
    selectCell(g, M.iMROW, M.iMCOL);
    g.setFocusRect(ui::flexFocusNone);
    g.setHighLight(ui::flexHighlightAlways);
    g.setSelectionMode(ui::flexSelectionByRow);
    M.sQSLI[kCopyRecord] = Str(M.iMROW);
    Label4.setCaption(Trim(M.sPKREC));
    Form20& box = P.form<Form20>();
    box.column = M.iMCOL;
    if (M.iMCOL < 0 || M.iMCOL >= int(kColumnBoxOffset.size())) {
        box.Text1.setBackColor(kNoSearchBack);
        box.Text1.setText(QStringLiteral("無 検 索"));
        return editorCaptionEnd();
    }
    const int place = std::clamp(g.placeOf(M.iMCOL), 0, int(kColumnBoxOffset.size()) - 1);
    box.setLeft(Left() + kColumnBoxOffset[size_t(place)]);
    box.Text1.setBackColor(detail::kWhite);
    box.Text1.setText(QString());
    M.sQSLI[kFirstRecordYear] = Str(box.Left());
    box.Text1.setBackColor(kCellCaptionBack);
    box.Text1.setForeColor(detail::kBlue);
    box.Text1.setText(Trim(M.sCELLRC));
    box.Show();
    editorCaptionEnd();
}

// The text search in the shown list is on: the clicked cell's text goes into its window; with
// the window closed, a heading moves its column and a row opens its contact.
void Form8::textSearchClick() {
    ui::FlexGrid& g = MSHFlexGrid1;
    if (isShown(P, "Form14")) {
        M.iMROW = g.MouseRow();
        M.iMCOL = g.MouseCol();
        selectCell(g, M.iMROW, M.iMCOL);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setHighLight(ui::flexHighlightAlways);
        g.setFocusRect(ui::flexFocusNone);
        closeWindows(P, {"Form13", "Form15"});
        Form14& search = P.form<Form14>();
        const int place = g.placeOf(M.iMCOL);
        if (place >= 1 && place < int(kTextSearchOffset.size())) search.setLeft(Left() + kTextSearchOffset[size_t(place)]);
        search.List1.Clear();
        search.Text1.setText(Trim(M.sCELLRC));
        search.Label1.setForeColor(detail::kBlue);
        search.Label1.setCaption(QStringLiteral("------"));
        search.Label2.setCaption(QStringLiteral(" # # #"));
        search.Label8.setCaption(QStringLiteral(" # # #"));
        Form10& bar = P.form<Form10>();
        for (ui::CommandButton* b : {&bar.Command1, &bar.Command3, &bar.Command6, &bar.Command7, &bar.Command8}) switchButton(*b, true);
        return editorCaptionEnd();
    }
    if (M.iMROW == 0 && M.iMCOL >= 1) {
        if (isShown(P, "Form15")) {
            Form15& editor = P.form<Form15>();
            editor.Command1.setEnabled(false);
            editor.Command3.setEnabled(false);
        }
        g.setHighLight(ui::flexHighlightNever);
        g.setFocusRect(ui::flexFocusNone);
        closeWindows(P, {"Form15"});
        setHeading(kMovedHeading, detail::kWhite);
        return headerClick();
    }
    // Both numberings hand over the record number of column 21: the call cell of a list of
    // hits is no record number, and the card-number box is filled by the opening of the record.
    M.iRECNO = num(M.sPKREC);
    // With the columns moved nothing opens; the list keeps every listed row.
    if (g.TextMatrix(0, 0) == u"RecdNo" && g.BackColorFixed() == kMovedHeading) {
        g.setRows(M.iLSTROWS + 1);
        return editorCaptionEnd();
    }
    if (g.BackColorFixed() == kWholeListHeading) {
        if (num(Label13.Caption()) >= 30) return placementEnd();
        g.setFocusRect(ui::flexFocusHeavy);
        Form15& editor = P.form<Form15>();
        editor.Label1.setBackColor(detail::kWhite);
        // The editor opens the clicked contact unless it already holds it: a card number is
        // never put beside another contact's fields.
        if (editor.loaded.recno != M.iRECNO) fillEditor(M.iRECNO);
        else editor.Text3.setText(Format(M.sCELL3, QStringLiteral("00000#")));
        editor.Label3.setCaption(QStringLiteral("CardNo"));
        for (ui::Control* c : std::initializer_list<ui::Control*>{&editor.Option1, &editor.Option2, &editor.Command12, &editor.Command13})
            c->setEnabled(true);
        return editorCaptionEnd();
    }
    gatedOpen();
}

}  // namespace plovane
