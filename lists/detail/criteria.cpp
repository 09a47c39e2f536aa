// The criteria bar of the detailed list: the call and JCC boxes, the card toggle, the band, mode
// and year pickers, the headings that clear a criterion, the full reset "全 検 索" and the focus
// going back to "検索". The bar does not search; it prepares the criteria the search reads.
#include "lists/detail/common.h"
#include "store/fieldbox.h"
#include "store/qslrec.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"
#include "store/folders.h"
#include "store/settings.h"

namespace plovane {

using namespace plat::text;
using namespace detail;

namespace {

const QString kUndecided = QStringLiteral("検索数 ") + QStringLiteral("未定") + QStringLiteral(" 枚");

// The digits at the start of a typed JCC number (blanks before it skipped), leading zeros kept;
// empty when there are none or they read as zero.
QString jccDigits(const QString& typed)
{
    const QString t = Trim(typed);
    qsizetype n = 0;
    while (n < t.size() && t[n] >= u'0' && t[n] <= u'9') ++n;
    const QString digits = t.left(n);
    return num(digits) != 0 ? digits : QString();
}

}  // namespace

void Form7::wireCriteriaBar()
{
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text1.onMouseDown = [this](int b, int s, double x, double y) { Text1_MouseDown(b, s, x, y); };
    Text2.onKeyPress = [this](int& k) { Text2_KeyPress(k); };
    // A call or JCC code typed in full-width finds what its half-width text finds.
    plovane::foldTypedWidth(Text1);
    plovane::foldTypedWidth(Text2);
    Text2.onMouseDown = [this](int b, int s, double x, double y) { Text2_MouseDown(b, s, x, y); };
    Label1.onClick = [this] { Label1_Click(); };
    Label2.onMouseDown = [this](int b, int s, double x, double y) { Label2_MouseDown(b, s, x, y); };
    Label4.onMouseDown = [this](int b, int s, double x, double y) { Label4_MouseDown(b, s, x, y); };
    Label5.onMouseDown = [this](int b, int s, double x, double y) { Label5_MouseDown(b, s, x, y); };
    Label6.onMouseDown = [this](int b, int s, double x, double y) { Label6_MouseDown(b, s, x, y); };
    Label7.onMouseDown = [this](int b, int s, double x, double y) { Label7_MouseDown(b, s, x, y); };
    Label8.onMouseDown = [this](int b, int s, double x, double y) { Label8_MouseDown(b, s, x, y); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    VScroll2.onChange = [this] { VScroll2_Change(); };
    VScroll3.onChange = [this] { VScroll3_Change(); };
    Label14.onClick = [this] { Label14_Click(); };
    // The year the list shows from is the one the log's load found. A window closed and opened
    // again (a new card closes it) names it too, never an empty year for the list mode to take on.
    onLoad = [this] { Label14.setCaption(M.sQSLI[kFirstYear]); };
    Frame2.onMouseMove = [this](int b, int s, double x, double y) { Frame2_MouseMove(b, s, x, y); };
    Label10.onClick = [this] { Label10_Click(); };
    Label10.onMouseMove = [this](int b, int s, double x, double y) { Label10_MouseMove(b, s, x, y); };
    Command6.onMouseMove = [this](int b, int s, double x, double y) { Command6_MouseMove(b, s, x, y); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

// Each criterion takes its box trimmed; the upper-case form also writes the call back upper-cased.
void Form7::readCriteria(bool upperCall)
{
    M.sKEYCALL = Trim(Text1.Text());
    M.sKEYJCC = Trim(Text2.Text());
    M.sKEYMHZ = Trim(Label6.Caption());
    M.sKEYMODE = Trim(Label7.Caption());
    M.sKEYCARD = Trim(Label8.Caption());
    if (!upperCall) return;
    M.sKEYCALL = UCase(M.sKEYCALL);
    Text1.setText(M.sKEYCALL);
}

// Enter commits the call: at most six characters, upper-cased.
void Form7::Text1_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn) return;
    readCriteria(true);
    Text1.setBackColor(kLightCyan);
    if (!M.sKEYCALL.isEmpty()) Text1.setText(Trim(Left(M.sKEYCALL, 6)));
    M.sKEYCALL = Trim(Text1.Text());
    M.sKEYJCC = Trim(Text2.Text());
    M.sKEYMHZ = Trim(Label6.Caption());
    M.sKEYMODE = Trim(Label7.Caption());
    showNotice(QStringLiteral(" = 検索"));
    Command1.SetFocus();
}

// The statistics table closed and the count shown as not known yet.
void Form7::countsUndecided()
{
    unloadIfLoaded(P, "Form9");
    Label11.setCaption(QStringLiteral("000000"));
    Label12.setCaption(kUndecided);
}

void Form7::Text1_MouseDown(int Button, int Shift, double X, double Y)
{
    countsUndecided();
    Text1.setText(QString());
    for (QString* key : {&M.sKEYCALL, &M.sKEYJCC, &M.sKEYMHZ, &M.sKEYMODE, &M.sKEYCARD}) *key = kOff;
    showNotice(QStringLiteral(" = 検索項目"));
    Text1.SetFocus();
}

// Enter commits the JCC number at the start of the box, its digits as typed: the log keeps a
// city's number with its leading zero ("0101"), which the search compares whole. Anything after
// the digits goes; letters alone, or a number that is zero, leave the box empty.
void Form7::Text2_KeyPress(int& KeyAscii)
{
    if (KeyAscii != ui::vbKeyReturn) return;
    Text2.setText(jccDigits(Text2.Text()));
    Text2.setBackColor(kLightCyan);
    readCriteria(false);
    showNotice(QStringLiteral(" = 検索中"));
    Command1.SetFocus();
}

void Form7::Text2_MouseDown(int Button, int Shift, double X, double Y)
{
    countsUndecided();
    Text2.setText(QString());
    M.sCOLSEL = QStringLiteral("Z");
}

void Form7::Label1_Click()
{
    unloadIfLoaded(P, "Form9");
    Text1.setText(kOff);
    M.sCOLSEL = QStringLiteral("Z");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Label6, &Label7, &Label8})
        c->setBackColor(kLightGrey);
}

void Form7::Label2_MouseDown(int Button, int Shift, double X, double Y)
{
    unloadIfLoaded(P, "Form9");
    P.form<Form1>().Text36.setBackColor(kPaleYellow);
    Text2.setBackColor(kLightGrey);
    Text2.setText(kOff);
    Command1.setEnabled(true);
    M.sCOLSEL = QStringLiteral("Z");
}

void Form7::Label4_MouseDown(int Button, int Shift, double X, double Y)
{
    P.form<Form1>().Label27.setCaption(QString::number(M.iRECCNT));
    Label7.setCaption(kOff);
    M.sCOLSEL = QStringLiteral("Z");
}

void Form7::Label5_MouseDown(int Button, int Shift, double X, double Y)
{
    unloadIfLoaded(P, "Form9");
    if (Label8.Caption() != kOff) {
        Label8.setCaption(kOff);
    } else {
        Label11.setCaption(QStringLiteral("000000"));
        Label12.setCaption(kUndecided);
        Label8.setCaption(QStringLiteral("↓"));
    }
    M.sCOLSEL = QStringLiteral("Z");
}

void Form7::Label6_MouseDown(int Button, int Shift, double X, double Y)
{
    VScroll1.setValue(kBandFirst);
    VScroll2.setValue(kModeFirst);
    Label6.setCaption(kOff);
    Label6.setBackColor(kLightGrey);
    Label7.setCaption(kOff);
    hideNotice();
    readCriteria(false);
}

void Form7::Label7_MouseDown(int Button, int Shift, double X, double Y)
{
    Label7.setCaption(kOff);
    Label7.setBackColor(kLightGrey);
    readCriteria(false);
    setNoticeCriteria(QStringLiteral(" = 検索中"));
}

void Form7::Label8_MouseDown(int Button, int Shift, double X, double Y)
{
    const bool off = Trim(Label8.Caption()) == kOff;
    M.sKEYCARD = Trim(Label8.Caption());
    Label8.setCaption(off ? QStringLiteral("↓") : kOff);
    Label8.setBackColor(off ? kLightCyan : kLightGrey);
    readCriteria(true);
    showNotice(QStringLiteral(" = 検 索"));
    Command1.SetFocus();
}

void Form7::VScroll1_Change() { pick(VScroll1, kBandFirst, true); }
void Form7::VScroll2_Change() { pick(VScroll2, kModeFirst, false); }

// The picker's value is the settings item shown, as the records store it (an older settings file
// may hold longer items); past the list's end it starts again at the first. A band also presets
// the mode: FM from 28 MHz up, SSB below.
void Form7::pick(ui::VScrollBar& picker, int first, bool band)
{
    unloadIfLoaded(P, "Form9");
    Label11.setCaption(QStringLiteral("0"));
    Label18.setCaption(QStringLiteral("0"));
    Label12.setCaption(kUndecided);
    (band ? Label6 : Label7).setBackColor(kLightCyan);
    const QString item = storedForm(M.sQSLI[size_t(picker.Value())], band ? &QslRec::MHZ : &QslRec::MODE);
    if (item.isEmpty()) {
        picker.setValue(first);
        return;
    }
    if (band) {
        Label6.setCaption(item);
        Label7.setCaption(num(item) >= 28 ? QStringLiteral("FM") : QStringLiteral("SSB"));
    } else {
        Label7.setCaption(item);
    }
    readCriteria(false);
    if (!M.sMODE.isEmpty()) Timer2.setEnabled(true);
}

void Form7::VScroll3_Change()
{
    if (M.sMODE == u"List8") return;
    Label14.setEnabled(true);
    VScroll3.setEnabled(true);
    const int year = VScroll3.Value();
    const int lowest = num(M.sQSLI[kOldestYear]) - 3;
    if (lowest > year) return;
    VScroll3.setMin(lowest);
    VScroll3.setMax(num(Left(today(P), 4)));
    Label14.setCaption(QString::number(VScroll3.Value()));
    Label14.setBackColor(kBlue);
}

// The year picker from three years before the given year to this year, on that year.
void Form7::setYear(int year)
{
    VScroll3.setMin(year - 3);
    VScroll3.setMax(num(Left(today(P), 4)));
    VScroll3.setValue(year);
    Label14.setCaption(QString::number(year));
    Label14.setBackColor(kBlue);
}

void Form7::showYear(const QString& year)
{
    Label14.setCaption(year);
    const int y = num(Trim(year));
    if (y >= 1 && y <= num(Left(today(P), 4))) setYear(y);
}

// The list shows records from the year of the log's first record.
void Form7::Label14_Click()
{
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    M.sQSLI[kOldestYear] = Left(Trim(log.TextMatrix(1, QslCol::DATE)), 4);
    setYear(num(M.sQSLI[kOldestYear]));
}

// Crossing the bar between two controls commits what was typed.
void Form7::Frame2_MouseMove(int Button, int Shift, double X, double Y)
{
    if (ui::Form* n = P.loadedForm(QStringLiteral("Form13")); n && n->Visible()) unloadNotice();
    if (Text1.Text().isEmpty()) Text1.setText(kOff);
    readCriteria(true);
    Text2.setText(!M.sKEYJCC.isEmpty() && num(M.sKEYJCC) != 0 ? Trim(M.sKEYJCC) : kOff);
    Command1.SetFocus();
}

void Form7::Label10_Click()
{
    // The whole search puts the newest record on the card: a correction typed there is asked for.
    if (!P.form<Form1>().mayLeaveCorrection(QStringLiteral("全検索しますか"), QStringLiteral("詳細 List"))) return;
    unloadIfLoaded(P, "Form9");
    setBusy(P, true);
    rebuildStationFileNames(M);
    M.sSRCHST = QStringLiteral("XXXXX");
    if (M.iRECCNT > 500) resetListWindows();
    ui::FlexGrid& list = MSHFlexGrid1;
    list.Move(120, 460, 11840);
    list.setCols(kQslRowCells);
    // Shrunk to its heading, the list holds no row: one out of sight would still take the card
    // along under the keys.
    list.setRows(1);
    list.setHeight(330);
    list.setBackColorFixed(kHeadingCyan);
    list.setForeColorFixed(kBlack);
    list.setMergeCol(1, true);
    list.setFixedRows(1);
    list.setFixedCols(1);
    Form1& main = P.form<Form1>();
    // The card shows the newest record, the one the number box names from here on; a record
    // picked from the list before must not stay on the card under that number.
    M.iRECNO = M.iRECCNT;
    main.ABCGET(M.iRECNO, M.sOWNCALL);
    main.Text43.setText(sixDigits(M.iRECCNT));
    main.Label33.setCaption(QString::number(M.iRECCNT));
    main.Label28.setCaption(QStringLiteral("T     Recod No     E"));
    main.Show();
    Label11.setCaption(QStringLiteral("0"));
    Label12.setCaption(QStringLiteral("検索数 ") + QStringLiteral("未定") + QStringLiteral(" 0件"));
    Label18.setCaption(QStringLiteral("0"));
    VScroll1.setValue(kBandFirst);
    VScroll2.setValue(kModeFirst);
    Text1.setText(kOff);
    Text2.setText(kOff);
    for (ui::Label* l : {&Label6, &Label7, &Label8}) l->setCaption(kOff);
    Command6.setEnabled(false);
    Command8.setEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Label6, &Label7, &Label8, &Label10})
        c->setBackColor(kWhite);
    Check1.setValue(ui::vbUnchecked);
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    M.sQSLI[kListYear] = Left(Trim(log.TextMatrix(1, QslCol::DATE)), 4);
    setYear(num(M.sQSLI[kListYear]));
    Label20.setCaption(QStringLiteral("DATA CLS"));
    Label8.setCaption(kOff);
    Show();
    setBusy(P, false);
}

// Every list view's window becomes the newest LISTSIZE records, in "QSLSET.ini" too. The items
// in memory are the program's own (the file is not read over them: a setting changed in this run
// and not yet written would be lost); the file is written with them whole.
void Form7::resetListWindows()
{
    const QString file = M.sAPPDIR + QStringLiteral("QSLSET.ini");
    M.sOWNNAME = M.sQSLSET[kOpName];
    const int n = M.iRECCNT, size = num(M.sQSLSET[kListSize]);
    for (int item : {kLoadFrom, kF7From, kF8From}) M.sQSLSET[item] = Str(n - size);
    for (int item : {kLoadTo, kF7To, kWinSize2, kF8To}) M.sQSLSET[item] = Str(n);
    M.sQSLSET[kPageOne] = QStringLiteral("1");
    if (!writeSettingsFile(file, M.sQSLSET, kQslsetItems))
        P.MsgBox(QStringLiteral("設定ファイル QSLSET.ini に書き込めませんでした。\r一覧の表示範囲は次に設定を保存するときに書き込まれます。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("全 検 索"));
}

void Form7::Label10_MouseMove(int Button, int Shift, double X, double Y)
{
    if (ui::Form* n = P.loadedForm(QStringLiteral("Form13")); n && n->Visible()) unloadNotice();
}

void Form7::Command6_MouseMove(int Button, int Shift, double X, double Y) { unloadNotice(); }

// Back on "検索" once the window shows; a pick starts the wait again.
void Form7::Timer2_Timer()
{
    if (!Visible()) return;
    Timer2.setEnabled(false);
    Command1.SetFocus();
}

}  // namespace plovane
