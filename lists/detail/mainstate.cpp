// The main window's blocks of the detailed list's opening: side windows closed, settings re-read
// when the own call is missing, the card face, presets, flags and clock mode reset, the record
// navigation on the newest record, and the JCC picker placed beside the window.
#include "jcc/form4.h"
#include "store/jcclistload.h"
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/detail/opening.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"
#include "store/folders.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <algorithm>

namespace plovane::detail {

using namespace plat::text;

namespace {
constexpr char16_t kEraReiwa[] = u"令和";
constexpr char16_t kEraStart[] = u"2019-05-01";
}  // namespace

void Opening::prelude()
{
    for (const char* side : {"Form4", "Form5", "Form12", "Form15"}) unloadIfLoaded(P, side);
    if (f.Command24.Enabled()) f.Command24.setEnabled(false);
    iLEN = num(f.Label33.Caption());
    if (M.sOWNCALL.isEmpty()) rereadStationSettings();
    M.sFINDCALL = QStringLiteral("XX");
}

void Opening::rereadStationSettings()
{
    readSettingsFile(M.sAPPDIR + M.sOWNCALL + QString::fromUtf16(kStationIniBase), M.sQSLI, kStationItems);
    M.sQSLI[kBits] = M.sBITS;
    M.sTODAY = today(P);
    if (M.sTODAY >= QStringView(kEraStart)) M.sQSLSET[kEraSetting] = M.sQSLI[kEraName];
    f.Label49.setCaption(M.sVER);
    M.sVER = f.Label49.Caption();
    M.iRECCNT = recordNumberItem(M.sQSLI[kRecordCount]);
    M.sCOUNT = M.sQSLI[kRecordCount];
    takeOwnStationItems(M);
    rebuildStationFileNames(M);
    d.Label14.setCaption(Trim(M.sQSLI[kOldestYear]));
    M.sQSLI[kOldestYear] = d.Label14.Caption();
    d.Label14.setForeColor(kWhite);
    if (num(M.sQSLI[kF8Year]) < 2010) M.sQSLI[kF8Year] = QString::number(num(Left(M.sTODAY, 4)) - 3);
}

void Opening::navigationHeading()
{
    f.Check8.setEnabled(true);
    f.Text43.setText(sixDigits(count()));
    f.Label33.setCaption(Format(double(count()), QStringLiteral("000000#")));
    f.Label28.setCaption(QStringLiteral("T     Recod No     E"));
    f.Command11.setEnabled(true);
}

void Opening::panelSwitch()
{
    for (ui::Frame* panel : {&f.Frame2, &f.Frame3, &f.Frame7}) panel->setVisible(false);
    f.Frame1.setVisible(true);
    f.Frame4.setVisible(true);
    f.Picture2.setVisible(true);
    f.Command5.setEnabled(true);
}

void Opening::lookupWindow()
{
    Form4& picker = P.form<Form4>();
    picker.setTop(f.Top());
    picker.setWidth(2560);
    picker.setLeft(f.Left() + f.Width() + 10);
    picker.setHeight(6760);
    if (M.sJCCA[1].isEmpty() && loadJccListsOrTell(P)) fillJccBlockList(picker, M);
}

void Opening::writeStationFile()
{
    const QString path = stationFilePath(M);
    if (!path.isEmpty()) writeSettingsFileOf(path, M.sQSLI, kStationItems);
}

void Opening::settingsReread()
{
    if (M.sOWNCALL.isEmpty() && plat::fs::FileExists(M.sAPPDIR + QString::fromUtf16(kQslsetIni))) {
        readSettingsFile(M.sAPPDIR + QString::fromUtf16(kQslsetIni), M.sQSLSET, kQslsetItems);
        M.sOWNCALL = M.sQSLSET[kPrefix];
        rebuildStationFileNames(M);
        M.sVER = M.sQSLSET[kSetVersion];
        M.iRECCNT = recordNumberItem(M.sQSLSET[kRecordTotal]);
        const QString station = stationFilePath(M);
        if (!station.isEmpty()) readSettingsFile(station, M.sQSLI, kStationItems);
        if (today(P) >= QStringView(kEraStart))
            M.sQSLSET[kEraSetting] = M.sQSLI[kEraName] = QString::fromUtf16(kEraReiwa);
        M.sVER = M.sQSLI[kVersionText];
        takeOwnStationItems(M);
        M.iRECCNT = recordNumberItem(M.sQSLI[kRecordCount]);
        M.sCOUNT = Str(M.iRECCNT);
        for (int item = kCopyRecord; item <= kCopyListNo; ++item) M.sQSLI[item].clear();
    }
    M.sQSLI[kRecordCount] = Str(count());
    M.iRECCNT = recordNumberItem(M.sQSLI[kRecordCount]);
    writeStationFile();
}

void Opening::buttonAndClockState()
{
    M.sQSLI[kYearText] = Left(f.Command25.Caption(), 4);
    const bool few = count() <= 10;
    if (few) f.Command27.setEnabled(true);
    f.Command11.setEnabled(!few);
    f.Command28.setEnabled(!few);
    f.Timer5.setEnabled(false);
    f.Timer6.setEnabled(true);
    f.Picture2.setVisible(true);
    f.Show();
}

// A station's own call has 5 or 6 characters and begins with 7, J or 8.
bool Opening::ownCallCheck()
{
    const QString& call = M.sOWNCALL;
    const bool length = call.size() == 5 || call.size() == 6;
    if (!length || !(call.startsWith(u'7') || call.startsWith(u'J') || call.startsWith(u'8'))) return false;
    rebuildStationFileNames(M);
    return true;
}

bool Opening::tableTestSkipsList()
{
    if (mode(u"SETOK")) M.sMODE = QStringLiteral("F0");
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    if (!mode(u"F0") || !log.Visible()) return false;
    M.sCELL0 = log.TextMatrix(1, QslCol::CALL);
    M.sCELL1 = log.TextMatrix(1, QslCol::DATE);
    return M.sCELL0.isEmpty() && M.sCELL1.isEmpty();
}

void Opening::cardFaceReset()
{
    writeStationFile();
    if (count() >= 1)
        for (ui::CommandButton* b : {&f.Command11, &f.Command21, &f.Command22, &f.Command28}) b->setEnabled(true);
    for (ui::CheckBox* c : {&f.Check1, &f.Check5}) c->setValue(ui::vbChecked);
    f.Option2.setValue(false);
    f.Option3.setValue(true);
    f.setBackColor(kWhite);
    f.Frame3.setVisible(false);
    f.Frame7.setVisible(false);
    f.Frame4.setVisible(true);
    f.Frame1.setVisible(true);
    f.Timer5.setEnabled(false);
    f.Label44.setVisible(true);
    f.Label56.setVisible(true);
    f.Label58.setCaption(QStringLiteral("-------- QSL Rcod 選択 ---------"));
    // The power box keeps its text: the record shown next fills it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Text40, &f.Line3, &f.Line4}) c->setVisible(true);
    f.Label4.setCaption(Left(FormatDate(P.services().clock->Date(), QStringLiteral("yyyy/mm/dd")), 2) +
                        QStringLiteral(" - ") + QStringLiteral("DATE"));
    f.Line6.setVisible(true);
    f.nameToolRowButton();
    f.Line13.setVisible(true);
    clockMode();
    f.showOwnStationItems();
    f.Frame1.setVisible(true);
    f.Frame2.setVisible(false);
    f.Frame7.setVisible(false);
    f.Picture2.setVisible(true);
    f.Label41.setCaption(M.sVER);
    f.Text41.setVisible(true);
    f.Text43.setText(sixDigits(count()));
    f.Label33.setCaption(sixDigits(count()));
    f.Label57.setVisible(true);
    f.Label49.setCaption(M.sVER);
    f.Label70.setVisible(true);
    f.Label75.setCaption(M.sQSLI[kLogBegun]);
    f.Label95.setCaption(M.sQSLI[kVersionText]);
    presets();
    for (ui::CheckBox* c : {&f.Check2, &f.Check6}) c->setValue(ui::vbUnchecked);
}

// The time box keeps its text: the record shown next fills it in the chosen form.
void Opening::clockMode()
{
    const bool twelve = Trim(M.sQSLI[kClockMode]) == u"12";
    const QString heading = twelve ? QStringLiteral("12J") : QStringLiteral("24J");
    f.Check3.setCaption(heading);
    // The card may keep the record it shows (no second display follows): the zone boxes and the
    // heading name the zone of its time.
    f.showZoneOfTimeShown();
    (twelve ? f.Check14 : f.Check13).setValue(ui::vbChecked);
    (twelve ? f.Check13 : f.Check14).setValue(ui::vbUnchecked);
}

void Opening::presets()
{
    struct Row {
        int base;
        ui::TextBox& line;
        ui::VScrollBar& picker;
        ui::Label& index;
    };
    const Row rows[] = {{31, f.Text7, f.VScroll1, f.Label59}, {41, f.Text9, f.VScroll2, f.Label60},
                        {51, f.Text10, f.VScroll3, f.Label61}, {61, f.Text11, f.VScroll4, f.Label67}};
    // The postal view keeps the Rmks2 line for the own address, and its index label hidden: the
    // row's first preset waits in its picker for the card view.
    for (int row = 0; row < 4; ++row) rows[row].index.setVisible(f.presetLineHeld(row));
    for (int row = 0; row < 4; ++row) {
        const Row& r = rows[row];
        if (f.presetLineHeld(row)) r.line.setText(M.sQSLI[size_t(r.base)]);
        r.picker.setMin(r.base);
        r.picker.setMax(r.base + 8);
        r.picker.setValue(r.base);
        r.index.setCaption(Str(1));
    }
}

void Opening::navigationReset()
{
    f.Label65.setVisible(true);
    for (ui::Label* l : {&f.Label27, &f.Label33}) l->setCaption(sixDigits(count()));
    f.Text43.setText(sixDigits(count()));
    f.HScroll2.setEnabled(true);
    // The newest record, never the bar's value: on a log longer than the bar's 32767 positions
    // the value names another record than the card shows.
    M.iRECNO = count();
    // The browser reaches 32767 at most; its change shows the record of its value.
    const int last = std::clamp(count(), 1, 32767);
    const int before = f.HScroll2.Value();
    f.HScroll2.setMin(1);
    f.HScroll2.setMax(last);
    f.HScroll2.setValue(last);
    // A browser already standing there shows nothing: the card may still hold a record picked in
    // the list, which a save would write under the newest record's number, and the opening has
    // reset its flags and presets. The record is shown again whole.
    if (f.HScroll2.Value() == before || f.shown.recno != count()) {
        M.iRECNO = count();
        f.ABCGET(M.iRECNO, M.sOWNCALL);
    }
    f.Show();
    M.iCOL = M.iLSTROWS = 0;
}

}  // namespace plovane::detail
