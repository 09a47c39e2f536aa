// Message boxes, input boxes, screen size, beep and pointer over Qt.
#include "view/qtservices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <vector>

namespace view {

namespace {

struct BoxButton {
    int result;
    const char* text;
    QMessageBox::ButtonRole role;
};

std::vector<BoxButton> buttonsOf(int style) {
    const BoxButton ok{ui::vbOK, "OK", QMessageBox::AcceptRole};
    const BoxButton cancel{ui::vbCancel, "キャンセル", QMessageBox::RejectRole};
    const BoxButton yes{ui::vbYes, "はい(&Y)", QMessageBox::YesRole};
    const BoxButton no{ui::vbNo, "いいえ(&N)", QMessageBox::NoRole};
    const BoxButton retry{ui::vbRetry, "再試行(&R)", QMessageBox::AcceptRole};
    switch (style & 7) {
        case ui::vbOKCancel: return {ok, cancel};
        case ui::vbAbortRetryIgnore:
            return {{ui::vbAbort, "中止(&A)", QMessageBox::RejectRole}, retry, {ui::vbIgnore, "無視(&I)", QMessageBox::ActionRole}};
        case ui::vbYesNoCancel: return {yes, no, cancel};
        case ui::vbYesNo: return {yes, no};
        case ui::vbRetryCancel: return {retry, cancel};
        default: return {ok};
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case ui::vbCritical: return QMessageBox::Critical;
        case ui::vbQuestion: return QMessageBox::Question;
        case ui::vbExclamation: return QMessageBox::Warning;
        case ui::vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// What a window manager's title bar takes beside the title: the window's icon and its buttons
// (minimise, maximise, close) with their gaps, and the margins at both ends.
constexpr int kTitleBarChrome = 110;

// The width a box needs for its whole title in the title bar (a window manager shortens a title
// that does not fit, and a box's title is often its message's heading).
int titleWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);  // title bars draw their text bold
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarChrome;
}

}  // namespace

QWidget* QtDialogs::owner() const {
    QWidget* w = askingWindow ? askingWindow() : nullptr;
    return w ? w : QApplication::activeWindow();
}

void QtDialogs::hasClosed(QWidget* asking) const {
    if (closed) closed(asking);
}

int QtDialogs::MsgBox(const QString& prompt, int style, const QString& title) {
    // Centred over the window that asked (a box without an owner would stand at the screen's
    // centre, one with the active window over whatever window that happens to be).
    const QPointer<QWidget> asking = owner();
    QMessageBox box(asking);
    box.setWindowTitle(title.isEmpty() ? appTitle_ : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setIcon(iconOf(style));
    const std::vector<BoxButton> wanted = buttonsOf(style);
    std::vector<QPushButton*> made;
    for (const BoxButton& b : wanted) made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
    const size_t defaultIndex = std::min<size_t>((style >> 8) & 3, made.size() - 1);
    box.setDefaultButton(made[defaultIndex]);
    // A box at least as wide as its title: an empty row across the box's grid holds it open.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    hasClosed(asking);
    // A box closed without a button (Esc, the close box) answers Cancel, else No, else its first button.
    int fallback = wanted.front().result;
    for (const BoxButton& b : wanted)
        if (b.result == ui::vbCancel || (b.result == ui::vbNo && fallback != ui::vbCancel)) fallback = b.result;
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return wanted[i].result;
    return fallback;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const QPointer<QWidget> asking = owner();
    QInputDialog dialog(asking);
    dialog.setWindowTitle(title.isEmpty() ? appTitle_ : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    dialog.sizeHint();  // lays the dialog out, so that its layout takes the room below
    if (QLayout* layout = dialog.layout())
        layout->addItem(new QSpacerItem(titleWidth(dialog.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    hasClosed(asking);
    return accepted ? dialog.textValue() : QString();
}

int QtScreen::width() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size().width() : 0;
}

int QtScreen::height() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size().height() : 0;
}

void QtBeeper::Beep() { QApplication::beep(); }

QtPointer::~QtPointer() { setHourglass(false); }

void QtPointer::setHourglass(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

}  // namespace view
