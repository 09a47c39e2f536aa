// The title screen after the load: window and title frame, the side windows placed and hidden,
// the title texts, a card picture drawn at random and the date line in the Japanese era.
#include "lifecycle/startup.h"

#include "lifecycle/setup.h"

#include "store/items.h"
#include "platform/text/weekdays.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form12.h"
#include "platform/fs/lookup.h"
#include "platform/sys/picturesize.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"

#include <array>

namespace plovane::lifecycle {

using namespace plat::text;

namespace {

constexpr ui::Color kDarkGrey = 0x404040;
constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;
constexpr int kWindowWidth = 11800;
constexpr int kWindowHeight = 8310;

const std::array<QString, 7> kWeekdaysShort = {QStringLiteral("Sun"),    QStringLiteral("Mon"),   QStringLiteral("Tues"),
                                               QStringLiteral("Wednes"), QStringLiteral("Thurs"), QStringLiteral("Fri"),
                                               QStringLiteral("Satur")};

void copyItems(const Module1& M, int firstItem, std::initializer_list<ui::TextBox*> boxes)
{
    int item = firstItem;
    for (ui::TextBox* box : boxes) box->setText(M.sQSLI[item++]);
}

}  // namespace

// The window at its saved place with the title frame over a dark background.
void StartUp::titleWindow()
{
    f.Move(itemNumber(kWindowLeft), itemNumber(kWindowTop), kWindowWidth, kWindowHeight);
    f.Shape1.setLeft(380);
    f.Picture2.Move(6120, 360);
    f.Frame7.Move(7000, 4560);
    f.Frame1.setVisible(false);
    f.Frame2.setVisible(false);
    f.Frame4.setVisible(false);
    f.Frame3.setVisible(true);
    f.Frame7.setVisible(true);
    f.Option4.setEnabled(true);
    f.Option5.setEnabled(true);
    f.setBackColor(kDarkGrey);

    f.Label22.setCaption(Left(M.sTODAY, 2) + QStringLiteral(" ` DATE"));
    f.Picture2.setVisible(true);
    f.Label44.setCaption(QStringLiteral("QRA"));
    f.Label45.setCaption(QStringLiteral("アマチュア無線 Mirelka"));
    // The count loaded, not the settings item, which earlier writers left blank-led or with zeros.
    f.showTitleCount(count());
    f.Label75.setCaption(Format(M.sQSLI[kLogBegun], QStringLiteral("yyyy/mm/dd")));
    f.Label98.setVisible(true);
    f.Label98.setBackColor(kDarkGrey);
    f.Timer1.setEnabled(true);
    f.Timer5.setEnabled(true);
    f.Command15.setEnabled(true);
    f.Command17.setEnabled(true);
    f.Command25.setEnabled(true);

    f.Label41.setCaption(M.sVER);
    f.Text6.setText(QStringLiteral("QSLNo"));
    f.Text41.setVisible(true);
    f.Text43.setText(sixDigits(count()));
    f.Label33.setCaption(sixDigits(count()));
    f.Label57.setVisible(true);
    f.Label70.setVisible(true);
    M.sVER = f.Label49.Caption();
    f.Show();
}

// The band and mode window at the main window's right edge and the list window at its place,
// both filled and left hidden until they are called.
void StartUp::sideWindows()
{
    Form12& lists = P.form<Form12>();
    lists.setTop(f.Top() + 4000);
    lists.setLeft(f.Left() + f.Width());
    if (TrimWide(M.sQSLI[kBandFirst]).isEmpty()) {
        f.Combo1.Clear();
        for (const char* band : {" 430", " 144", "1200", "", ""}) f.Combo1.AddItem(QString::fromLatin1(band));
        const char* defaults[] = {"144", "430", "1200", ""};
        for (int i = 0; i < 4; ++i) M.sQSLI[kBandFirst + i] = QString::fromLatin1(defaults[i]);
        copyItems(M, kBandFirst, {&lists.Text1, &lists.Text2, &lists.Text3, &lists.Text4});
    } else {
        f.Combo1.Clear();
        copyItems(M, kBandFirst, {&lists.Text1, &lists.Text2, &lists.Text3, &lists.Text4, &lists.Text5, &lists.Text6,
                                  &lists.Text7, &lists.Text8, &lists.Text9, &lists.Text10});
    }
    f.Combo2.Clear();
    if (TrimWide(M.sQSLI[kModeFirst]).isEmpty()) {
        const char* defaults[] = {"FM", "SSB", "CW", "AM", "", "", ""};
        for (int i = 0; i < 7; ++i) M.sQSLI[kModeFirst + i] = QString::fromLatin1(defaults[i]);
        copyItems(M, kModeFirst, {&lists.Text11, &lists.Text12, &lists.Text13, &lists.Text14, &lists.Text15});
    } else {
        copyItems(M, kModeFirst, {&lists.Text11, &lists.Text12, &lists.Text13, &lists.Text14, &lists.Text15,
                                  &lists.Text16, &lists.Text17});
    }
    lists.Hide();

    Form8& list = P.form<Form8>();
    list.Move(itemNumber(kWindowLeft), itemNumber(kWindowTop), 15580, 4220);
    list.Label13.setCaption(QStringLiteral("10"));
    list.Label4.setCaption(TrimWide(M.sQSLI[kOwnCall]));
    list.Label2.setCaption(TrimWide(M.sQSLI[kF8Year]));
    M.sVER = f.Label49.Caption();
    f.Label75.setCaption(M.sQSLI[kLogBegun]);
}

void StartUp::titleTexts()
{
    f.Option3.setValue(true);
    f.Frame3.setVisible(true);
    f.Frame7.setVisible(true);
    f.Frame4.setVisible(false);
    f.Frame2.setVisible(false);
    f.Label44.setVisible(true);
    f.Label56.setVisible(true);
    f.Text40.setVisible(true);
    f.setBackColor(kDarkGrey);

    f.Label58.setCaption(QStringLiteral("-------- QSL Rcod 選択 ---------"));
    f.Text28.setText(Format(M.sTODAY, QStringLiteral("yy/mm/dd")));
    f.Text28.setForeColor(kBlack);
    f.Text29.setText(FormatDate(P.services().clock->Time(), QStringLiteral("hh:mm")));
    f.Text29.setForeColor(kBlack);
    for (ui::TextBox* report : {&f.Text30, &f.Text3, &f.Text31}) report->setText(QStringLiteral("59"));
    f.Combo1.setText(QStringLiteral(" 430"));
    f.Combo2.setText(QStringLiteral(" FM"));
    f.Text43.setText(QString::number(count()));
    f.Label33.setCaption(sixDigits(count()));
    f.Label33.setForeColor(kBlue);
    // The title's sample contact stands over the record the load showed: the card shows no
    // stored record until "スタート" shows one, and no correction may store the sample over it.
    f.forgetShownRecord();
    f.Label49.setCaption(Trim(M.sVER));
    f.Label79.setCaption(blankNumber(count()));
    f.nameCalendarForm();

    M.sVER = f.Label49.Caption();
    if (f.Frame3.Visible()) {
        showTitleBanner(f);
    } else {
        f.Label65.setVisible(false);
        f.Label65.setCaption(QString());
    }
}

void showTitleBanner(Form1& f)
{
    f.Label65.setForeColor(kRed);
    f.Label65.setCaption(QStringLiteral("Mirelka"));
}

void endTitleBanner(Form1& f)
{
    if (f.Label65.Caption() != u"Mirelka") return;
    f.Label65.setVisible(false);
    f.Label65.setCaption(QString());
}

// One of the station's five designs, each with the same chance. A picture missing or that cannot
// be read (a file cut short or damaged) does not stop the start: the user is told once which they
// are and which of them have copies that can be read, and the next design that can be shown is
// shown instead (none: the picture box stays empty).
void StartUp::cardPicture()
{
    plat::sys::Random& random = *P.services().random;
    random.Randomize();
    M.sOWNCALL = TrimWide(M.sQSLSET[kPrefix]);
    if (const QStringList remade = remakeMissingPictures(M); !remade.isEmpty()) {
        const Message m = cardPicturesRemade(remade);
        P.MsgBox(m.prompt, m.style, m.title);
    }
    f.Picture2.setVisible(true);
    const int drawn = std::clamp(int(random.Rnd() * 5 + 1), 1, 5);
    QStringList missing, unreadable, copies;
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        const int design = (drawn - 1 + i) % 5 + 1;
        const QString picture = stationPath(M.sAPPDIR, M.sOWNCALL, cardSmallName(design));
        const bool there = !picture.isEmpty() && plat::fs::FileExists(picture);
        if (there && plat::sys::pictureWhole(picture)) {
            if (shown == 0) shown = design;
            continue;
        }
        if (there) unreadable << picture;
        else missing << (picture.isEmpty() ? M.sOWNCALL + cardSmallName(design) : picture);
        const QString copy = stationPath(M.sTMPDIR, M.sOWNCALL, cardSmallName(design));
        if (!copy.isEmpty() && plat::fs::FileExists(copy) && plat::sys::pictureWhole(copy)) copies << copy;
    }
    if (!missing.isEmpty() || !unreadable.isEmpty()) {
        missing.sort();
        unreadable.sort();
        copies.sort();
        const Message m = cardPicturesMissing(missing, unreadable, copies, M.sTMPDIR);
        P.MsgBox(m.prompt, m.style, m.title);
    }
    f.Picture2.setPicture(shown ? stationPath(M.sAPPDIR, M.sOWNCALL, cardSmallName(shown)) : QString());
    f.Label35.setCaption(shown ? QString(QChar(u'A' + shown - 1)) : QString());
}

// Today in the era form; the weekday in Japanese from 2020 on, in the short English names before.
void StartUp::dateLine()
{
    M.sWATCH = QStringLiteral("BB");
    const double day = DateValue(M.sTODAY).value_or(P.services().clock->Date());
    const int weekday = Weekday(day);
    f.Timer5.setEnabled(true);
    f.Label68.setCaption(eraDateLine(M.sQSLI[kEraName], day));
    f.Label111.setCaption(Year(day) >= 2020 ? kJapaneseDays[weekday - 1] : kWeekdaysShort[weekday - 1]);
}

void StartUp::showTitle()
{
    M.sWATCH = Mid(M.sQSLI[kBits], 2, 2);
    f.Label94.setCaption(QStringLiteral("製作 ") + M.sOWNCALL);
    f.Timer5.setEnabled(true);
    f.Show();
}

}  // namespace plovane::lifecycle
