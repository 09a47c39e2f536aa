// The user's actions on the widgets reach the model through its input entry points, with the
// model's events in Windows order, and the widgets show the model's answer.
#include "view_fixture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace view_testing {
namespace {

// Builds a QStringList from UTF-8 literals, so the expected event logs are written as plain brace
// lists.
QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items) out << QString::fromUtf8(s);
    return out;
}

// Sends a single press or release straight to the widget. A press reports its button as held; a
// release reports none held, as Qt describes the button state after the event. This lets a test
// send a press and a release separately, at different points.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, {});
    QCoreApplication::sendEvent(w, &e);
}

struct ClickCase {
    const char* control;
    QStringList events;
};

// The log is cleared before each case, so each expected list holds only what that one click
// raised. Check1's list starts with Text1.LostFocus because the shown window gave Text1 the focus.
// After the loop, Option1 is unchecked because the model's option group clears it, not the
// toolkit's exclusive group.
TEST_F(DemoView, mouseClickOnWidget_raisesModelEventsInWindowsOrder) {
    const ClickCase cases[] = {
        {"Label1", L({"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click"})},
        // The check box takes the focus from the box the shown window gave it.
        {"Check1", L({"Text1.LostFocus", "Check1.MouseDown 1 value 0", "Check1.MouseUp 1", "Check1.Click 1"})},
        {"Command1", L({"Command1.Click"})},
        {"Option2", L({"Option2.Click"})},
    };
    for (const ClickCase& c : cases) {
        program.log.clear();
        QWidget* w = view.widgetOf(*form().control(QString::fromUtf8(c.control)));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(program.log, c.events) << c.control;
    }
    EXPECT_TRUE(widget<QCheckBox>(form().Check1)->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(form().Option2)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(form().Option1)->isChecked());  // the model's group, not the toolkit's
}

// The press alone gives MouseDown only. Click comes after the release, following MouseUp.
TEST_F(DemoView, pressAndRelease_areSeparateModelEvents) {
    QWidget* label = view.widgetOf(form().Label1);
    sendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(4, 4));
    EXPECT_EQ(program.log, L({"Label1.MouseDown 1"}));
    sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(4, 4));
    EXPECT_EQ(program.log, L({"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click"}));
}

// A release 50 pixels left of the label still gives MouseUp but no Click. The right button reports
// button 2 and, like the outside release, gives no Click.
TEST_F(DemoView, releaseAwayFromControl_orRightButton_givesNoClick) {
    QWidget* label = view.widgetOf(form().Label1);
    sendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(4, 4));
    sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-50, 4));
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(program.log, L({"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.MouseDown 2", "Label1.MouseUp 2"}));
}

// A double click reaches a widget as press, release, double-click, release.
void doubleClick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(4, 4));
}

// The handler is attached for this test only. The first click of the pair gives the ordinary
// MouseDown, MouseUp, Click; the second gives DblClick, and then its release gives MouseUp.
TEST_F(DemoView, doubleClick_givesDblClickThenMouseUp) {
    form().Label1.onDblClick = [this] { program.log << QStringLiteral("Label1.DblClick"); };
    doubleClick(view.widgetOf(form().Label1));
    EXPECT_EQ(program.log, L({"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click", "Label1.DblClick", "Label1.MouseUp 1"}));
}

// Both clicks of the double click toggle the box, 0 to 1 and back to 0, so it ends unchecked with
// two Click events.
TEST_F(DemoView, checkBoxDoubleClick_togglesTwice) {
    doubleClick(view.widgetOf(form().Check1));
    EXPECT_EQ(form().Check1.Value(), ui::vbUnchecked);
    EXPECT_EQ(program.log.filter(QStringLiteral(".Click")), L({"Check1.Click 1", "Check1.Click 0"}));
}

struct TypingCase {
    char key;
    const char* text;  // the model's text afterwards
};

// The fixture's KeyPress handler decides each key. Per the cases, 'x' is swallowed so the text
// stays "b", and 'a' arrives as "A". After every key the line edit shows exactly the model's text.
TEST_F(DemoView, keyTyped_goesThroughKeyPress_andTheWidgetShowsTheModelText) {
    QLineEdit* edit = widget<QLineEdit>(form().Text1);
    const TypingCase cases[] = {{'b', "b"}, {'x', "b"}, {'a', "bA"}, {'c', "bAc"}};
    for (const TypingCase& c : cases) {
        QTest::keyClick(edit, c.key);
        EXPECT_EQ(form().Text1.Text(), QString::fromUtf8(c.text)) << c.key;
        EXPECT_EQ(edit->text(), form().Text1.Text()) << c.key;
    }
    EXPECT_TRUE(program.log.contains(QStringLiteral("Text1.KeyPress 120")));  // the swallowed x was offered
}

// Seven digits typed leave five: the model's MaxLength for Text1 cuts the rest, and the widget
// shows the model's text.
TEST_F(DemoView, maxLength_isKeptByTheModel) {
    QLineEdit* edit = widget<QLineEdit>(form().Text1);
    QTest::keyClicks(edit, QStringLiteral("1234567"));
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
}

// "abc" is typed as "Abc". Left puts the caret between b and c at position 2, and Backspace
// removes b, giving "Ac" with the caret at 1.
TEST_F(DemoView, backspaceAndArrows_editAtTheModelsCaret) {
    QLineEdit* edit = widget<QLineEdit>(form().Text1);
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("Ac"));
    EXPECT_EQ(edit->cursorPosition(), 1);
}

// Return in the box presses the default button Command1 and Escape presses the cancel button
// Command2, while the focus stays on Text1.
TEST_F(DemoView, enterAndEscape_pressTheDefaultAndCancelButtons) {
    QLineEdit* edit = widget<QLineEdit>(form().Text1);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    // The box has had the focus since its window was shown.
    EXPECT_TRUE(form().Text1.hasFocus());
    EXPECT_EQ(program.log, L({"Command1.Click", "Command2.Click"}));
}

// A composing (preedit) string does not reach the model, so the text stays empty. Only the commit
// string is typed in, and it is offered through KeyPress by its character code.
TEST_F(DemoView, inputMethodCommit_isTypedIntoTheModel) {
    QLineEdit* edit = widget<QLineEdit>(form().Text1);
    QInputMethodEvent composing(QStringLiteral("にほん"), {});
    QCoreApplication::sendEvent(edit, &composing);
    EXPECT_EQ(form().Text1.Text(), QString());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("日本"));
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("日本"));
    EXPECT_EQ(edit->text(), QStringLiteral("日本"));
    EXPECT_TRUE(program.log.contains(QStringLiteral("Text1.KeyPress %1").arg(QChar(u'日').unicode())));
}

// A click 2 pixels from the left edge puts the model's caret at 0, so 'z' is inserted before
// "abcd".
TEST_F(DemoView, clickInText_movesTheModelsCaret) {
    QLineEdit* edit = widget<QLineEdit>(form().Text1);
    program.runEvent([&] { form().Text1.setText(QStringLiteral("abcd")); });
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    EXPECT_EQ(form().Text1.SelStart(), 0);
    QTest::keyClick(edit, 'z');
    EXPECT_EQ(form().Text1.Text(), QStringLiteral("zabcd"));
}

TEST_F(DemoView, listAndComboPicks_reachTheModel) {
    QListWidget* list = widget<QListWidget>(form().List1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(form().List1.ListIndex(), 1);
    QComboBox* combo = widget<QComboBox>(form().Combo1);
    emit combo->activated(2);  // what the drop-down list sends when the user picks
    EXPECT_EQ(form().Combo1.Text(), QStringLiteral("CW"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("CW"));
    EXPECT_TRUE(program.log.contains(QStringLiteral("List1.Click 1")));
    // One press: the line is selected before the press's MouseDown reads it.
    EXPECT_TRUE(program.log.contains(QStringLiteral("List1.MouseDown 1 index 1")));
    EXPECT_TRUE(program.log.contains(QStringLiteral("Combo1.Click CW")));
}

// After the typing, a click on the label must come out as Label1.Click. That would not happen if
// the combo box still held a press waiting for its release.
TEST_F(DemoView, typingIntoAComboBox_changesTheModelText) {
    QComboBox* combo = widget<QComboBox>(form().Combo1);
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("AM"));
    EXPECT_EQ(form().Combo1.Text(), QStringLiteral("AM"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("AM"));
    EXPECT_EQ(program.log.last(), QStringLiteral("Combo1.Change AM"));
    QTest::mouseClick(view.widgetOf(form().Label1), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(program.log.last(), QStringLiteral("Label1.Click"));  // no release left waiting on the combo
}

// A single small step takes the bar to 2. Model, widget and the Change event all agree on that
// value.
TEST_F(DemoView, scrollBarArrow_changesTheModelValue) {
    QScrollBar* bar = widget<QScrollBar>(form().HScroll1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form().HScroll1.Value(), 2);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(program.log.last(), QStringLiteral("HScroll1.Change 2"));
}

// A change that asks a question: the modal window takes the release of the press on the bar's
// page area. The bar must not go on stepping as if still held, one question after the other.
TEST_F(DemoView, scrollBarPress_whoseChangeAsksAQuestion_endsWithTheQuestion) {
    // The window is shown and exposed so the press lands on a real bar with its auto-repeat.
    QScrollBar* bar = widget<QScrollBar>(form().HScroll1);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    int changes = 0;
    // Only the first Change opens the question; later ones would only be counted. The dialog gets
    // the button release after 20 ms and closes itself at 900 ms, after the bar's repeat delay.
    form().HScroll1.onChange = [&] {
        if (++changes > 1) return;
        // The button comes up at once; the answer comes after the bar's delay before it repeats.
        QDialog box(window());
        QTimer::singleShot(20, &box, [&box] { QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5)); });
        QTimer::singleShot(900, &box, &QDialog::accept);
        box.exec();
    };
    // The press is 40 pixels from the right end, on the page area, so it pages instead of dragging
    // the handle.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() - 40, bar->height() / 2));
    // Waiting another 900 ms gives a bar still stepping as if held time to raise a second Change,
    // which would make changes greater than 1.
    QTest::qWait(900);  // past the delay again, after the answer
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form().HScroll1.Value(), bar->value());
}

// The model's date value is a count of days from 1899-12-30. Setting it one higher makes the
// calendar select the next day, which shows the model drives the widget too.
TEST_F(DemoView, calendarClick_isTheModelsDateClick) {
    QCalendarWidget* calendar = widget<QCalendarWidget>(form().MonthView1);
    const QDate day(2025, 12, 24);
    emit calendar->clicked(day);
    const double count = QDate(1899, 12, 30).daysTo(day);
    EXPECT_EQ(form().MonthView1.Value(), count);
    EXPECT_EQ(program.log.last(), QStringLiteral("MonthView1.DateClick %1").arg(count));
    program.runEvent([&] { form().MonthView1.setValue(count + 1); });
    EXPECT_EQ(calendar->selectedDate(), day.addDays(1));
}

// The loop waits up to 2 seconds for the first tick. At a 5 ms interval, a timer left running
// would tick several more times in the extra 30 ms, so exactly one Timer event shows the handler
// switched it off.
TEST_F(DemoView, timer_firesOnlyThroughTheModel) {
    program.runEvent([&] {
        form().Timer1.setInterval(5);
        form().Timer1.setEnabled(true);
    });
    QElapsedTimer waited;
    waited.start();
    while (!program.log.contains(QStringLiteral("Timer1.Timer")) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(30);
    EXPECT_EQ(program.log.count(QStringLiteral("Timer1.Timer")), 1);  // its handler switches it off
}

// The button is disabled through the model in runEvent. A click on its widget then raises no
// Click.
TEST_F(DemoView, disabledControl_takesNoClick) {
    program.runEvent([&] { form().Command1.setEnabled(false); });
    QTest::mouseClick(view.widgetOf(form().Command1), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(program.log.contains(QStringLiteral("Command1.Click")));
}

}  // namespace
}  // namespace view_testing
