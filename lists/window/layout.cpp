// The list window docking under the bar, the focus moves over it, and "QSL検索", which hides
// the bar or shows it again with the list sized for twenty rows.
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbstring.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr int kSmallScreenLeft = -140;
constexpr int kBorderTwips = 15;  // the window's one-pixel border

}  // namespace

namespace listmode {

void switchButton(ui::CommandButton& b, bool on, const QString& offCaption)
{
    struct Own {
        const char* form;
        const char* button;
        const char* caption;
    };
    static const Own kOwn[] = {{"Form10", "Command1", "全List"}, {"Form10", "Command11", "TOP"},
                               {"Form10", "Command12", "LAST"},  {"Form8", "Command3", "TOP/修正"},
                               {"Form8", "Command7", "▲-"},      {"Form8", "Command9", "+▼"}};
    b.setEnabled(on);
    if (!on) {
        if (!offCaption.isEmpty()) b.setCaption(offCaption);
        return;
    }
    for (const Own& o : kOwn)
        if (b.form().name() == QLatin1String(o.form) && b.name() == QLatin1String(o.button))
            return b.setCaption(QString::fromUtf8(o.caption));
}

void setPageBack(Form8& list, bool on) { switchButton(list.Command7, on); }

void setPageForward(Form8& list, bool on, const QString& offCaption) { switchButton(list.Command9, on, offCaption); }

void keepBottomBarWhole(Form8& list)
{
    const int needed = list.Frame1.Top() + list.Frame1.Height() + 2 * kBorderTwips;
    if (list.Height() < needed) list.setHeight(needed);
}

}  // namespace listmode

// After a drag by "M" the bar is hidden; the first move over the window brings it back above.
void Form8::Form_MouseMove(int, int, double, double)
{
    if (Top() <= 0 || Top() == num(M.sQSLI[kWindowTop])) return;
    Show();
    MSHFlexGrid1.setEnabled(true);
    if (P.setFocus(MSHFlexGrid1)) closeWindows(P, {"Form16"});
    if (isShown(P, "Form6")) {
        if (ui::Control* box = P.form(QStringLiteral("Form6")).control(QStringLiteral("Text1"))) P.setFocus(*box);
        return;
    }
    if (isShown(P, "Form10")) return;
    dockUnderBar();
}

void Form8::dockUnderBar()
{
    Form10& bar = P.form<Form10>();
    if (!atLeast(M.sSCREEN, "1024 X 768") || M.sSCREEN == u"1024 X 768") {
        if (Left() < 0) {
            bar.Move(kSmallScreenLeft, 0);
            bar.Show();
            Move(kSmallScreenLeft, bar.Height() - 10);
        }
        return;
    }
    if (Left() < 0) {
        bar.Move(0, 0);
        bar.Show();
        Move(0, bar.Height() - 10);
    }
    if (Left() > 0) {
        bar.Move(Left(), 0);
        bar.Show();
        Move(bar.Left(), bar.Height());
    }
}

void Form8::Frame1_MouseMove(int, int, double, double)
{
    MSHFlexGrid1.setEnabled(true);
    P.setFocus(MSHFlexGrid1);
}

void Form8::MSHFlexGrid1_MouseMove(int, int, double, double)
{
    Command11.setEnabled(true);
    if (M.sSCREEN == u"1024 X 768") Move(kSmallScreenLeft, P.form<Form10>().Height() - 10);
}

// "QSL検索": only the normal list of a log of 500 records or more toggles the bar.
void Form8::Command1_Click()
{
    P.Beep();
    if (!editorMayClose(P)) return;
    closeWindows(P, {"Form9", "Form13", "Form15", "Form21"});
    ui::FlexGrid& g = MSHFlexGrid1;
    if (g.BackColorFixed() == kNormalHeading && M.iRECCNT > 499) {
        setBusy(P, true);
        const int first = num(Label9.Caption());
        const int last = num(Label5.Caption());
        Form10& bar = P.form<Form10>();
        M.sROWSP = Trim(bar.Label18.Caption());
        if (bar.Visible()) {
            M.sQSLI[kRowSpacing] = M.sROWSP;
            bar.Hide();
            Move(num(M.sQSLI[kWindowLeft]), 0);
        } else {
            showBarForTwentyRows();
            Label9.setCaption(six(first));
            Label5.setCaption(six(last));
            Show();
            bar.Show();
        }
    } else if (ui::Form* bar = P.loadedForm(QString::fromUtf8(Form10::kName)); bar && !bar->Visible()) {
        // The bar hidden by the drag of "M" comes back as it was left: this list does not take
        // the bar away and back, and without it a list with "TOP/修正" off (the marked records)
        // would leave the user no way on and no way out.
        bar->Show();
        if (Top() == 0) setTop(bar->Height());
    }
    selectionSettings(g);
    Show();
    P.setFocus(g);
    setBusy(P, false);
}

void Form8::showBarForTwentyRows()
{
    Form10& bar = P.form<Form10>();
    ui::FlexGrid& g = MSHFlexGrid1;
    bar.Move(num(M.sQSLI[kWindowLeft]), 0);
    bar.Show();
    Label13.setCaption(QStringLiteral("20"));
    M.sROWSP = M.sQSLI[kRowSpacing];
    M.iLSTTO = 20;
    // A spacing item that holds no letter (the card print position shares it) lists rows of "A".
    const bool a = M.sROWSP != u"B";
    const int h = a ? kRowA : kRowB;
    M.iLSTHGT = h * 22;
    g.setHeight(a ? M.iLSTHGT - 40 : M.iLSTHGT + 10);
    for (int r = 1; r < g.Rows(); ++r) g.setRowHeight(r, h);
    setHeight(a ? M.iLSTHGT + 930 : M.iLSTHGT + 1010);
    Frame1.setTop(g.Top() + g.Height() - 50);
    keepBottomBarWhole(*this);
    g.setVisible(true);
    g.setRedraw(true);
    Move(bar.Left(), bar.Height());
    bar.VScroll1.setMin(kBandFirst);
    bar.VScroll1.setMax(kBandFirst + 9);
    bar.VScroll1.setValue(kBandFirst);
    bar.VScroll2.setEnabled(true);
    bar.VScroll2.setMin(kModeFirst);
    bar.VScroll2.setMax(kModeFirst + 9);
    bar.VScroll2.setValue(kModeFirst);
    bar.VScroll3.setMin(M.iRECCNT / 2);
    bar.VScroll3.setMax(kDefaultWindow);
    bar.VScroll3.setValue(kDefaultWindow);
    bar.Text3.setText(QString::number(kDefaultWindow));
    bar.Text1.setText(detail::kOff);
    bar.Text2.setText(detail::kOff);
    for (ui::Label* l : {&bar.Label9, &bar.Label10, &bar.Label11}) l->setCaption(detail::kOff);
    M.sSRCHST = QStringLiteral("XXXXX");
    Picture1.setVisible(true);
}

}  // namespace plovane
