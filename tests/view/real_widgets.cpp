// The real-widget scenario run: user steps as mouse and key events on the widget found at the
// place a user would click, and keys through the toolkit's focus.
#include "real_widgets.h"

#include "platform/ui/flexgrid.h"
#include "programs.h"
#include "view/fitcheck.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <QWheelEvent>
#include <algorithm>
#include <map>

namespace view_testing {

namespace {

// Names a script line may give in a key step, mapped to the toolkit's keys. parseKey looks here
// first, so these names win over its F-key and single-character rules; "Back" is Backspace and
// "Esc" is Escape.
const std::map<QString, Qt::Key> kKeys = {
    {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Esc"), Qt::Key_Escape},
    {QStringLiteral("Tab"), Qt::Key_Tab},      {QStringLiteral("Up"), Qt::Key_Up},
    {QStringLiteral("Down"), Qt::Key_Down},    {QStringLiteral("Left"), Qt::Key_Left},
    {QStringLiteral("Right"), Qt::Key_Right},  {QStringLiteral("Home"), Qt::Key_Home},
    {QStringLiteral("End"), Qt::Key_End},      {QStringLiteral("PageUp"), Qt::Key_PageUp},
    {QStringLiteral("PageDown"), Qt::Key_PageDown}, {QStringLiteral("Back"), Qt::Key_Backspace},
    {QStringLiteral("Delete"), Qt::Key_Delete}, {QStringLiteral("Space"), Qt::Key_Space},
};

// "Ctrl+V", "Shift+Home", "F5", "Enter": the key and its modifiers; false for an unknown name.
bool parseKey(const QString& name, Qt::Key& key, Qt::KeyboardModifiers& mods) {
    // "Ctrl+Shift+F5" splits into two modifiers and the key "F5", which becomes Key_F1 + 5 - 1,
    // that is Key_F5. A name without '+' is the key alone; "Ctrl+" leaves an empty last part,
    // which no rule below accepts.
    QStringList parts = name.split(QLatin1Char('+'));
    const QString last = parts.takeLast();
    // Modifiers are OR-ed into mods rather than assigned, so the caller hands in empty modifiers;
    // any word other than the three known ones rejects the whole name.
    for (const QString& m : parts) {
        if (m == QLatin1String("Ctrl")) mods |= Qt::ControlModifier;
        else if (m == QLatin1String("Shift")) mods |= Qt::ShiftModifier;
        else if (m == QLatin1String("Alt")) mods |= Qt::AltModifier;
        else return false;
    }
    // A single letter or digit is its own key code after upper-casing, so "v" gives Key_V and "5"
    // gives Key_5.
    if (auto it = kKeys.find(last); it != kKeys.end()) key = it->second;
    else if (last.size() > 1 && last[0] == QLatin1Char('F')) key = Qt::Key(Qt::Key_F1 + last.mid(1).toInt() - 1);
    else if (last.size() == 1 && last[0].isLetterOrNumber()) key = Qt::Key(last[0].toUpper().unicode());
    else return false;
    return true;
}

// Names the widget in failure texts: "nothing" for null, else the first object name found going up
// the parents.
QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    // The toolkit's own parts (a viewport, a scroll bar) are named by the control they belong to.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) return p->objectName();
    // No named widget on the way up: the class of the widget itself, not of an ancestor, is given.
    return QString::fromLatin1(w->metaObject()->className());
}

// Lets posted events run, then sends posted deferred deletions explicitly, so widgets given to
// deleteLater are gone before the next step looks for widgets.
void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Only a real display (xcb) has windows that may not be mapped; offscreen every window counts as
// shown. Returns a visible, non-minimized top-level whose native window is not exposed and that is
// not in givenUp, or nullptr.
QWidget* windowNotOnScreen(const QList<QPointer<QWidget>>& givenUp) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    // The first such window in the top-level list, or nullptr when every one is exposed.
    const auto missing = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized() && w->windowHandle() && !w->windowHandle()->isExposed() &&
                !givenUp.contains(w))
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    // However busy the machine, a window manager maps a window well within this time.
    return QTest::qWaitFor([&] { return !missing(); }, 20000) ? nullptr : missing();
}

// Registers the test programs with the scenario runner and makes the folder where shot() saves
// pictures.
RealWidgetRun::RealWidgetRun(QString shotFolder) : shotFolder_(std::move(shotFolder)), runner_(drive_.path()) {
    testing_support::registerPrograms(runner_);
    QDir().mkpath(shotFolder_);
}

// Reset in the body, so the view, which refers to the running program, is destroyed before any
// member is.
RealWidgetRun::~RealWidgetRun() { view_.reset(); }

// Each failure carries the script line being run; run() counts these entries to tell its own
// result.
void RealWidgetRun::fail(const QString& message) { failures_ << line_ + QStringLiteral("  →  ") + message; }

// Must come before the script's "start": the hook runs as each program starts, gives it the real
// message boxes and the fixed screen, and attaches the view so the boxes have windows to belong
// to. The run owns the boxes; the program gets only a pointer.
void RealWidgetRun::realBoxes(const QString& programTitle) {
    boxes_ = std::make_unique<view::QtDialogs>(programTitle);
    runner_.beforeStart = [this](ui::Application& program) {
        program.services().dialogs = boxes_.get();
        program.services().screen = &screen_;
        attachView();
        view_->serveBoxes(*boxes_);
    };
}

// Keeps a view already built for the current program; otherwise the old view is dropped and, when
// a program runs, a new one is built over it.
void RealWidgetRun::attachView() {
    if (view_ && runner_.program() && &view_->app() == runner_.program()) return;  // there from the start
    view_.reset();
    if (!runner_.program()) return;
    view_ = std::make_unique<view::QtView>(*runner_.program());
    // A view-only end handler, so the end of the program does nothing further from the view.
    view_->onProgramEnded = [] {};
    settle();
}

// Each line is either a user step done on the real widgets (act) or handed to the scenario runner;
// a window found not mapped after a line is a failure once. True when this script added no
// failure, whatever failed before.
bool RealWidgetRun::run(const QString& script) {
    const int before = int(failures_.size());
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        // line_ keeps the trimmed text for the failure messages, while the untrimmed line is what
        // gets split and run.
        line_ = line.trimmed();
        QStringList words;
        // Lines that do not split, and blank lines, are skipped without a failure.
        if (!testing_support::splitScriptLine(line, words) || words.isEmpty()) continue;
        const QString& verb = words[0];
        if (verb == QLatin1String("shot")) {
            shot(words.value(1));
            continue;
        }
        // Widgets act through posted events; settling lets the program react before the next line
        // checks it.
        if (act(words)) {
            settle();
        } else {
            // Not a user step: the scenario runner's own, on the same program.
            if (verb == QLatin1String("start")) view_.reset();
            // The runner's failures show up as a changed count; the lines it printed meanwhile
            // become this run's failures.
            const int failed = runner_.failed();
            const qsizetype printed = runner_.output().size();
            runner_.run(line);
            if (runner_.failed() != failed)
                for (qsizetype i = printed; i + 1 < runner_.output().size(); ++i) fail(runner_.output()[i]);
            // The view is dropped before a start and built again after it, for the program the
            // start made.
            if (verb == QLatin1String("start")) attachView();
        }
        // Checked after every line, so a window that a step opened and that never got mapped is
        // named at that step.
        if (QWidget* late = windowNotOnScreen(lost_)) {
            lost_ << late;  // reported once, not waited for at every later step
            fail(describe(late) + QStringLiteral(" never reached the screen"));
        }
    }
    // Failures from earlier scripts are not counted.
    return failures_.size() == before;
}

// Null when there is no program, no control by that path, or no view.
QWidget* RealWidgetRun::widget(const QString& path) const {
    ui::Control* c = program() ? program()->findControl(path) : nullptr;
    return c && view_ ? view_->widgetOf(*c) : nullptr;
}

// Returns false for any verb it does not know, which makes run() hand the line to the scenario
// runner. "press" takes "right" as a third word for the right button; "click" is always the left
// one.
bool RealWidgetRun::act(const QStringList& w) {
    const QString& verb = w[0];
    const auto arg = [&](int i) { return w.value(i); };
    const Qt::MouseButton button = arg(2) == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
    if (verb == QLatin1String("click")) clickControl(arg(1), Qt::LeftButton);
    else if (verb == QLatin1String("press")) clickControl(arg(1), button);
    else if (verb == QLatin1String("dblclick")) clickControl(arg(1), Qt::LeftButton, true);
    else if (verb == QLatin1String("type")) typeInto(arg(1), arg(2));
    else if (verb == QLatin1String("key")) pressKey(arg(1), arg(2));
    else if (verb == QLatin1String("cell")) clickCell(arg(1), arg(2).toInt(), arg(3).toInt());
    else if (verb == QLatin1String("dblcell")) clickCell(arg(1), arg(2).toInt(), arg(3).toInt(), true);
    else if (verb == QLatin1String("pick")) pickEntry(arg(1), arg(2).toInt());
    else if (verb == QLatin1String("close")) closeWindow(arg(1));
    else if (verb == QLatin1String("wheel")) wheel(arg(1), arg(2).toInt());
    else if (verb == QLatin1String("insight")) rowsInSight(arg(1), arg(2).toInt(), arg(3).toInt());
    else return false;
    return true;
}

// A double click is a click, then the toolkit's double-click press, then a release.
bool RealWidgetRun::clickAt(QWidget* w, QPoint at, Qt::MouseButton button, bool twice) {
    QTest::mouseClick(w, button, {}, at);
    if (twice && w) {
        QTest::mouseDClick(w, button, {}, at);
        if (w) QTest::mouseRelease(w, button, {}, at);
    }
    return true;
}

// Refuses, with a failure, a control without a widget, not shown, wholly outside its window, or
// covered at the point clicked.
bool RealWidgetRun::clickControl(const QString& path, Qt::MouseButton button, bool twice) {
    QWidget* w = widget(path);
    if (!w) {
        fail(QStringLiteral("%1 has no widget (its window is not loaded)").arg(path));
        return false;
    }
    if (!w->isVisible()) {
        fail(QStringLiteral("%1 is not on the screen").arg(path));
        return false;
    }
    // The user clicks what lies at the middle of the control's part inside its window.
    QWidget* window = w->window();
    // Only the part inside the window can be clicked: a control at (-10, 5), 40 by 20, keeps (0,
    // 5) to (29, 24), whose center is (14, 14).
    const QRect inWindow = QRect(w->mapTo(window, QPoint(0, 0)), w->size()) & window->rect();
    if (inWindow.isEmpty()) {
        fail(QStringLiteral("%1 lies outside its window's inside").arg(path));
        return false;
    }
    const QPoint p = inWindow.center();
    // Whatever lies at that point takes the click; it passes when it is the control or a child of
    // it, such as a viewport.
    QWidget* target = window->childAt(p);
    if (!target) target = window;
    if (target != w && !w->isAncestorOf(target)) {
        fail(QStringLiteral("%1 is covered by %2").arg(path, describe(target)));
        return false;
    }
    return clickAt(target, target->mapFrom(window, p), button, twice);
}

// Returns the widget holding the keyboard when it is the control or inside it, else records where
// the keys go instead and returns null.
QWidget* RealWidgetRun::focusFor(const QString& path) {
    ui::Control* c = program() ? program()->findControl(path) : nullptr;
    QWidget* w = widget(path);
    if (!c || !w) {
        fail(QStringLiteral("%1 has no widget").arg(path));
        return nullptr;
    }
    // A user clicks into a box that does not have the focus yet.
    if (program()->focused() != c && (dynamic_cast<ui::TextBox*>(c) || dynamic_cast<ui::ComboBox*>(c)))
        if (!clickControl(path, Qt::LeftButton)) return nullptr;
    // Settled even when no click was needed, so focus changes already posted take effect before
    // the check.
    settle();
    // Under a window manager the activation of a window comes back from it a moment later (on a
    // busy machine, seconds later); the check below still fails when it never comes.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !lost_.contains(w->window()))
        (void)QTest::qWaitFor([&] { QWidget* f = QApplication::focusWidget(); return f && (f == w || w->isAncestorOf(f)); }, 20000);
    // Inside the control counts too, as for a combo box whose line edit has the focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus != w && !w->isAncestorOf(focus)) {
        // Where the program itself put them tells a handler or timer that moved them from a
        // window that never took them.
        const ui::Control* had = program()->focused();
        // Names the widget with the keys, the active window and the control the program thinks has
        // the focus.
        fail(QStringLiteral("the keys go to %1, not %2 (active window %3; the program put them on %4)")
                 .arg(describe(focus), path, describe(QApplication::activeWindow()),
                      had ? had->form().name() + QLatin1Char('.') + had->name() : QStringLiteral("nothing")));
        // A null return stops typeInto and pressKey without sending any key.
        return nullptr;
    }
    return focus;
}

// Example: "ab日本c" types a and b as keys, sends "日本" as one finished input-method text, then types
// c.
bool RealWidgetRun::typeInto(const QString& path, const QString& text) {
    QWidget* focus = focusFor(path);
    if (!focus) return false;
    // Letters and digits are keys; other text comes as an input method's finished text.
    QString composed;
    auto commit = [&] {
        if (composed.isEmpty()) return;
        QInputMethodEvent e;
        e.setCommitString(composed);
        // Sent to whatever holds the focus now, which keys typed before may have moved.
        QCoreApplication::sendEvent(QApplication::focusWidget(), &e);
        composed.clear();
    };
    for (QChar ch : text) {
        // Printable ASCII, space included, goes as key clicks; anything else gathers into a run
        // committed at once.
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
            commit();
            QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
        } else {
            composed += ch;
        }
    }
    commit();
    return true;
}

bool RealWidgetRun::pressKey(const QString& path, const QString& name) {
    // Parsed before the focus is fetched, so an unknown name fails without clicking the control.
    Qt::Key key{};
    Qt::KeyboardModifiers mods;
    if (!parseKey(name, key, mods)) {
        fail(QStringLiteral("unknown key ") + name);
        return false;
    }
    QWidget* focus = focusFor(path);
    if (!focus) return false;
    QTest::keyClick(focus, key, mods);
    return true;
}

// Both the program's grid and its table widget are needed: the grid knows the fixed rows and
// columns, the table where cells are drawn.
bool RealWidgetRun::shownGrid(const QString& path, ui::FlexGrid*& grid, QTableView*& table) {
    grid = program() ? dynamic_cast<ui::FlexGrid*>(program()->findControl(path)) : nullptr;
    table = qobject_cast<QTableView*>(widget(path));
    if (!grid || !table) {
        fail(QStringLiteral("%1 is not a shown grid").arg(path));
        return false;
    }
    settle();
    return true;
}

// row and col count the grid's fixed rows and columns: with one fixed row, grid row 2 is the
// table's row 1.
bool RealWidgetRun::clickCell(const QString& path, int row, int col, bool twice) {
    ui::FlexGrid* g;
    QTableView* table;
    if (!shownGrid(path, g, table)) return false;
    // col is the place the user sees the cell at; the table's column is the grid's column drawn there.
    const QModelIndex index = table->model()->index(row - g->FixedRows(), g->columnAt(col) - g->FixedCols());
    if (!index.isValid()) {
        fail(QStringLiteral("%1 has no cell %2 %3").arg(path).arg(row).arg(col));
        return false;
    }
    // The user scrolls the row into sight with the scroll bar first, when it is out of sight.
    const QRect shown = table->viewport()->rect();
    // Scrolls only when the cell's center is out of the viewport, and asks for the cell's place
    // again afterwards, as scrolling moves it.
    if (!shown.contains(table->visualRect(index).center())) table->scrollTo(index);
    clickAt(table->viewport(), table->visualRect(index).center(), Qt::LeftButton, twice);
    return true;
}

// A positive count scrolls down: each notch is one wheel event of -120, the usual single step, and
// the program settles after each.
bool RealWidgetRun::wheel(const QString& path, int notches) {
    auto* table = qobject_cast<QTableView*>(widget(path));
    if (!table || !table->isVisible()) {
        fail(QStringLiteral("%1 is not a shown grid").arg(path));
        return false;
    }
    QWidget* port = table->viewport();
    const QPointF at = QRectF(port->rect()).center();
    // Negative counts scroll up by 120 per notch; zero sends nothing and still returns true.
    const int step = notches > 0 ? -120 : 120;
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent e(at, port->mapToGlobal(at), QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(port, &e);
        settle();
    }
    return true;
}

bool RealWidgetRun::rowsInSight(const QString& path, int first, int last) {
    ui::FlexGrid* g;
    QTableView* table;
    if (!shownGrid(path, g, table)) return false;
    // Finds the grid rows drawn wholly inside the viewport, counted as the grid counts them, fixed
    // rows included.
    const QRect port = table->viewport()->rect();
    int shownFirst = -1, shownLast = -1;
    // Starts at the row at the viewport's top and stops at the first row starting below it; hidden
    // rows and rows cut at either edge are skipped.
    for (int r = std::max(0, table->rowAt(0)); r < table->model()->rowCount(); ++r) {
        const QRect at = table->visualRect(table->model()->index(r, std::max(0, table->columnAt(0))));
        if (at.top() > port.bottom()) break;
        if (table->isRowHidden(r) || at.top() < 0 || at.bottom() > port.bottom()) continue;
        if (shownFirst < 0) shownFirst = r + g->FixedRows();
        shownLast = r + g->FixedRows();
    }
    // With one fixed row and table rows 0 to 9 wholly shown, the rows in sight are 1 to 10; the
    // failure says which rows were seen.
    if (shownFirst == first && shownLast == last) return true;
    fail(QStringLiteral("rows %1 to %2 are wholly in sight").arg(shownFirst).arg(shownLast));
    return false;
}

// index counts entries from 0. A list is scrolled to the entry and clicked there; a combo box is
// clicked open first, then its entry is clicked in the popup.
bool RealWidgetRun::pickEntry(const QString& path, int index) {
    QWidget* w = widget(path);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QListWidgetItem* item = list->item(index);
        if (!item) return fail(QStringLiteral("%1 has no entry %2").arg(path).arg(index)), false;
        list->scrollToItem(item);
        return clickAt(list->viewport(), list->visualItemRect(item).center(), Qt::LeftButton, false);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!clickControl(path, Qt::LeftButton)) return false;
        if (!combo->view()->isVisible()) combo->showPopup();
        QAbstractItemView* popup = combo->view();
        const QModelIndex i = popup->model()->index(index, 0);
        popup->scrollTo(i);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(i).center());
        return true;
    }
    fail(QStringLiteral("%1 is not a shown list").arg(path));
    return false;
}

// The close box needs the close hint and a frame; close() then does what the window manager's
// close box would ask of it.
bool RealWidgetRun::closeWindow(const QString& formName) {
    ui::Form* f = program() ? program()->loadedForm(formName) : nullptr;
    QWidget* w = f && view_ ? view_->widgetOf(*f) : nullptr;
    if (!w || !w->isVisible()) {
        fail(QStringLiteral("%1 is not on the screen").arg(formName));
        return false;
    }
    // The user clicks the close box of the title bar: there must be one to click.
    if (!(w->windowFlags() & Qt::WindowCloseButtonHint) || (w->windowFlags() & Qt::FramelessWindowHint)) {
        fail(QStringLiteral("%1 has no close box").arg(formName));
        return false;
    }
    w->close();
    return true;
}

// Keeps the misfits recorded by shots whose text contains any of the given names, in recorded
// order.
QStringList RealWidgetRun::misfitsOf(const QStringList& names) const {
    QStringList out;
    for (const QString& m : misfits_)
        if (std::any_of(names.begin(), names.end(), [&](const QString& name) { return m.contains(name); })) out << m;
    return out;
}

// Empty when the file cannot be read. Cut before the first place upTo starts; an upTo not in the
// text gives index -1, and left(-1) gives the whole text.
QString readScript(const QString& path, const QString& upTo) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QString text = QString::fromUtf8(file.readAll());
    return upTo.isEmpty() ? text : text.left(text.indexOf(upTo));
}

QString scenario(const QString& name, const QString& upTo) {
    return readScript(QStringLiteral(VIEW_SCENARIOS "/") + name, upTo);
}

// Saves each visible loaded form as "<state>-<form>.png" and records its misfits with the state in
// front, for misfitsOf to pick out later.
void RealWidgetRun::shot(const QString& state) {
    if (!program() || !view_) return;
    settle();
    for (ui::Form* f : program()->loadedForms()) {
        if (!f->Visible()) continue;
        view_->renderForm(*f).save(QDir(shotFolder_).filePath(state + QLatin1Char('-') + f->name() + QStringLiteral(".png")));
        for (const QString& m : view::misfits(*view_, *f)) misfits_ << state + QStringLiteral(": ") + m;
    }
}

}  // namespace view_testing
