// The keyboard under a real window manager, as a user who works with the keys meets it: the
// program's real message boxes are answered with keys typed through the X server, and the keys
// typed after a box has closed reach the window that asked, in the control that has the focus;
// Space presses the button that has the focus.
#include "real_widgets.h"
#include "window_manager.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

// Answers each box the program shows with the next keys of its queue ("Return", "Escape",
// "Tab Return"), typed once the box has the keyboard (it is the window manager's active window,
// so the keys go where a user's would). A box that never gets the keyboard is closed unanswered
// after a while and named in failures.
class KeysForBoxes : public QObject {
public:
    explicit KeysForBoxes(QStringList keys) : keys_(std::move(keys)) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start(100);
    }
    QStringList titles;    // the boxes answered, in order
    QStringList failures;  // the boxes that never had the keyboard, or found no keys left
    std::string report() const { return (titles.join(QLatin1Char('|')) + QLatin1Char('\n') + failures.join(QLatin1Char('\n'))).toStdString(); }
    // Before its keys, each box first sees a click of the mouse on this window behind it, where
    // the box does not cover it, as a user clicks the window a box blocks.
    void clickFirstOn(QWidget* window) { behind_ = window; }

private:
    void look() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answered_) return;
        if (box != seen_) {
            seen_ = box;
            waited_.start();
        }
        if (behind_ && clickedFor_ != box && QApplication::activeWindow() == box && activeWindowId() == box->winId()) {
            clickedFor_ = box;
            const QRect covered = box->frameGeometry();
            for (const QPoint at : {QPoint(20, 20), QPoint(behind_->width() - 20, behind_->height() - 20),
                                    QPoint(20, behind_->height() - 20), QPoint(behind_->width() - 20, 20)}) {
                const QPoint global = behind_->mapToGlobal(at);
                if (covered.contains(global)) continue;
                clickOnScreen(global);
                break;
            }
            windowManagerCaughtUp();
            clicked_.start();
            return;
        }
        if (behind_ && (clickedFor_ != box || clicked_.elapsed() < 500)) return;
        if (!keys_.isEmpty() && QApplication::activeWindow() == box && activeWindowId() == box->winId()) {
            answered_ = box;
            titles << box->windowTitle();
            pressKeys(keys_.takeFirst().split(QLatin1Char(' ')));
        } else if (waited_.elapsed() > 20000) {
            answered_ = box;
            failures << box->windowTitle() + (keys_.isEmpty() ? QStringLiteral(": no keys left for it") : QStringLiteral(": never had the keyboard"));
            box->close();
        }
    }

    QStringList keys_;
    QTimer timer_;
    QPointer<QWidget> seen_, answered_, behind_, clickedFor_;
    QElapsedTimer waited_, clicked_;
};

// The start on the log of twelve contacts, its first questions answered by the scenario; every
// box after it is a real one, answered through the X server.
void startOnTheLogOfTwelve(RealWidgetRun& run) {
    const QString firstRun = scenario(QStringLiteral("start-banner.script"), QStringLiteral("answer Yes\nanswer OK\nstart PLOVANE"));
    ASSERT_FALSE(firstRun.isEmpty());
    ASSERT_TRUE(run.run(firstRun)) << run.failureText();
    run.realBoxes(QStringLiteral("PLOVANE"));
}

QString nameOf(const ui::Control* c) { return c ? c->form().name() + QLatin1Char('.') + c->name() : QStringLiteral("nothing"); }

bool typeable(const ui::Control* c) {
    const auto* box = dynamic_cast<const ui::TextBox*>(c);
    return box && !box->Locked;
}

// The keys typed next reach the window of the form: it is the window manager's active window
// and holds the widget with the keys; Tab typed on the keyboard walks its controls to a text box
// (when the focus is not in one already), and text typed there at its end arrives in it (and is
// taken out again with BackSpace, so that the road goes on with the box as it was). In a window
// without a text box on Tab's way, the Tabs arriving are the keys arriving.
void typedTextArrivesIn(RealWidgetRun& run, const QString& form) {
    ui::Form* f = run.program()->loadedForm(form);
    ASSERT_TRUE(f && f->Visible()) << form.toStdString();
    QWidget* window = run.view()->widgetOf(*f);
    const bool active = QTest::qWaitFor([&] {
        QWidget* keys = QApplication::focusWidget();
        return windowManagerCaughtUp() && activeWindowId() == window->winId() && keys && keys->window() == window;
    }, 10000);
    ASSERT_TRUE(active) << form.toStdString() << " is not the active window: the window manager's is " << std::hex
                        << activeWindowId() << " (" << form.toStdString() << " is " << window->winId() << std::dec
                        << "), the keys go to " << nameOf(run.program()->focused()).toStdString();
    QList<const ui::Control*> passed;
    while (!typeable(run.program()->focused())) {
        const ui::Control* before = run.program()->focused();
        if (passed.contains(before)) return;  // round the window once: no text box on the way
        passed << before;
        ASSERT_TRUE(pressKeys({QStringLiteral("Tab")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.program()->focused() != before; }, 5000))
            << "Tab on " << nameOf(before).toStdString() << " did not arrive";
    }
    auto* box = dynamic_cast<ui::TextBox*>(run.program()->focused());
    ASSERT_EQ(&box->form(), f) << nameOf(box).toStdString();
    const QString had = box->Text();
    ASSERT_TRUE(pressKeys({QStringLiteral("End")}) && typeText(QStringLiteral("73")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->Text().endsWith(QLatin1String("73")); }, 5000))
        << nameOf(box).toStdString() << " holds \"" << box->Text().toStdString() << "\"";
    ASSERT_TRUE(pressKeys({QStringLiteral("BackSpace"), QStringLiteral("BackSpace")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->Text() == had; }, 5000)) << nameOf(box).toStdString();
}

// The contact editor's call heading and its delete through the real windows, their boxes answered
// by keys as a user's: the call JA1DDD handed over by the heading's prompt over record 2 (JA1BBB)
// begins an add, and "削 除" then finds no stored contact to remove and says so. Record 2 opened
// again, JA1DDD typed over its call box: both questions name JA1BBB, record 2, and JA1BBB is what
// goes, JA1DDD staying; the editor closes, and the list, shown again by "再 検 索", answers a click.
TEST(WindowManagerView, editorsDelete_namesAndRemovesTheStoredContact_afterACallHandedOverOrTypedOver) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    ASSERT_NO_FATAL_FAILURE(startOnTheLogOfTwelve(run));
    {
        KeysForBoxes boxes({QStringLiteral("Return"), QStringLiteral("Return")});
        ASSERT_TRUE(run.run(QStringLiteral("start PLOVANE\n"))) << run.failureText();
    }
    {
        KeysForBoxes boxes({QStringLiteral("Escape")});  // the mouse tool is not started
        ASSERT_TRUE(run.run(QStringLiteral("click Form1.Command15\nexpect Form1.Frame4.Visible \"True\"\n"))) << run.failureText();
    }
    const QString log = QStringLiteral("\"C:\\Program Files (x86)\\PLOVANE\\JA1ABCQSLD.dat\"");
    ASSERT_TRUE(run.run(QStringLiteral("click Form1.Command28\nclick Form7.Command7\ncell Form8.MSHFlexGrid1 2 1\n"
                                       "expect Form15.Text1.Text \"  JA1BBB\"\ndown Form15.Label1\n"
                                       "type Form6.Text1 \"ja1ddd\"\nkey Form6.Text1 Enter\n"
                                       "expect Form15.Text1.Text \"JA1DDD\"\nexpect Form15.Command1.Enabled \"False\"\n")))
        << run.failureText();
    {
        KeysForBoxes boxes({QStringLiteral("Return")});
        ASSERT_TRUE(run.run(QStringLiteral("click Form15.Command7\nexpect file %1 size 2436\n").arg(log))) << run.failureText();
        EXPECT_EQ(boxes.report(), " ★ 一行削除\n");
    }
    ASSERT_TRUE(run.run(QStringLiteral("cell Form8.MSHFlexGrid1 2 1\nexpect Form15.Text1.Text \"  JA1BBB\"\n"
                                       "click Form15.Command9\ntype Form15.Text1 \"JA1DDD\"\n")))
        << run.failureText();
    {
        KeysForBoxes boxes({QStringLiteral("Return"), QStringLiteral("Return")});
        ASSERT_TRUE(run.run(QStringLiteral("click Form15.Command7\nexpect file %1 size 2233\nexpect Form15.Loaded \"False\"\n").arg(log)))
            << run.failureText();
        EXPECT_EQ(boxes.report(), "     JA1BBB 局  000002 番を完全削除します|  再度確認 JA1BBB 局を完全削除します\n");
    }
    ASSERT_TRUE(run.run(QStringLiteral("expect bytes %1 0 \"JA1AAA\"\nexpect bytes %1 203 \"JA1CCC\"\n"
                                       "expect bytes %1 406 \"JA1DDD\"\nexpect bytes %1 2030 \"JA1LLL\"\n"
                                       "click Form10.Command6\ncell Form8.MSHFlexGrid1 3 1\nexpect Form15.Text1.Text \"  JA1DDD\"\n"
                                       "expect Form8.MSHFlexGrid1.Row \"3\"\n").arg(log)))
        << run.failureText();
}

// An OK notice on the first start: the archiver's install offered over the set-up screen. The
// name typed next arrives in the name box, where the set-up put the focus.
TEST(WindowManagerView, keys_afterTheArchiverOffer_goIntoTheSetUpScreen) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    run.realBoxes(QStringLiteral("PLOVANE"));
    KeysForBoxes boxes({QStringLiteral("Return")});
    ASSERT_TRUE(run.run(QStringLiteral("install\nclock 2026-12-14 14:20:00\nstart PLOVANE\n"))) << run.failureText();
    EXPECT_EQ(boxes.report(), " ★ 圧縮/解凍ソフトウェア ★ \n");
    ASSERT_EQ(nameOf(run.program()->focused()).toStdString(), "Form1.Text20");
    typedTextArrivesIn(run, QStringLiteral("Form1"));
    ASSERT_TRUE(typeText(QStringLiteral("Taro")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<ui::TextBox*>(run.program()->focused())->Text() == QLatin1String("Taro"); }, 5000));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-setup-after-offer.png"));
}

// Every kind of box on a log of twelve contacts: the start's questions (Yes/No and the archiver
// notice), the question of "スタート", the main window's correction question, the contact
// editor's two-step confirmations of a correction and of the one-line delete, the add window's
// question, whose Yes moves the keys to the list bar, and the print's two questions, after which
// the print window is gone and the list window under it has the keys, as after the print window
// closed by its own button.
TEST(WindowManagerView, keys_afterEveryKindOfBox_reachTheWindowThatAsked) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    ASSERT_NO_FATAL_FAILURE(startOnTheLogOfTwelve(run));
    const QString yes = QStringLiteral("Return"), no = QStringLiteral("Escape");
    {
        KeysForBoxes boxes({yes, yes});
        ASSERT_TRUE(run.run(QStringLiteral("start PLOVANE\n"))) << run.failureText();
        EXPECT_EQ(boxes.report(), "     Mirelka | ★ 圧縮/解凍ソフトウェア ★ \n");
        typedTextArrivesIn(run, QStringLiteral("Form1"));
    }
    {
        KeysForBoxes boxes({no});
        ASSERT_TRUE(run.run(QStringLiteral("click Form1.Command15\nexpect Form1.Frame4.Visible \"True\"\n"))) << run.failureText();
        EXPECT_EQ(boxes.report(), "     Varnix解凍(Mus) \n");
        typedTextArrivesIn(run, QStringLiteral("Form1"));
    }
    {
        KeysForBoxes boxes({yes});
        ASSERT_TRUE(run.run(QStringLiteral("press Form1.Command11\nexpect Form1.Command14.Visible \"True\"\nclick Form1.Command14\n")))
            << run.failureText();
        EXPECT_EQ(boxes.report(), "  RecodNo 000012 訂正保存しますか？\n");
        typedTextArrivesIn(run, QStringLiteral("Form1"));
    }
    ASSERT_TRUE(run.run(QStringLiteral("click Form1.Command28\nclick Form7.Command7\ncell Form8.MSHFlexGrid1 3 1\n"
                                       "expect Form15.Visible \"True\"\n")))
        << run.failureText();
    {
        KeysForBoxes boxes({yes, yes});
        ASSERT_TRUE(run.run(QStringLiteral("click Form15.Command1\n"))) << run.failureText();
        EXPECT_EQ(boxes.report(), "          Taro様 000003番  ★ 訂 正 保 存 ？ ★|          Taro様 000003番  ＞＞＞ ★ 再度確認 ★ ＜＜＜\n");
        typedTextArrivesIn(run, QStringLiteral("Form15"));
    }
    {
        KeysForBoxes boxes({yes, yes});
        ASSERT_TRUE(run.run(QStringLiteral("click Form15.Command7\n"))) << run.failureText();
        EXPECT_EQ(boxes.report(), "     JA1CCC 局  000003 番を完全削除します|  再度確認 JA1CCC 局を完全削除します\n");
        // The editor closed with the contact deleted; the list has the keys. The delete cut the list
        // to its heading: "再 検 索" shows its rows again for the next pick.
        typedTextArrivesIn(run, QStringLiteral("Form8"));
    }
    {
        KeysForBoxes boxes({yes});
        ASSERT_TRUE(run.run(QStringLiteral("click Form10.Command6\ncell Form8.MSHFlexGrid1 3 1\nexpect Form15.Visible \"True\"\nclick Form15.Command11\ntype Form6.Text1 \"ja1bbb\"\nkey Form6.Text1 Enter\n"
                                           "key Form15.Text1 Enter\nclick Form15.Command3\nexpect Form25.Visible \"True\"\n"
                                           "click Form25.Command1\nexpect Form25.Loaded \"False\"\n")))
            << run.failureText() << boxes.report();
        EXPECT_EQ(boxes.report(), "                    JA1ABC局 新規追加登録 \n");
        EXPECT_EQ(nameOf(run.program()->focused()).toStdString(), "Form10.Command6");
        typedTextArrivesIn(run, QStringLiteral("Form10"));
    }
    {
        KeysForBoxes boxes({yes, yes});
        ASSERT_TRUE(run.run(QStringLiteral("press Form8.Command4\nexpect Form21.Visible \"True\"\nclick Form21.Command1\n"
                                           "expect Form21.Loaded \"False\"\n")))
            << run.failureText();
        EXPECT_EQ(boxes.report(), "《　印 刷 確 認  》                              |《　印 刷 再 確 認  》                              \n");
        typedTextArrivesIn(run, QStringLiteral("Form8"));
    }
    // No box at all: the print window closed by its "中  止" leaves the keys to the list too.
    ASSERT_TRUE(run.run(QStringLiteral("press Form8.Command4\nexpect Form21.Visible \"True\"\nclick Form21.Command2\n"
                                       "expect Form21.Loaded \"False\"\n")))
        << run.failureText();
    typedTextArrivesIn(run, QStringLiteral("Form8"));
}

// Space on a focused push button presses it, as Return does: "スタート" on the title screen
// and "TOP" on the working screen, each reached with Tab.
TEST(WindowManagerView, space_pressesTheFocusedButton) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenario(QStringLiteral("start-banner.script"), QStringLiteral("answer No"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    ui::Form* main = run.program()->loadedForm(QStringLiteral("Form1"));
    ASSERT_TRUE(main);
    QWidget* window = run.view()->widgetOf(*main);
    const auto tabTo = [&](const char* name) {
        ui::Control* button = main->control(QString::fromLatin1(name));
        for (int n = 0; n < 60 && run.program()->focused() != button; ++n) {
            const ui::Control* before = run.program()->focused();
            if (!pressKeys({QStringLiteral("Tab")})) break;
            QTest::qWaitFor([&] { return run.program()->focused() != before; }, 5000);
        }
        return run.program()->focused() == button;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowManagerCaughtUp() && activeWindowId() == window->winId(); }, 10000));
    ASSERT_TRUE(tabTo("Command15"));
    run.runner().services().dialogs.queueAnswer(ui::vbNo);  // the mouse tool's question
    ASSERT_TRUE(pressKeys({QStringLiteral("space")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->control(QStringLiteral("Frame4"))->Visible(); }, 5000)) << "スタート was not pressed";
    ASSERT_TRUE(tabTo("Command3"));
    ASSERT_TRUE(pressKeys({QStringLiteral("space")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->control(QStringLiteral("Frame3"))->Visible(); }, 5000)) << "TOP was not pressed";
}

// A click on the main window behind a box that blocks it does not take the keyboard from the box:
// the box is the active window again, and its keys answer it, as on Windows, where such a click
// brings the box forward.
TEST(WindowManagerView, keys_afterAClickOnTheWindowBehindABox_stillAnswerTheBox) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    ASSERT_NO_FATAL_FAILURE(startOnTheLogOfTwelve(run));
    {
        KeysForBoxes boxes({QStringLiteral("Return"), QStringLiteral("Return")});
        ASSERT_TRUE(run.run(QStringLiteral("start PLOVANE\n"))) << run.failureText();
        EXPECT_EQ(boxes.report(), "     Mirelka | ★ 圧縮/解凍ソフトウェア ★ \n");
    }
    QWidget* main = run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form1")));
    ASSERT_TRUE(main && main->isVisible());
    KeysForBoxes boxes({QStringLiteral("Escape")});
    boxes.clickFirstOn(main);
    ASSERT_TRUE(run.run(QStringLiteral("click Form1.Command15\nexpect Form1.Frame4.Visible \"True\"\n"))) << run.failureText();
    EXPECT_EQ(boxes.report(), "     Varnix解凍(Mus) \n");
    typedTextArrivesIn(run, QStringLiteral("Form1"));
}

}  // namespace
}  // namespace view_testing
