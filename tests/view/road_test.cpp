// The user's road through the real windows, and the fit check over every window the programs
// know: pictures of each state are kept in the build folder (shots/).
#include "real_widgets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

// The controls left not fitting, each with why: the design's box is smaller than its text on
// Windows too. (A caption that runs past its box only by the wider Latin letters of the IPA fonts
// is drawn narrower by the view and fits.)
const char* const kKnownMisfits[] = {
    // 255 x 255 twips, framed: 15 px inside for an 11.25-point (15 px) font, whose line in IPA P
    // Gothic is 16 px (its descent runs a pixel past the em); the digit itself shows whole, only
    // a descender's last pixel would be cut.
    "Form1.Label59 (Label): caption \" 1\"",
    // 165 twips high: lower than its 9-point caption's 12-pixel line on Windows too.
    "Form4.Command1 (CommandButton): caption \"CLS\"",
    // 645 x 210 twips, framed: the time stamp of the last save, 25 characters, has room for six.
    "Form8.Label10 (Label): caption \" 編集日時",
    // The list bar's two switches are 255 twips wide: the box alone, their default captions
    // cut off as on Windows (the tooltip names them).
    "Form10.Check1 (CheckBox): caption \"Check1\"",
    "Form10.Check2 (CheckBox): caption \"Check2\"",

    // Controls the design itself lets run past the inside of their window (the same on Windows,
    // whose window has the same inside): what the user needs of them is in sight.
    // The main window is made lower while the detailed list lies under it: its card frames and
    // the picture under them go on below its edge until "CLS" gives it its height back.
    "Form1.Frame1 (Frame): 353x529 px at 24,8 cut to 353x447",
    "Form1.Frame4 (Frame): 409x537 px at 380,16 cut to 407x439",
    "Form1.Picture5 (PictureBox): 225x73 px at 40,448 cut to 225x7",
    // The title banner's box is 3 px wider than the window; its text is centred well inside.
    "Form1.Label65 (Label): 353x49 px at",
    // The card form's lowest caption box ends 5 px under the window; its one line is in sight.
    "Form3.Label5 (Label): 353x17 px at 8,240 cut to 353x12",
    // The JCC picker's long list frame goes on under the window's lower edge: the list box
    // inside it and every button are in sight.
    "Form4.Frame7 (Frame): 169x465 px at 0,8 cut to",
    // The detailed list shown from its design alone: its search frame lies over the list until
    // the list's opening puts it under the list.
    "Form7.MSHFlexGrid1 (FlexGrid): 789x203 px at 8,32 covered by Frame2",
    // The detailed list's search frame is 19 px wider than the window: its last 19 px are empty.
    "Form7.Frame2 (Frame): 809x53 px at 8,",
    // The list window: the strip under the list is 5 px lower than the window (its buttons are in
    // sight; the second line of the deleted-records count loses its lowest 3 px), the picture
    // above the bar starts 4 px above the window, and the log table lies under the list, unseen.
    "Form8.Frame1 (Frame): 1000x37 px at 13,",
    "Form8.Label15 (Label): ",
    "Form8.Picture1 (PictureBox): 40x39 px at 512,-4 cut to 40x35",
    "Form8.MSHFlexGrid2 (FlexGrid)",
    // The statistics window shows the top of its lower frame only; the rest is for its larger
    // form.
    "Form9.Frame1 (Frame): 545x153 px at 8,225 cut to 537x32",
    // The single-column search box's note and its second option end 2 to 5 px under the window;
    // their one line of text is in sight (the first option 1 px).
    "Form20.Label2 (Label): 265x17 px at 8,104 cut to 265x15",
    "Form20.Option1 (OptionButton): 81x17 px at 80,52 cut to 81x16",
    "Form20.Option2 (OptionButton): 65x25 px at 168,48 cut to 65x20",
    // The contact editor made low while "SCopy" is ticked: its lower rows wait under its edge.
    "Form15.Frame1 (Frame): 620x199 px at 8,8 cut to 620x128",
    // The text search's heading under its open list: its one line is in sight.
    "Form14.Label4 (Label): 233x25 px at 8,256 cut to 233x15",
    // The notice of the hits: its two caption boxes are larger than the window, their texts
    // centred well inside it.
    "Form13.Label3 (Label): 281x25 px at 8,64 cut to 279x25",
    "Form13.Label4 (Label): 257x25 px at 16,88 cut to 257x18",
};

bool known(const QString& misfit) {
    for (const char* k : kKnownMisfits)
        if (*k && misfit.contains(QString::fromUtf8(k))) return true;
    return false;
}

void expectEverythingFits(const QStringList& misfits) {
    for (const QString& m : misfits) {
        std::printf("does not fit: %s\n", qPrintable(m));
        EXPECT_TRUE(known(m)) << m.toStdString();
    }
}

TEST(RoadView, setUpStartNewCardDetailedListAndExit_throughTheRealWidgets) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString script = readScript(QStringLiteral(VIEW_ROAD_SCRIPT));
    ASSERT_FALSE(script.isEmpty());
    EXPECT_TRUE(run.run(script)) << run.failureText();
    expectEverythingFits(run.misfits());
}

// A log of 100,000 contacts through the real windows: each step a user takes answers within a
// moment, whatever the number of rows the lists hold (a view that went over every row of a list
// on each change would take seconds here). The steps' times are printed.
TEST(RoadView, aLogOf100000Contacts_throughTheRealWidgets) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/long-log"));
    const QString script = readScript(QStringLiteral(VIEW_LONG_LOG_SCRIPT));
    ASSERT_FALSE(script.isEmpty());
    const QStringList userSteps = {QStringLiteral("click"), QStringLiteral("type"), QStringLiteral("key"),
                                   QStringLiteral("cell"), QStringLiteral("dblcell"), QStringLiteral("close")};
    // The first answers a user waits for, printed whatever they take: a start of the program to
    // its title screen drawn (the second start is the one on the long log), and the first opening
    // of the detailed list and of the list mode, from the click to the window drawn.
    const QStringList firstAnswers = {QStringLiteral("start PLOVANE"), QStringLiteral("click Form1.Command28"),
                                      QStringLiteral("click Form7.Command7")};
    QElapsedTimer clock;
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        clock.start();
        EXPECT_TRUE(run.run(line)) << run.failureText();
        const qint64 ms = clock.elapsed();
        if (firstAnswers.contains(line.trimmed()))
            std::printf("%6lld ms  %s  (first answer)\n", static_cast<long long>(ms), qPrintable(line));
        else if (ms >= 50)
            std::printf("%6lld ms  %s\n", static_cast<long long>(ms), qPrintable(line));
        if (userSteps.contains(line.section(QLatin1Char(' '), 0, 0))) EXPECT_LT(ms, 2000) << line.toStdString();
    }
}

// The lists on a log of 1,200 contacts, scrolled with the wheel and clicked: the rows the user
// scrolled to stay in sight, the row clicked is the one highlighted and opened, every row can be
// seen whole.
TEST(RoadView, listsScrolledAndClicked_stayWhereTheUserPutThem) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/lists"));
    const QString script = readScript(QStringLiteral(VIEW_SCRIPT_DIR "/lists.script"));
    ASSERT_FALSE(script.isEmpty());
    EXPECT_TRUE(run.run(script)) << run.failureText();
    expectEverythingFits(run.misfits());
}

// The call prompt dragged with the mouse by its background over a browsed record: it follows the
// pointer and stays open over the new card, which waits for its call; the call typed afterwards
// reaches the card.
TEST(RoadView, callPrompt_draggedByItsBackground_keepsTheNewCard) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/prompt-drag"));
    const QString start = scenario(QStringLiteral("card-shows-its-save-30.script"), QStringLiteral("press Form6"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    ui::Form* prompt = run.program()->loadedForm(QStringLiteral("Form6"));
    ASSERT_TRUE(prompt && prompt->Visible());
    QWidget* w = run.view()->widgetOf(*prompt);
    ASSERT_TRUE(w);
    const QPoint before = w->pos();
    const auto mouse = [w](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, {});
        QCoreApplication::sendEvent(w, &e);
    };
    mouse(QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(43, 23), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(43, 23), Qt::NoButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(run.program()->loadedForm(QStringLiteral("Form6")), prompt) << "the prompt stays open";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), before + QPoint(40, 20));
    EXPECT_TRUE(run.run(QStringLiteral("expect var sMODE \"HK\"\nexpect Form1.Text12.Text \"\"\n"
                                       "expect Form1.Command5.Caption \"新規取消\"\n"
                                       "type Form6.Text1 \"jq1drg\"\nkey Form6.Text1 Enter\n"
                                       "expect Form1.Text12.Text \"JQ1DRG\"\n")))
        << run.failureText();
}

// Every window either program knows, shown from its design as its opener would, measured and
// pictured: windows added later are covered without a change here.
TEST(RoadView, everyRegisteredWindow_fitsItsCaptionsAndTexts) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    ASSERT_TRUE(run.run(QStringLiteral(
        "install\nclock 2026-12-14 14:20:00\nanswer OK\nstart PLOVANE\n"
        "type Form1.Text20 \"山田 太郎\"\nkey Form1.Text20 Enter\ntype Form1.Text21 \"ja1abc\"\nkey Form1.Text21 Enter\n"
        "type Form1.Text22 \"1000001\"\nkey Form1.Text22 Enter\ntype Form1.Text26 \"100101\"\nkey Form1.Text26 Enter\n"
        "type Form1.Text27 \"pm95ro\"\nkey Form1.Text27 Enter\ntype Form1.Text23 \"東京都千代田区\"\nkey Form1.Text23 Enter\n"
        "type Form1.Text24 \"ja1abc@example.jp\"\nkey Form1.Text24 Enter\nkey Form1.Text25 Enter\n"
        "answer Yes\nclick Form1.Command12\nanswer No\nclick Form1.Command15\n")))
        << run.failureText();
    run.runner().services().dialogs.autoAnswerOk = true;
    for (const QString& name : run.program()->registeredForms()) {
        if (name == QLatin1String("Form1")) continue;
        run.run(QStringLiteral("set %1.Visible \"True\"").arg(name));
        run.shot(QStringLiteral("window"));
        if (run.program()->isLoaded(name)) run.run(QStringLiteral("set %1.Visible \"False\"").arg(name));
    }
    // PLOVANE was left running on its files, not ended: no run of it works on them any more.
    ASSERT_TRUE(run.run(QStringLiteral("answer Yes\nstart Brondaxel")));
    run.shot(QStringLiteral("converter"));
    expectEverythingFits(run.misfits());
}

}  // namespace
}  // namespace view_testing
