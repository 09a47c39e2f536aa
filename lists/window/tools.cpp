// The list window's small controls: the year filter, "→"/"←" widening for the memo columns, the
// clock, the drag handle "M", the picture and "Mus", the outside mouse tool.
#include "store/outsideprograms.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <array>

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr int kWidenStep = 1500;
constexpr int kWidenEnd = 6000;
constexpr ui::Color kSunday = 0x8080FF;
constexpr ui::Color kSaturday = 0xFFFF80;
constexpr ui::Color kHandleHover = 0xC0C0FF;

const QString kDayNames[7] = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                              QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};

int currentYear(Plovane& P) { return num(Left(detail::today(P), 4)); }

}  // namespace

// A press on the year: the filter back to the year of the log's first record.
void Form8::Label2_MouseDown(int, int, double, double)
{
    Label2.setBackColor(detail::kBlue);
    Label2.setForeColor(detail::kWhite);
    if (!Option2.Enabled()) return;
    if (num(MSHFlexGrid3.TextMatrix(1, 0)) == 1)
        M.sQSLI[kOldestYear] = Left(Trim(MSHFlexGrid2.TextMatrix(1, QslCol::DATE)), 4);
    if (!M.sQSLI[kOldestYear].isEmpty()) {
        Label2.setCaption(Trim(M.sQSLI[kOldestYear]));
    } else {
        // The filter year the station file holds; only that item is taken from it. The other items
        // in memory are the program's own: a whole re-read would lose every setting changed in this
        // run and not yet written.
        std::array<QString, kStationItems + 1> stored;
        if (readSettingsFile(stationFilePath(M), stored, kStationItems)) M.sQSLI[kOldestYear] = stored[kOldestYear];
        M.sOWNCALL = M.sQSLI[kOwnCall];
        M.sQSLI[kPickMemo] = M.sPKREC;
    }
    VScroll1.setEnabled(true);
    VScroll1.setMin(yearBarLow(M.sQSLI[kOldestYear], currentYear(P)));
    VScroll1.setMax(currentYear(P));
    VScroll1.setValue(num(M.sQSLI[kOldestYear]));
    Label2.setCaption(Trim(M.sQSLI[kOldestYear]));
}

// The filter year from the picker; a year at the lower end lowers the range at the next change.
void Form8::VScroll1_Change()
{
    // With the year option off the picker names no filter year: the item keeps its year.
    QString year = M.sQSLI[kOldestYear];
    if (Option2.Enabled()) {
        P.form<Form10>().setWidth(kBarWidth);
        Label2.setEnabled(true);
        Label2.setBackColor(detail::kBlue);
        Label2.setForeColor(detail::kWhite);
        year = Str(VScroll1.Value());
        const int low = yearBarLow(M.sQSLI[kOldestYear], currentYear(P));
        if (num(year) >= low) {
            VScroll1.setMin(low);
            VScroll1.setMax(currentYear(P));
            VScroll1.setValue(num(year));
            Label2.setCaption(Trim(year));
        }
    }
    M.sQSLI[kOldestYear] = year;
    Show();
}

void Form8::Option2_Click()
{
    Option2.setValue(true);
    Label2.setVisible(true);
}

// "→": the window widens by 1500 twips a press, Memo1 and Memo2 with it; the fourth press
// returns to the base width.
void Form8::Command11_Click()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    g.setRedraw(false);
    g.setWidth(15280);
    M.iWKD = kBaseWidth;
    M.iWKE += kWidenStep;
    setWidth(M.iWKD);
    M.sROWSP = P.form<Form10>().Label18.Caption();
    M.iLSTTO = num(Label13.Caption());
    switch (M.iLSTTO) {
    case 10: case 20: case 30: case 40: M.iLSTHGT = M.iROWH * (M.iLSTTO + 2); break;
    case 50: M.iLSTHGT = M.iROWH * (M.sROWSP == u"A" ? 52 : 50); break;
    default: break;
    }
    setWidth(M.iWKD + M.iWKE);
    g.setLeft(200);
    g.setWidth(M.iWKD + M.iWKE - 460);
    g.setHeight(M.iLSTHGT);
    if (M.iWKE >= kWidenEnd) {
        M.iWKE = 0;
        M.iWKD = kBaseWidth;
        setWidth(M.iWKD + 220);
        g.setWidth(M.iWKD - 200);
        g.setColWidth(QslCol::MEMO1, 1580);
        g.setColWidth(QslCol::MEMO2, 1600);
        Command11.setCaption(QStringLiteral("→"));
        P.Beep();
    } else {
        g.setColWidth(QslCol::MEMO1, M.iWKE < 3500 ? M.iWKE + 1540 : M.iWKE - 1540);
        g.setColWidth(QslCol::MEMO2, 1560);
        if (M.iWKE >= 4500) {
            g.setColWidth(QslCol::MEMO2, M.iWKE + 110);
            Command11.setCaption(QStringLiteral("←"));
            P.Beep();
        }
    }
    g.setRedraw(true);
    P.setFocus(g);
    Show();
}

void Form8::Timer3_Timer()
{
    const double now = P.services().clock->Now();
    const int day = Weekday(now);
    Label8.setCaption(kDayNames[day - 1]);
    if (day == 1 || day == 7) {
        Label7.setBackColor(day == 1 ? kSunday : kSaturday);
        Label8.setBackColor(day == 1 ? kSunday : kSaturday);
    }
    Label7.setCaption(u' ' + FormatDate(now, QStringLiteral("ggg ee年mm月dd日 ")) + FormatDate(now, QStringLiteral("hh:mm:ss AM/PM ")));
}

// "M": the side windows and the bar go, and the window follows the mouse while the left button is held.
void Form8::Label3_MouseDown(int Button, int, double, double)
{
    // The drag hides the contact editor, which nothing shows again but the next contact loaded
    // over it: typing in it goes only after the user's Yes, and a No leaves the window where it is.
    if (!editorMayHide(P)) return;
    closeWindows(P, {"Form9"});
    hideWindows(P, {"Form4", "Form10", "Form13", "Form14", "Form15"});
    if (Button == ui::vbLeftButton) DragMove();
}

void Form8::Label3_MouseMove(int, int, double, double) { Label3.setBackColor(kHandleHover); }

void Form8::Picture1_Click()
{
    if (Picture1.Visible()) Picture1.setVisible(false);
}

void Form8::Command8_Click()
{
    P.Beep();
    if (startMouseTool(P)) return;
    setBusy(P, true);
    installMouseTool(P);
    setBusy(P, false);
    tellMouseToolUnavailable(P);
}

}  // namespace plovane
