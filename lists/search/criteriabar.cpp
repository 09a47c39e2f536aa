// The criteria bar: the call and JCC boxes, the card toggle, the band and mode pickers and their
// headings. The bar only prepares the criteria; "再 検 索" runs the search.
#include "lists/search/common.h"
#include "store/fieldbox.h"
#include "store/qslrec.h"
#include "lists/search/sizing.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "editor/form15.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/modetags.h"
#include "store/items.h"

namespace plovane {

using namespace listsearch;
using plat::text::Trim;
using plat::text::UCase;

namespace {

// The JCC box takes city codes only: numbers above this.
constexpr int kLowestJcc = 100;

}  // namespace

void Form10::wireSearch()
{
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Frame1.onMouseMove = [this](int b, int s, double x, double y) { Frame1_MouseMove(b, s, x, y); };
    Frame2.onMouseMove = [this](int b, int s, double x, double y) { Frame2_MouseMove(b, s, x, y); };
    Label2.onMouseDown = [this](int b, int s, double x, double y) { Label2_MouseDown(b, s, x, y); };
    Text1.onMouseDown = [this](int b, int s, double x, double y) { Text1_MouseDown(b, s, x, y); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Label3.onClick = [this] { Label3_Click(); };
    Text2.onMouseDown = [this](int b, int s, double x, double y) { Text2_MouseDown(b, s, x, y); };
    Text2.onKeyPress = [this](int& k) { Text2_KeyPress(k); };
    // A call or JCC code typed in full-width finds what its half-width text finds.
    plovane::foldTypedWidth(Text1);
    plovane::foldTypedWidth(Text2);
    Label4.onClick = [this] { Label4_Click(); };
    Label9.onMouseDown = [this](int b, int s, double x, double y) { Label9_MouseDown(b, s, x, y); };
    Label5.onClick = [this] { Label5_Click(); };
    Label10.onClick = [this] { Label10_Click(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    Label6.onClick = [this] { Label6_Click(); };
    Label11.onClick = [this] { Label11_Click(); };
    VScroll2.onChange = [this] { VScroll2_Change(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Check1.onClick = [this] {
        Check1_Click();
        keepNoticeTrue(P);
    };
    Check2.onClick = [this] { Check2_Click(); };
    // A standing please-wait notice follows every road that changes a criterion.
    for (ui::TextBox* box : {&Text1, &Text2}) box->onChange = [this] { keepNoticeTrue(P); };
    for (ui::Label* value : {&Label9, &Label10, &Label11}) value->onChange = [this] { keepNoticeTrue(P); };
}

// While the call-sign prompt is open the bar takes nothing; the prompt enables it again.
void Form10::Form_MouseMove(int, int, double, double)
{
    if (isShown(P, "Form6")) setEnabled(false);
}

// An emptied box shows "X" again as the mouse crosses the criteria.
void Form10::Frame1_MouseMove(int, int, double, double)
{
    if (Check1.Value() == ui::vbChecked) return;
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    if (M.sKEYCALL.isEmpty()) M.sKEYCALL = kUnused;
    Text1.setText(M.sKEYCALL);
    M.sKEYJCC = Trim(Text2.Text());
    if (M.sKEYJCC.isEmpty()) M.sKEYJCC = kUnused;
    Text2.setText(M.sKEYJCC);
}

void Form10::Frame2_MouseMove(int, int, double, double)
{
    Form8& window = P.form<Form8>();
    window.Command2.setEnabled(true);
    window.Command6.setEnabled(true);
}

void Form10::showListTitle()
{
    Form8& window = P.form<Form8>();
    window.Label1.setVisible(true);
    window.Command2.setEnabled(true);
}

void Form10::clearRangeLabels()
{
    Form8& window = P.form<Form8>();
    window.Label5.setCaption(QStringLiteral("0"));
    window.Label9.setCaption(QStringLiteral("0"));
}

// The call heading starts a new call: the call-sign prompt now hands its call to this box.
void Form10::Label2_MouseDown(int, int, double, double)
{
    P.Beep();
    P.Unload(QStringLiteral("Form9"));
    showListTitle();
    Form8& window = P.form<Form8>();
    window.Command7.setEnabled(false);
    window.Command9.setEnabled(false);
    Text1.setText(QString());
    Text1.setBackColor(kWhite);
    Command6.SetFocus();
    P.form<Form15>().Command3.setEnabled(true);
    Text1.SetFocus();
    M.sMODE = tag::F10;
}

void Form10::Text1_MouseDown(int, int, double, double)
{
    if (!listmode::editorMayClose(P)) return;
    P.Beep();
    P.Unload(QStringLiteral("Form15"));
    setWidth(kBarWidth);
    Text1.setText(QString());
    clearRangeLabels();
    P.form<Form8>().Label6.setCaption(QStringLiteral("検 索"));
    P.form<Form8>().Command2.setEnabled(true);
    M.sMODE = tag::F10;
}

void Form10::Text1_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    M.sSRCHST = QStringLiteral("NN");
    Text1.setBackColor(kPaleCyan);
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    if (M.sKEYCALL.isEmpty()) {
        M.sKEYCALL = kUnused;
        Text1.setText(kUnused);
    } else {
        Text1.setText(M.sKEYCALL);
        Text3.setEnabled(false);
    }
    copyCriteriaFromBar();
    M.sMODE2 = tag::ListNo;
    M.sMODE = tag::F0;
    Command6.SetFocus();
}

// The call written back in capitals, the other four as the controls hold them.
void Form10::copyCriteriaFromBar()
{
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    Text1.setText(M.sKEYCALL);
    M.sKEYJCC = Text2.Text();
    M.sKEYCARD = Label9.Caption();
    M.sKEYMHZ = Label10.Caption();
    M.sKEYMODE = Label11.Caption();
}

void Form10::Label3_Click()
{
    P.Unload(QStringLiteral("Form9"));
    P.form<Form8>().Label1.setVisible(true);
    Text2.setText(kUnused);
    P.form<Form8>().Command2.setEnabled(true);
    Command6.SetFocus();
}

void Form10::Text2_MouseDown(int, int, double, double)
{
    if (!listmode::editorMayClose(P)) return;
    P.Unload(QStringLiteral("Form9"));
    P.Unload(QStringLiteral("Form15"));
    clearRangeLabels();
    P.form<Form8>().Label6.setCaption(QStringLiteral("検 索"));
    P.form<Form8>().Command2.setEnabled(true);
    setWidth(8200);
    Text2.setText(QString());
    Text2.SetFocus();
}

// A JCC code is a number above 100; anything else empties the box and keeps the focus there.
void Form10::Text2_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    M.sSRCHST = QStringLiteral("NN");
    P.form<Form8>().Check1.setEnabled(false);
    setWidth(kBarWidth);
    M.sKEYJCC = Text2.Text();
    if (M.sKEYJCC.isEmpty()) {
        M.sKEYJCC = kUnused;
        Text2.setText(kUnused);
        P.form<Form8>().Command2.setEnabled(true);
        Text2.setBackColor(kWhite);
    } else {
        Text2.setBackColor(kPaleCyan);
    }
    if (plat::text::Val(M.sKEYJCC) <= kLowestJcc) {
        Text2.setText(QString());
        Text2.SetFocus();
        return;
    }
    Text2.setText(M.sKEYJCC);
    copyCriteriaFromBar();
    M.sMODE2 = tag::ListNo;
    Command6.SetFocus();
}

// The card heading leaves the criterion as it is.
void Form10::Label4_Click()
{
    P.Unload(QStringLiteral("Form9"));
    showListTitle();
}

// The card criterion toggles between "X" and "↓"; the please-wait notice shows at once.
void Form10::Label9_MouseDown(int, int, double, double)
{
    if (!listmode::editorMayClose(P)) return;
    unloadIfShown(P, "Form9");
    unloadIfShown(P, "Form15");
    Form8& window = P.form<Form8>();
    window.Check1.setEnabled(false);
    window.Command2.setEnabled(true);
    window.Label6.setCaption(QStringLiteral("検 索"));
    P.Beep();
    setWidth(kBarWidth);
    M.sSRCHST = QStringLiteral("NN");
    if (Label9.Caption() == kUnused) {
        Label9.setCaption(QStringLiteral("↓"));
        Label9.setBackColor(kPaleCyan);
    } else {
        Label9.setCaption(kUnused);
        Label9.setBackColor(kWhite);
    }
    clearRangeLabels();
    window.Label1.setVisible(true);
    window.Show();
    Show();
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    Text1.setText(M.sKEYCALL);
    M.sKEYJCC = Text2.Text();
    M.sKEYCARD = Trim(Label9.Caption());
    M.sKEYMHZ = Trim(Label10.Caption());
    M.sKEYMODE = Trim(Label11.Caption());
    M.sMODE2 = tag::ListNo;
    int top = plat::text::CInt(plat::text::Val(M.sQSLI[kListPos1]));
    int left = plat::text::CInt(plat::text::Val(M.sQSLI[kListPos2]));
    ABCFF138(top, left);
    Command6.SetFocus();
}

void Form10::Label5_Click()
{
    P.Unload(QStringLiteral("Form9"));
    P.form<Form8>().Label1.setVisible(true);
    Label10.setCaption(kUnused);
    P.form<Form8>().Command2.setEnabled(true);
}

// Both pickers back to their first items (their change runs when they move), both criteria off.
void Form10::Label10_Click()
{
    unloadIfShown(P, "Form9");
    clearRangeLabels();
    P.form<Form8>().Label1.setVisible(true);
    setWidth(kBarWidth);
    VScroll1.setValue(kBandFirst);
    VScroll2.setValue(kModeFirst);
    Label10.setBackColor(kWhite);
    Label10.setCaption(kUnused);
    Label11.setCaption(kUnused);
    if (ui::Form* notice = P.loadedForm(QStringLiteral("Form13"))) notice->Hide();
}

// A band pick presets the mode that band is mostly worked in.
void Form10::VScroll1_Change()
{
    P.Beep();
    P.Unload(QStringLiteral("Form9"));
    P.Unload(QStringLiteral("Form14"));
    M.sSRCHST = QStringLiteral("NN");
    Command8.setBackColor(kPink);
    Label10.setBackColor(kPaleCyan);
    Label11.setBackColor(kPaleCyan);
    // An item is picked as the records store it (an older settings file may hold longer ones).
    QString band = storedForm(M.sQSLI[size_t(VScroll1.Value())], &QslRec::MHZ);
    if (band.isEmpty()) {
        VScroll1.setValue(kBandFirst);
        band = storedForm(M.sQSLI[kBandFirst], &QslRec::MHZ);
    }
    Label10.setCaption(band);
    Label11.setCaption(plat::text::Val(band) >= 28 ? QStringLiteral("FM") : QStringLiteral("SSB"));
    Form8& window = P.form<Form8>();
    if (window.MSHFlexGrid1.Height() > 300) {
        setWidth(kBarWidth);
        Show();
        M.sMODE2 = tag::ListNo;
        sizeListForPick();
        copyCriteriaForPick();
    }
    clearRangeLabels();
    window.Label1.setVisible(true);
    window.Label6.setCaption(QStringLiteral(" 検 索 "));
    window.Label6.setForeColor(kRed);
    window.Command7.setEnabled(false);
    window.Command9.setEnabled(false);
    Command6.SetFocus();
}

void Form10::Label6_Click()
{
    P.Unload(QStringLiteral("Form9"));
    P.form<Form8>().Label1.setVisible(true);
    Label11.setCaption(kUnused);
    P.form<Form8>().Command2.setEnabled(true);
}

void Form10::Label11_Click()
{
    unloadIfShown(P, "Form9");
    unloadIfShown(P, "Form13");
    clearRangeLabels();
    P.form<Form8>().Label1.setVisible(true);
    Label11.setBackColor(kWhite);
    Label11.setCaption(kUnused);
    setWidth(kBarWidth);
}

void Form10::VScroll2_Change()
{
    P.Beep();
    P.Unload(QStringLiteral("Form9"));
    P.Unload(QStringLiteral("Form14"));
    M.sSRCHST = QStringLiteral("NN");
    Command8.setBackColor(kPink);
    setWidth(kBarWidth);
    Label11.setBackColor(kPaleCyan);
    Show();
    if (storedForm(M.sQSLI[size_t(VScroll2.Value())], &QslRec::MODE).isEmpty()) VScroll2.setValue(kModeFirst);
    Label11.setCaption(storedForm(M.sQSLI[size_t(VScroll2.Value())], &QslRec::MODE));
    Form8& window = P.form<Form8>();
    if (window.MSHFlexGrid1.Height() > 300) {
        if (Visible()) window.setTop(Height());
        M.sMODE2 = tag::ListNo;
        sizeListForPick();
        copyCriteriaForPick();
    }
    window.Command7.setEnabled(false);
    window.Command9.setEnabled(false);
    window.Label5.setCaption(QStringLiteral("0"));
    window.Label6.setCaption(QStringLiteral("検 索"));
    window.Label6.setForeColor(kRed);
    window.Label9.setCaption(QStringLiteral("???"));
}

// A pick sizes the list for the rows a page; with spacing "B" every row is 300 twips high.
void Form10::sizeListForPick()
{
    Form8& window = P.form<Form8>();
    sizeListForRowsPerPage(P, 50);
    if (Label18.Caption() != u"A") setRowHeights(window.MSHFlexGrid1, 300);
    window.Frame1.setWidth(15000);
}

void Form10::copyCriteriaForPick()
{
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    M.sKEYJCC = Trim(Text2.Text());
    M.sKEYCARD = Label9.Caption();
    M.sKEYMHZ = Trim(Label10.Caption());
    M.sKEYMODE = Trim(Label11.Caption());
}

}  // namespace plovane
