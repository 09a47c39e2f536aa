// The windows as a user meets them: title bars only where the design has one, the inside at its
// design size, windows that stay where they are put, drags that end on the release, the close box,
// the keyboard's focus and the text boxes' selection, clipboard and edit menu.
#include "view_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace view_testing {
namespace {

using testing_support::DemoForm;

// A bordered window whose design has neither caption nor control box, as the call prompt.
class Captionless : public ui::Form {
public:
    // Used as the registered form name; the close test looks the form up by this same text.
    static constexpr const char* kName = "Captionless";
    explicit Captionless(ui::Application& app) : ui::Form(app, kName) {
        BorderStyle = 1;
        ControlBox = false;
        Move(1500, 750, 1950, 1830);
        Text1.Move(120, 1380, 1215, 300);
        // Counts unload runs, so a test can tell whether a close reached the form's own unload
        // handler.
        onUnload = [this](int&) { unloads++; };
        // A press anywhere on the form's background starts a window drag, which the drag test
        // follows until the release.
        onMouseDown = [this](int, int, double, double) { DragMove(); };
    }
    ui::TextBox Text1{*this, "Text1"};
    int unloads = 0;
};

// A fixed-size window with a caption and a control box.
class FixedDialog : public ui::Form {
public:
    static constexpr const char* kName = "FixedDialog";
    // Only a fixed border and a caption are set; the control box keeps its default, so this window
    // shows the title bar without a maximise button.
    explicit FixedDialog(ui::Application& app) : ui::Form(app, kName) {
        BorderStyle = 1;
        setCaption(QStringLiteral("統計"));
    }
};

// A disabled notice without caption, shown over a window to say that something is under way.
class Notice : public ui::Form {
public:
    static constexpr const char* kName = "Notice";
    explicit Notice(ui::Application& app) : ui::Form(app, kName) {
        BorderStyle = 3;
        ControlBox = false;
        Move(0, 0, 4395, 1680);
        // Disabled so the notice takes no input: the press test checks that focus and typing stay
        // in the main window beneath it.
        setEnabled(false);
        Label1.Move(120, 120, 2415, 375);
        Label1.setForeColor(0x0000FF);  // red, as &HBBGGRR
        Label1.setCaption(QStringLiteral("■■■■■■"));
    }
    ui::Label Label1{*this, "Label1"};
};

// Fixture that adds the three forms above to the demo program before each test.
class WindowView : public DemoView {
protected:
    void SetUp() override {
        DemoView::SetUp();
        // Forms must be registered before program.form<T>() can load them.
        program.registerForm<Captionless>();
        program.registerForm<FixedDialog>();
        program.registerForm<Notice>();
    }
    // Loads and shows the captionless form inside a program event, as a user action would, and
    // returns it.
    Captionless& captionless() {
        Captionless& f = program.form<Captionless>();
        program.runEvent([&] { f.Show(); });
        return f;
    }
    void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // A move carries no triggering button while press and release carry the left one; held
        // gives the buttons still down. The global point is mapped from the widget so the drag
        // sees screen positions.
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, {});
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(WindowView, titleBar_onlyWithACaptionOrAControlBox_andTheInsideKeepsItsDesignSize) {
    QWidget* titled = window();  // "デモ", 9000 x 7200 twips, sizable
    EXPECT_TRUE(titled->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(titled->windowFlags() & Qt::WindowMaximizeButtonHint);
    // 9000 x 7200 twips at 15 per pixel is 600 x 480; the widget is the inside, that size less the
    // 8 and 31 pixels the outer size gives to frame and title bar.
    EXPECT_EQ(titled->size(), QSize(600 - 8, 480 - 31));
    QWidget* bare = view.widgetOf(captionless());
    EXPECT_FALSE(bare->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(bare->windowFlags() & Qt::WindowCloseButtonHint);
    // Fixed single without a caption: its one-pixel line is drawn by the view, inside the design's
    // outer size, and the controls lie inside that line.
    EXPECT_TRUE(bare->windowFlags() & Qt::FramelessWindowHint);
    // 1950 / 15 = 130 and 1830 / 15 = 122: with no title bar, the whole outer size is the widget.
    EXPECT_EQ(bare->size(), QSize(130, 122));
    QWidget* text = view.widgetOf(program.form<Captionless>().Text1);
    // 120 / 15 = 8 and 1380 / 15 = 92, each shifted by 1 for the drawn line.
    EXPECT_EQ(text->pos(), QPoint(1 + 8, 1 + 92));
    const QImage shot = bare->grab().toImage();
    // Column 0 and the bottom-right pixel (129, 121) are the line; column 1 is already inside it.
    EXPECT_EQ(QColor(shot.pixel(0, 60)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(129, 121)), QColor(Qt::black));
    EXPECT_NE(QColor(shot.pixel(1, 60)), QColor(Qt::black));
}

TEST_F(WindowView, fixedWindowWithAControlBox_hasNoMaximiseButton) {
    QWidget* fixed = view.widgetOf(program.form<FixedDialog>());
    EXPECT_TRUE(fixed->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(fixed->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowView, windowWithoutControlBox_refusesAClose_andStaysForItsOwnButtons) {
    Captionless& f = captionless();
    // A bare close request, as the window manager sends for the system close.
    QCloseEvent close;
    QCoreApplication::sendEvent(view.widgetOf(f), &close);
    // Zero unloads means the refused close never reached the form's unload handler.
    EXPECT_EQ(f.unloads, 0);
    EXPECT_TRUE(program.isLoaded(QStringLiteral("Captionless")));
    EXPECT_TRUE(view.widgetOf(f)->isVisible());
}

TEST_F(WindowView, window_staysWhereLeftAndTopPutIt_whenItsSizeChanges) {
    Captionless& f = captionless();
    QWidget* w = view.widgetOf(f);
    EXPECT_EQ(w->pos(), QPoint(100, 50));
    w->move(300, 200);  // as if the window manager had shifted it
    // Changing the size must not pull the window back to its design Left and Top.
    program.runEvent([&] { f.setWidth(3000); });
    EXPECT_EQ(w->pos(), QPoint(300, 200));
    // 3000 twips / 15 = 200 pixels: an explicit Left moves the window, the manually set top stays.
    program.runEvent([&] { f.setLeft(1500 + 1500); });
    EXPECT_EQ(w->pos().x(), 200);
}

TEST_F(WindowView, dragByTheBackground_followsThePointer_andEndsOnTheRelease) {
    Captionless& f = captionless();
    QWidget* w = view.widgetOf(f);
    const QPoint start = w->pos();
    mouse(w, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    // Pointer moved from (10, 10) to (40, 30), so the window follows by (30, 20).
    mouse(w, QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(w->pos(), start + QPoint(30, 20));
    EXPECT_EQ(f.Left(), (start.x() + 30) * 15);  // the form's place follows
    mouse(w, QEvent::MouseButtonRelease, QPoint(40, 30), Qt::NoButton);
    EXPECT_FALSE(view.dragging());
    // After the release a move with no button held must not shift the window any more.
    mouse(w, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(w->pos(), start + QPoint(30, 20));
}

TEST_F(WindowView, escAndEnter_pressOnlyAButtonTheUserCanSeeAndUse) {
    // Each case changes the two buttons; the loop checks whether Esc and Enter then press them.
    struct Case {
        const char* what;
        void (*change)(DemoForm&);
        bool pressed;
    } cases[] = {
        {"visible and enabled", [](DemoForm&) {}, true},
        {"hidden", [](DemoForm& f) { f.Command1.setVisible(false); f.Command2.setVisible(false); }, false},
        {"disabled", [](DemoForm& f) { f.Command1.setEnabled(false); f.Command2.setEnabled(false); }, false},
        {"beyond the window's edge", [](DemoForm& f) { f.Command1.setTop(f.Height()); f.Command2.setLeft(f.Width() + 15); }, false},
    };
    for (const Case& c : cases) {
        // The form is shared by all cases, so both buttons are made visible, enabled and placed
        // back before each case changes them.
        program.runEvent([&] {
            for (ui::CommandButton* b : {&form().Command1, &form().Command2}) {
                b->setVisible(true);
                b->setEnabled(true);
            }
            form().Command1.setTop(600);
            form().Command2.setLeft(1440);
            // Command1's top set to the form's height puts it below the inside; Command2's left
            // one pixel (15 twips) past the width puts it beyond the right edge.
            c.change(form());
            form().Text1.SetFocus();
        });
        QLineEdit* box = widget<QLineEdit>(form().Text1);
        program.log.clear();
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        // The two keys between them press both buttons only when the user could click them.
        EXPECT_EQ(program.log.contains(QStringLiteral("Command2.Click")), c.pressed) << c.what;
        EXPECT_EQ(program.log.contains(QStringLiteral("Command1.Click")), c.pressed) << c.what;
        EXPECT_TRUE(form().Text1.hasFocus()) << c.what;
    }
}

TEST_F(WindowView, focusedControlHiddenOrDisabled_focusMovesOnToOneThatTakesIt) {
    // The unary plus turns each capture-less lambda into a function pointer, so the list has one
    // element type.
    for (auto hide : {+[](DemoForm& f) { f.Command1.setVisible(false); }, +[](DemoForm& f) { f.Command1.setEnabled(false); }}) {
        // Command1 is restored before each pass, so both hides start from it focused.
        program.runEvent([&] { form().Command1.setVisible(true); form().Command1.setEnabled(true); form().Command1.SetFocus(); });
        ASSERT_TRUE(form().Command1.hasFocus());
        program.runEvent([&] { hide(form()); });
        QApplication::processEvents();  // the window's activation
        ASSERT_NE(program.focused(), nullptr);
        // Focus must land on a control that takes input, and Qt's focus widget must be that
        // control's widget.
        EXPECT_TRUE(program.focused()->takesInput()) << program.focused()->name().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), view.widgetOf(*program.focused()));
    }
}

TEST_F(WindowView, disabledNoticeShownByAPressInATextBox_leavesTheTypedLettersToTheBox) {
    // The box's press empties it, shows the notice and gives the box the focus again.
    form().Text1.onMouseDown = [this](int, int, double, double) {
        form().Text1.setText(QString());
        program.form<Notice>().Show();
        form().Text1.SetFocus();
    };
    program.runEvent([&] { form().Command1.SetFocus(); });
    QApplication::processEvents();
    // The press runs Text1's mouse-down handler above: it empties the box, shows the notice and
    // refocuses the box.
    QTest::mouseClick(view.widgetOf(form().Text1), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();  // the windows' activations
    ASSERT_TRUE(view.widgetOf(program.form<Notice>())->isVisible());
    // The disabled notice must not become the active window; the main window keeps it.
    EXPECT_EQ(QApplication::activeWindow(), window());
    ASSERT_EQ(QApplication::focusWidget(), view.widgetOf(form().Text1));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("jh1c"));
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("jh1c"));
    EXPECT_TRUE(form().Text1.hasFocus());
    // The disabled window's label is drawn in its own colour, not greyed.
    const QImage label = view.widgetOf(program.form<Notice>().Label1)->grab().toImage();
    int red = 0;
    // Counts pure red pixels in the label's image; more than 20 shows the caption drawn in its
    // colour, not greyed.
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (label.pixelColor(x, y) == QColor(Qt::red)) ++red;
    EXPECT_GT(red, 20);
}

TEST_F(WindowView, tabIntoATextBox_selectsItsText_soTypingReplacesIt) {
    // The box is first in the design, so Tab from the last control comes round to it.
    program.runEvent([&] { form().Text1.setText(QStringLiteral("11:40")); form().MonthView1.SetFocus(); });
    QApplication::processEvents();  // the window's activation
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    // Tab is sent to whichever widget holds focus after the activation.
    QTest::keyClick(from, Qt::Key_Tab);
    ASSERT_TRUE(form().Text1.hasFocus());
    EXPECT_EQ(widget<QLineEdit>(form().Text1)->selectedText(), QStringLiteral("11:40"));
    // The selected text is replaced, not appended to: "11:40" becomes "123".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123"));
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("123"));
}

// A key sequence and the selection start and length expected after it.
struct SelectionCase {
    const char* what;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    int start, length;
};

TEST_F(WindowView, shiftWithArrowsHomeAndEnd_andCtrlA_selectInATextBox) {
    const SelectionCase cases[] = {
        {"Shift+Left twice from the end", {{Qt::Key_End, {}}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}}, 2, 2},
        {"Shift+Home from the middle", {{Qt::Key_End, {}}, {Qt::Key_Left, {}}, {Qt::Key_Home, Qt::ShiftModifier}}, 0, 3},
        {"Shift+End, then Shift+Left shrinks it", {{Qt::Key_Home, {}}, {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}}, 0, 3},
        {"Ctrl+A", {{Qt::Key_Home, {}}, {Qt::Key_A, Qt::ControlModifier}}, 0, 4},
        {"Left ends a selection at its start", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left, {}}}, 0, 0},
    };
    program.runEvent([&] { form().Text1.setText(QStringLiteral("JA1Z")); form().Text1.SetFocus(); });
    QLineEdit* box = widget<QLineEdit>(form().Text1);
    for (const SelectionCase& c : cases) {
        // The box is not reset between cases; each case begins with End, Home or Ctrl+A to set its
        // own starting point. For "JA1Z", End then Shift+Left twice selects from 2 for 2
        // characters.
        for (const auto& [key, mods] : c.keys) QTest::keyClick(box, key, mods);
        EXPECT_EQ(form().Text1.SelStart(), c.start) << c.what;
        EXPECT_EQ(form().Text1.SelLength(), c.length) << c.what;
        // The widget's selection and the form's SelStart and SelLength must agree.
        EXPECT_EQ(box->selectedText(), form().Text1.Text().mid(c.start, c.length)) << c.what;
    }
}

TEST_F(WindowView, ctrlCAndCtrlV_copyAndPasteAsTypedText_withinMaxLength) {
    program.runEvent([&] { form().Text1.setText(QStringLiteral("ab")); form().Text1.SetFocus(); });
    QLineEdit* box = widget<QLineEdit>(form().Text1);
    // A two-line clipboard; only what fits is pasted as typed characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("xyzw\nsecond line"));
    QTest::keyClick(box, Qt::Key_End);
    program.log.clear();
    // The paste runs through Text1's KeyPress handling one character at a time, as typing would.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V's own KeyPress (22), then each character: 'x' is swallowed by the box's handler,
    // and MaxLength 5 keeps "abyzw".
    EXPECT_EQ(program.log.first(), QStringLiteral("Text1.KeyPress 22"));
    // 120 is the code of 'x': it is logged even though the handler swallows it.
    EXPECT_TRUE(program.log.contains(QStringLiteral("Text1.KeyPress 120")));
    EXPECT_TRUE(program.log.contains(QStringLiteral("Text1.Change abyzw")));
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("abyzw"));
    // The form's Text and the widget's text must match after a paste.
    EXPECT_EQ(box->text(), QStringLiteral("abyzw"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Select all then cut: the clipboard takes the whole text and the box is left empty.
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abyzw"));
    EXPECT_EQ(form().Text1.Text(), QString());
}

TEST_F(WindowView, rightClickOnATextBox_offersTheEditMenu_whosePasteIsTyped) {
    program.runEvent([&] { form().Text1.setText(QStringLiteral("JA")); form().Text1.SetFocus(); });
    QLineEdit* box = widget<QLineEdit>(form().Text1);
    QGuiApplication::clipboard()->setText(QStringLiteral("1A"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));  // the caret stays where it was
    // The right click opens the box's own menu, found by its object name among the box's children.
    auto* menu = box->findChild<QMenu*>(QStringLiteral("editMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, QStringList({"切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除(&D)", "すべて選択(&A)"}));
    program.log.clear();
    // Triggers the paste item; "1A" goes after the caret at the end of "JA", giving "JA1A".
    menu->actions().at(2)->trigger();
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("JA1A"));
    // 49 is the code of '1': the menu's paste also goes through KeyPress.
    EXPECT_TRUE(program.log.contains(QStringLiteral("Text1.KeyPress 49")));
    // Closes the menu so the popup does not stay open past the test.
    menu->close();
}

}  // namespace
}  // namespace view_testing
