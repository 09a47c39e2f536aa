// The windows under a real window manager (openbox on a virtual screen, run by
// with-window-manager.sh): what the window manager offers on a window, minimising and opening
// again, and where a window the design leaves to the window system is put.
#include "real_widgets.h"
#include "window_manager.h"
#include "view/formwindow.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

TEST(WindowManagerView, popUpEditor_comesBackWhenOpenedAgain_andCoversNoOtherWindow) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form18.Command3\ncell Form8.MSHFlexGrid1 2 1\ndblcell Form8.MSHFlexGrid1 2 1\n"
                                               "expect Form26.Visible \"True\"\n")))
        << run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());
    QWidget* popup = run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form26")));
    ASSERT_TRUE(popup);
    // The window asks for moving (and sizing) only; openbox draws its close and minimise buttons
    // whatever a window asks: the close is refused, a minimised window comes back below.
    EXPECT_EQ(windowProperty(popup, "_MOTIF_WM_HINTS"), QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0, 0x0, 0x0"));

    // The windows the design keeps out of the task bar say so to the window manager.
    for (const char* name : {"Form8", "Form10", "Form15"}) {
        QWidget* w = run.view()->widgetOf(*run.program()->loadedForm(QString::fromLatin1(name)));
        EXPECT_TRUE(windowProperty(w, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))) << name;
    }
    EXPECT_FALSE(windowProperty(popup, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));

    // It opens beside the windows it would cover: not over the list window nor its bar.
    for (const char* name : {"Form8", "Form10", "Form15"}) {
        QWidget* other = run.view()->widgetOf(*run.program()->loadedForm(QString::fromLatin1(name)));
        if (!other || !other->isVisible()) continue;
        EXPECT_FALSE(popup->frameGeometry().intersects(other->frameGeometry()))
            << name << " " << popup->frameGeometry().x() << "," << popup->frameGeometry().y();
    }

    // Minimised by the user (the window manager's doing), the next double click brings it back.
    popup->showMinimized();
    ASSERT_TRUE(windowManagerCaughtUp());
    ASSERT_TRUE(windowProperty(popup, "WM_STATE").contains(QLatin1String("Iconic")));
    ASSERT_TRUE(run.run(QStringLiteral("dblcell Form8.MSHFlexGrid1 2 1\n")))
        << run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());
    EXPECT_TRUE(windowProperty(popup, "WM_STATE").contains(QLatin1String("Normal")));
    EXPECT_FALSE(popup->isMinimized());
    run.shot(QStringLiteral("popup-again"));
    // The whole screen as the user sees it, frames included.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-popup.png"));
}

// The stacking order of the program's windows, lowest first, as the window manager keeps it.
QList<WId> stacking() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    QList<WId> ids;
    const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    for (const QString& part : line.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << WId(part.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// How much of a window's own picture the screen shows where the window stands: 1 when nothing
// covers it, less for every pixel another window (or nothing) shows there instead.
double shownOnScreen(QWidget* w, const QImage& screen) {
    const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    const QImage seen = screen.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0, all = 0;
    for (int y = 0; y < own.height(); y += 2)
        for (int x = 0; x < own.width(); x += 2) {
            ++all;
            const QPoint p = at + QPoint(x, y);
            if (seen.rect().contains(p) && seen.pixel(p) == own.pixel(x, y)) ++same;
        }
    return all ? double(same) / double(all) : 0.0;
}


// The editor's calendar opens over the windows beside it, its six weeks whole.
TEST(WindowManagerView, editorsCalendar_opensOnTop_withSixWeeksWhole) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form18.Command3\nset Form15.Text4.Text \"27/01/15\"\n"
                                               "click Form15.Label4\nexpect Form16.Visible \"True\"\n")))
        << run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());
    QWidget* calendar = run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form16")));
    QWidget* list = run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form8")));
    QWidget* editor = run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form15")));
    const QList<WId> order = stacking();
    const qsizetype at = order.indexOf(calendar->winId());
    ASSERT_GE(at, 0);
    EXPECT_GT(at, order.indexOf(list->winId()));
    EXPECT_GT(at, order.indexOf(editor->winId()));
    // As the user sees it a moment after the click: the screen shows the calendar's own picture
    // where it stands (not another window over it), and the keys go to it.
    QTest::qWait(800);
    ASSERT_TRUE(windowManagerCaughtUp());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    screen.save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-calendar.png"));
    EXPECT_GE(shownOnScreen(calendar, screen), 0.98);
    EXPECT_EQ(QApplication::activeWindow(), calendar);
    EXPECT_EQ(activeWindowId(), calendar->winId());
    run.shot(QStringLiteral("calendar"));
    // January 2027 runs over six weeks: the last one whole inside the window.
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_TRUE(days);
    const int last = days->model()->rowCount() - 1;
    const QRect lastWeek(days->viewport()->mapTo(calendar, QPoint(0, days->rowViewportPosition(last))),
                         QSize(days->viewport()->width(), days->rowHeight(last)));
    EXPECT_TRUE(static_cast<view::FormWindow*>(calendar)->inside().contains(lastWeek)) << lastWeek.bottom();
    EXPECT_LE(days->rowViewportPosition(last) + days->rowHeight(last), days->viewport()->height());
}

// Keyboard only, at 1024 x 768: the title screen shown after the start question has the keys, on
// a control drawn as focused; Tab walks its controls and Enter on "スタート" starts.
TEST(WindowManagerView, titleScreen_takesTheKeyboard_andStartsByKeysAlone) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenario(QStringLiteral("start-banner.script"), QStringLiteral("answer No"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());
    ui::Form* main = run.program()->loadedForm(QStringLiteral("Form1"));
    ASSERT_TRUE(main && main->Visible());
    QWidget* window = run.view()->widgetOf(*main);
    // Active as the toolkit and the window manager both tell it: the toolkit learns it from the
    // X server a moment before the window manager's word of it may reach the screen's root.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window && activeWindowId() == window->winId(); }, 20000))
        << "active: " << (QApplication::activeWindow() == window) << ", the window manager's " << std::hex << activeWindowId();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->window(), window);
    EXPECT_TRUE(focused->hasFocus() && focused->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus is drawn";
    ASSERT_TRUE(run.program()->focused());
    EXPECT_EQ(&run.program()->focused()->form(), main);
    run.shot(QStringLiteral("keyboard-title"));

    // Tab by Tab to "スタート", then Enter (the mouse tool's question answered no).
    ui::Control* startButton = main->control(QStringLiteral("Command15"));
    for (int n = 0; n < 40 && run.program()->focused() != startButton; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    ASSERT_EQ(run.program()->focused(), startButton);
    EXPECT_EQ(QApplication::focusWidget(), run.view()->widgetOf(*startButton));
    run.runner().services().dialogs.queueAnswer(ui::vbNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(main->control(QStringLiteral("Frame4"))->Visible());
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-keyboard.png"));
}

// The 30-contact station searched for "jh1xyz" in real windows: its hit list of three lines
// shown, and the record number the card shows.
struct HitListOnScreen {
    RealWidgetRun run{QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager")};
    QListWidget* list = nullptr;
    ui::Control* recordBox = nullptr;

    // Empty when the list stands as the tests expect it, else what went wrong; `before` runs first
    // (a screen size).
    std::string open(const QString& before = QString())
    {
        const QString start = scenario(QStringLiteral("one-press-new-card-and-typed-time-30.script"), QStringLiteral("pick Form5.List1 2"));
        if (start.isEmpty()) return "the scenario was not found";
        if (!run.run(before + start)) return run.failureText();
        if (!windowManagerCaughtUp()) return "the window manager did not catch up";
        list = qobject_cast<QListWidget*>(run.widget(QStringLiteral("Form5.List1")));
        if (!list || !list->isVisible() || list->count() != 3) return "the hit list of three lines is not shown";
        recordBox = run.program()->findControl(QStringLiteral("Form1.Text43"));
        return recordBox ? std::string() : "the card has no record number box";
    }

    QString shownRecord() const
    {
        QString text;
        recordBox->getProperty(QStringLiteral("Text"), text);
        return text;
    }

    bool clickLine(int line) const
    {
        return clickOnScreen(list->viewport()->mapToGlobal(list->visualItemRect(list->item(line)).center()));
    }

    bool shows(const char* record) const
    {
        return QTest::qWaitFor([&] { return shownRecord() == QLatin1String(record); }, 5000);
    }
};

// One click of the mouse on a line of the hit list, sent through the X server as a user's, loads
// that line onto the card: the first click after the search, and a click on another line each.
TEST(WindowManagerView, hitList_oneClickOnALine_loadsThatLine) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    HitListOnScreen on;
    const std::string problem = on.open();
    ASSERT_TRUE(problem.empty()) << problem;
    const struct {
        int line;
        const char* record;
    } clicks[] = {{2, "000012"}, {0, "000028"}, {1, "000025"}};
    for (const auto& c : clicks) {
        ASSERT_TRUE(on.clickLine(c.line)) << c.line;
        EXPECT_TRUE(on.shows(c.record)) << "line " << c.line << ": the card shows " << on.shownRecord().toStdString();
        EXPECT_EQ(on.list->currentRow(), c.line);
    }
    on.run.shot(QStringLiteral("hit-list-clicked"));
}

// Down and Up typed on the keyboard in the hit list move its selection, and the card follows: the
// line highlighted is always the contact the card shows.
TEST(WindowManagerView, hitList_keysMovingTheSelection_loadTheLine) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    HitListOnScreen on;
    const std::string problem = on.open();
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_TRUE(on.clickLine(0));
    ASSERT_TRUE(on.shows("000028")) << on.shownRecord().toStdString();
    const struct {
        const char* key;
        int line;
        const char* record;
    } keys[] = {{"Down", 1, "000025"}, {"Down", 2, "000012"}, {"Up", 1, "000025"}};
    for (const auto& k : keys) {
        ASSERT_TRUE(pressKeys({QString::fromLatin1(k.key)})) << k.key;
        EXPECT_TRUE(on.shows(k.record)) << k.key << " to line " << k.line << ": the card shows " << on.shownRecord().toStdString();
        EXPECT_EQ(on.list->currentRow(), k.line);
    }
    on.run.shot(QStringLiteral("hit-list-keys"));
}

// A correction saved from the hit list leaves the list open; one click of the mouse on another
// line then loads that line, and the next correction writes the record clicked, not the one saved
// before.
TEST(WindowManagerView, hitList_afterACorrection_oneClickLoadsTheLine_andTheNextCorrectionWritesIt) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    HitListOnScreen on;
    const std::string problem = on.open();
    ASSERT_TRUE(problem.empty()) << problem;
    const auto correctMemo = [&](const char* memo, const char* record) {
        return on.run.run(QStringLiteral("key Form1.Text38 End\ntype Form1.Text38 \"%1\"\nkey Form1.Text38 Enter\nanswer Yes\n"
                                         "click Form1.Command14\nexpect msg \"  RecodNo %2 訂正保存しますか？\" "
                                         "\"JH1XYZ 局を訂正保存しますか？ はい(Y) / いいえ(N) \"\n")
                              .arg(QString::fromUtf8(memo), QString::fromUtf8(record)));
    };

    // Line 2 (record 25) clicked and corrected: the list stays open.
    ASSERT_TRUE(on.clickLine(1));
    ASSERT_TRUE(on.shows("000025")) << on.shownRecord().toStdString();
    ASSERT_TRUE(correctMemo("memo 25", "000025")) << on.run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());

    // One click on line 3 loads record 12 (the list still open), and the correction writes it.
    ASSERT_TRUE(on.list->isVisible()) << "the list stays open after the correction";
    ASSERT_TRUE(on.clickLine(2));
    EXPECT_TRUE(on.shows("000012")) << "the card shows " << on.shownRecord().toStdString();
    EXPECT_EQ(on.list->currentRow(), 2);
    on.run.shot(QStringLiteral("hit-list-after-correction"));
    ASSERT_TRUE(correctMemo("memo 12", "000012")) << on.run.failureText();
    const QString record = QStringLiteral("expect bytes \"C:\\Program Files (x86)\\PLOVANE\\JA1ABCQSLD.dat\" %1 \"JH1XYZ    Taro      "
                                          "%2J 59 59  430FM                  XXCJPI        AA                                  %3\"\n");
    EXPECT_TRUE(on.run.run(record.arg(QStringLiteral("2233"), QStringLiteral("0000122018/06/0212:34"), QStringLiteral("memo 12")) +
                           record.arg(QStringLiteral("4872"), QStringLiteral("0000252022/10/1512:34"), QStringLiteral("memo 25"))))
        << on.run.failureText();
}

// At 1024 x 768, a line picked in the hit list puts the status " 訂正/保存 " up, then its button
// beside it: the status label, sized to its caption when the caption was set, moves clear of the
// button that appeared after (it was cut by it: "訂正/保有").
TEST(WindowManagerSmallScreen, correctionStatus_standsClearOfTheButtonThatAppearsBesideIt) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768)) GTEST_SKIP() << "runs on a screen of 1024 x 768";
    HitListOnScreen on;
    const std::string problem = on.open(QStringLiteral("screen 1024 X 768\n"));
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_TRUE(on.clickLine(1));
    ASSERT_TRUE(on.shows("000025")) << on.shownRecord().toStdString();
    ASSERT_TRUE(windowManagerCaughtUp());
    QWidget* status = on.run.widget(QStringLiteral("Form1.Label21"));
    QWidget* button = on.run.widget(QStringLiteral("Form1.Command14"));
    ASSERT_TRUE(status && button);
    ASSERT_EQ(static_cast<QLabel*>(status)->text(), " 訂正/保存 ");
    ASSERT_TRUE(status->isVisible() && button->isVisible());
    ASSERT_EQ(status->parentWidget(), button->parentWidget());
    EXPECT_FALSE(status->geometry().intersects(button->geometry()))
        << "status " << status->geometry().x() << "+" << status->width() << ", button from " << button->geometry().x();
    // The whole caption in the label's own room.
    EXPECT_LE(QFontMetrics(status->font()).horizontalAdvance(QStringLiteral(" 訂正/保存 ")), status->contentsRect().width());
    on.run.shot(QStringLiteral("correction-status"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-correction-status.png"));
}

}  // namespace
}  // namespace view_testing
