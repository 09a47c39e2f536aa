// "TOP": from the card and entry screen back to the title screen, the small windows of the entry
// closed, a fresh card picture beside the title and the contact fields emptied. Nothing is read
// but a card picture and nothing is written; a card in progress keeps its mode tags.
#include "mainwin/form1.h"
#include "mainwin/entry/form12.h"

#include "jcc/form4.h"
#include "store/items.h"
#include "mainwin/entry/form6.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/itemnumber.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;

namespace {

constexpr int kTitleHeight = 8160;
constexpr int kFullWidth = 11800;
constexpr int kCompactWidth = 5900;
constexpr int kLargePictureHeight = 4000;
constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kDarkGrey = 0x404040;
constexpr ui::Color kRed = 0x0000FF;

}  // namespace

void Form1::wireTopReturn() { Command3.onClick = [this] { Command3_Click(); }; }

void Form1::Command3_Click()
{
    P.Beep();
    // The install folder is found again by its marker, either layout's, as the start finds it.
    // Without one the folders cannot be known: taking the other layout's unseen would make the
    // next start blame the disk and refuse every save, so the user is told which marker is
    // missing and the card screen, its folders and its windows stay as they are.
    if (!findFoldersOrTell(false)) return;
    if (!closeListsWindowAsking(P)) return;
    // The title screen empties the card (the large view is left first, the card kept): a correction
    // typed on it is not dropped without a question.
    if (!mayDropAddressTyping(QStringLiteral("TOP に戻りますか"), QStringLiteral("TOP"))) return;
    if (Picture2.Height() <= kLargePictureHeight && !mayLeaveCorrection(QStringLiteral("TOP に戻りますか"), QStringLiteral("TOP")))
        return;
    M.sQSLI[kBits] = M.sBITS;
    for (const char* name : {"Form3", "Form4", "Form5", "Form12"}) P.Unload(QString::fromLatin1(name));
    rebuildStationFileNames(M);
    Command15.setEnabled(true);
    Line13.setVisible(false);
    Timer6.setEnabled(false);
    Command27.setEnabled(true);
    P.form<Form4>().Hide();
    P.form<Form6>().Hide();
    M.sQSLI[kYearText] = yearTextForTitle();
    topWindowLayout();
    topPanels();
    if (Picture2.Height() > kLargePictureHeight) {
        Command1.SetFocus();  // the large view is left first; TOP is pressed again in the small one
        return;
    }
    topTitlePanel();
    topCardPicture();
    Timer1.setEnabled(false);
    for (ui::TextBox* box : {&Text30, &Text31, &Text32, &Text33, &Text35, &Text36, &Text37, &Text38, &Text39,
                             &Text40, &Text41})
        box->setText(QString());
    Combo1.setText(QString());
    Combo2.setText(QString());
    // A card being issued is emptied with the rest: it leaves no call behind for "QSL保存" to
    // store a half-emptied contact under. Its mode stays, so a call searched again in the call
    // box begins the card afresh.
    if (issuingCard()) {
        Text12.setText(QString());
        for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setCaption(QString());
        Command2.setEnabled(false);
    }
    Command15.setVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command15, &Command27, &Option4, &Option5, &Command17,
                                                               &Command25})
        c->setEnabled(true);
    Line13.setVisible(false);
    Command15.SetFocus();
    // The card no longer shows its record whole: no correction writes the emptied fields over it
    // until a record is shown again, and the save window of a new card closes with the card.
    forgetShownRecord();
    withdrawCorrection();
    // What the status label said was of the card emptied here (a new station found, an addition
    // waiting): the next record shown would carry it.
    Label21.setVisible(false);
}

// The year as the title shows it: the four digits when the calendar button names this year,
// otherwise "00" and the year's last two digits.
QString Form1::yearTextForTitle()
{
    const QString today = FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
    if (Left(today, 4) == Left(Command25.Caption(), 4)) return Left(today, 4);
    return QStringLiteral("00") + Mid(today, 3, 2);
}

// The window at its saved place in the chosen layout: "B" compact and black without the entry
// panel, "A" full width and dark grey with the watch panel running.
void Form1::topWindowLayout()
{
    setTop(windowPlaceItem(M.sQSLI[kWindowTop]));
    setLeft(windowPlaceItem(M.sQSLI[kWindowLeft]));
    setHeight(kTitleHeight);
    Shape1.setLeft(380);
    Shape1.setWidth(5000);
    Timer1.setEnabled(true);
    if (Option5.Value()) {
        setWidth(kCompactWidth);
        setBackColor(kBlack);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame4, &Line3, &Line4, &Check8, &Label63, &Label65})
            c->setVisible(false);
    } else {
        setWidth(kFullWidth);
        setBackColor(kDarkGrey);
        Frame4.setVisible(false);
        HScroll1.setEnabled(false);
        Frame7.setVisible(true);
        Timer5.setEnabled(true);
    }
}

void Form1::topPanels()
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &Frame3, &Frame4, &Frame7, &Label65})
        c->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &Frame7, &Picture2}) c->setVisible(true);
    // The watch's date is drawn again in the form it shows, an era date under the era name the run
    // holds now ("スタート" puts "令和" back), so the calendar button and the date never name two eras.
    drawWatchDate(Weekday(P.services().clock->Now()), watchShowsWesternDate());
    nameCalendarForm();
    nameToolRowButton();
    const QString count = Format(double(M.iRECCNT), QStringLiteral("00000#"));
    Label27.setCaption(count);
    Label33.setCaption(count);
    Label75.setCaption(M.sQSLI[kLogBegun]);
    Text40.setVisible(false);
    Label57.setVisible(false);
    Label65.setVisible(false);
}

void Form1::topTitlePanel()
{
    Label98.setVisible(true);
    Command18.setEnabled(false);
    M.iCARDNO = VScroll1.Value();
    M.iANTPOS = VScroll2.Value();
    Command11.setEnabled(false);
    Frame1.setVisible(false);
    Frame3.setVisible(true);
    Label41.setCaption(M.sVER);
    Label49.setCaption(M.sVER);
    Label65.setVisible(true);
    Label65.setForeColor(kRed);
    Label65.setCaption(QStringLiteral("Mirelka"));
    showTitleCount(M.iRECCNT);
    Timer4.setEnabled(true);
}

void Form1::showTitleCount(int count) { Label73.setCaption(Format(double(count), QStringLiteral("00000#"))); }

// One draw in six keeps the picture shown; the others show that design. A station's picture that
// is missing on disk leaves the picture and its letter as they were rather than an empty card.
void Form1::topCardPicture()
{
    Picture2.setLeft(6120);
    plat::sys::Random& random = *P.services().random;
    random.Randomize();
    if (M.sQSLI[kOwnCall].isEmpty()) {
        const QString start = M.sAPPDIR + QString::fromUtf16(kStartPicture);
        if (helpPictureReadableOrTell(start)) Picture2.setPicture(start);
        return;
    }
    M.iSLOT = std::clamp(int(random.Rnd() * 6 + 1), 1, 6);
    Picture2.setVisible(true);
    if (M.iSLOT == 6) return;
    const QString picture = stationPath(M.sAPPDIR, M.sOWNCALL, cardSmallName(M.iSLOT));
    if (picture.isEmpty() || !plat::fs::FileExists(picture)) return;
    Picture2.setPicture(picture);
    Label35.setCaption(QString(QChar(u'A' + M.iSLOT - 1)));
}

}  // namespace plovane
