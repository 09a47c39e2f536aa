// Adapters of the typing controls: text box (QLineEdit, or QPlainTextEdit when multi-line), combo
// box (QComboBox) and list box (QListWidget). Typed keys and input-method commits go to the model;
// the widget shows the model's text afterwards.
#include "view/adapters.h"
#include "view/look.h"
#include "view/qtview.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QStyle>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace view {

namespace {

bool printable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) return false;
    return true;
}

// Keys and input-method text of a control the user types into. The widget's own editing never runs:
// the event is eaten, and re-sent to the widget only for what changes no text (the caret, the
// input method's unfinished text).
class TypingAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        return forwarding_ ? false : Adapter::eventFilter(watched, e);
    }

    void forward(QObject* watched, QEvent* e) {
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, e);
        forwarding_ = false;
    }

    bool keyEvent(QObject* watched, QKeyEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() != QEvent::KeyPress) return true;
        int code = vbKeyCode(*e, false);
        const int shift = vbShift(e->modifiers());
        const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Ctrl with a letter is a key of its own (Ctrl+A, C, X, V): the model runs its events and
        // the edit command; plain letters are typed.
        if (!code && (shift & ui::vbCtrlMask) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) code = e->key();
        if (code) view_.input().key(*control_, code, shift);
        else if (!command && printable(e->text())) view_.input().typeText(*control_, e->text());
        if (attached()) afterInput();
        return true;
    }

    bool inputMethodEvent(QObject* watched, QInputMethodEvent* e) override {
        const QString commit = e->commitString();
        if (commit.isEmpty()) return false;  // unfinished text: the widget shows it
        // The widget keeps the unfinished part; the finished text is typed into the model.
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        forward(watched, &rest);
        view_.input().typeText(*control_, commit);
        if (attached()) afterInput();
        return true;
    }

    // The mouse places the caret in the widget; the model's SelStart and SelLength follow it.
    bool caretMouse(QObject* watched, QMouseEvent* e) {
        // No pasting of the selection with the middle button; the right button leaves the caret.
        if (e->button() == Qt::MiddleButton || e->button() == Qt::RightButton) return true;
        if (e->type() == QEvent::MouseMove && !(e->buttons() & Qt::LeftButton)) return false;
        forward(watched, e);
        if (!attached()) return true;
        int start = 0, length = 0;
        if (readCaret(start, length)) view_.input().select(*control_, start, length);
        return true;
    }

    virtual bool readCaret(int& start, int& length) const = 0;

private:
    bool forwarding_ = false;
};

class TextBoxAdapter : public TypingAdapter {
public:
    TextBoxAdapter(QtView& view, ui::TextBox& t, QWidget* parent)
        : TypingAdapter(view, t, t.MultiLine ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                                             : static_cast<QWidget*>(new QLineEdit(parent))),
          box_(t) {
        line_ = qobject_cast<QLineEdit*>(widget_);
        plain_ = qobject_cast<QPlainTextEdit*>(widget_);
        if (plain_) {
            watch(plain_->viewport());
            plain_->setUndoRedoEnabled(false);
            plain_->document()->setDocumentMargin(1);  // a Windows box keeps a pixel round its text
        }
        widget_->setAcceptDrops(false);
        if (line_) {
            line_->setFrame(t.BorderStyle != 0);
            // A Windows text box gives its text the whole inside of its border; Qt's own line edit
            // keeps two pixels beside and one above and below, which clips a font that fills the box.
            line_->setTextMargins(kLineEditMarginTrim, kLineEditMarginTrim, kLineEditMarginTrim, kLineEditMarginTrim);
        }
        if (plain_ && t.BorderStyle == 0) plain_->setFrameShape(QFrame::NoFrame);
        const bool latin = t.IMEMode == ui::imeOff || t.IMEMode == 3 || t.IMEMode == ui::imeAlpha;
        widget_->setInputMethodHints(latin ? Qt::ImhPreferLatin : Qt::ImhNone);
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        switch (p) {
            case ui::Prop::Text: showText(); showCaret(); break;
            case ui::Prop::Selection: showCaret(); break;
            case ui::Prop::Style: showStyle(); break;
            case ui::Prop::Focus: Adapter::sync(p); showCaret(); break;  // the widget drops its selection on leaving
            default: Adapter::sync(p);
        }
        if (p == ui::Prop::Text || p == ui::Prop::Font || p == ui::Prop::Geometry) showFont();
    }

protected:
    void applyColors() override {
        setColor(QPalette::Base, box_.BackColor(), false);
        setColor(QPalette::Text, box_.ForeColor(), true);
    }
    void afterInput() override { showText(); showCaret(); }

    bool mouseEvent(QObject* watched, QMouseEvent* e) override {
        const bool menu = e->type() == QEvent::MouseButtonRelease && e->button() == Qt::RightButton;
        Adapter::mouseEvent(watched, e);
        if (!attached()) return true;
        // The edit menu comes up once the right button is released, after MouseUp, as on Windows.
        if (menu && control_->takesInput()) showEditMenu(e->globalPosition().toPoint());
        return caretMouse(watched, e);
    }

    bool readCaret(int& start, int& length) const override {
        if (line_) {
            start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            length = line_->hasSelectedText() ? int(line_->selectedText().size()) : 0;
        } else {
            const QTextCursor c = plain_->textCursor();
            start = c.selectionStart();
            length = c.selectionEnd() - c.selectionStart();
        }
        return true;
    }

private:
    // The text box's edit menu; each command goes through the model like its key.
    void showEditMenu(QPoint at) {
        auto* menu = new QMenu(widget_);
        menu->setObjectName(QStringLiteral("editMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const bool selected = box_.SelLength() > 0, writable = !box_.Locked;
        const QClipboard* clipboard = QGuiApplication::clipboard();
        auto add = [&](const QString& text, bool enabled, std::function<void()> run) {
            QAction* a = menu->addAction(text);
            a->setEnabled(enabled);
            QObject::connect(a, &QAction::triggered, this, [this, run] {
                if (!attached()) return;
                run();
                if (attached()) afterInput();
            });
        };
        ui::UserInput& input = view_.input();
        add(QStringLiteral("切り取り(&T)"), selected && writable, [this, &input] { input.cut(box_); });
        add(QStringLiteral("コピー(&C)"), selected, [this, &input] { input.copy(box_); });
        add(QStringLiteral("貼り付け(&P)"), writable && !clipboard->text().isEmpty(), [this, &input] { input.paste(box_); });
        add(QStringLiteral("削除(&D)"), selected && writable, [this, &input] { input.deleteSelection(box_); });
        menu->addSeparator();
        add(QStringLiteral("すべて選択(&A)"), !box_.Text().isEmpty(), [this, &input] { input.select(box_, 0, int(box_.Text().size())); });
        menu->popup(at);
    }

    // A one-line text a little wider than the box in the chosen font is narrowed to show whole,
    // as it does in the Windows font.
    void showFont() {
        if (!line_) return;
        const int frame = box_.BorderStyle ? line_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line_) : 0;
        const int room = line_->width() - 2 * (frame + kLineEditSide + kLineEditMarginTrim);
        line_->setFont(narrowedToFit(qtFont(box_.font()), box_.Text(), room, kNarrowestTextStretch));
    }

    void showText() {
        if (line_ && line_->text() != box_.Text()) line_->setText(box_.Text());
        if (plain_ && plain_->toPlainText() != box_.Text()) plain_->setPlainText(box_.Text());
        showStyle();
    }

    void showCaret() {
        const int start = box_.SelStart(), length = box_.SelLength();
        if (line_) {
            if (length > 0) line_->setSelection(start, length);
            else line_->setCursorPosition(start);
            return;
        }
        QTextCursor c = plain_->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        plain_->setTextCursor(c);
    }

    void showStyle() {
        // Locked is a plain field of the model: read again with every text and style change.
        const Qt::Alignment align = qtAlignment(box_.Alignment(), line_ ? Qt::AlignVCenter : Qt::AlignTop);
        if (line_) {
            line_->setAlignment(align);
            line_->setReadOnly(box_.Locked);
        } else {
            QTextOption option = plain_->document()->defaultTextOption();
            option.setAlignment(align);
            plain_->document()->setDefaultTextOption(option);
            plain_->setReadOnly(box_.Locked);
        }
    }

    ui::TextBox& box_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

class ComboBoxAdapter : public TypingAdapter {
public:
    ComboBoxAdapter(QtView& view, ui::ComboBox& c, QWidget* parent)
        : TypingAdapter(view, c, new QComboBox(parent)), combo_(c), widgetCombo_(static_cast<QComboBox*>(widget_.data())) {
        widgetCombo_->setEditable(c.Style != 2);  // 0 drop-down combo and 1 simple combo take typing
        widgetCombo_->setInsertPolicy(QComboBox::NoInsert);
        widgetCombo_->setMaxVisibleItems(8);
        if (QLineEdit* edit = widgetCombo_->lineEdit()) {
            watch(edit);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setAcceptDrops(false);
        }
        QObject::connect(widgetCombo_, &QComboBox::activated, this, [this](int index) {
            if (!attached()) return;
            view_.input().pick(*control_, index);
            if (attached()) afterInput();
        });
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        switch (p) {
            case ui::Prop::List: showList(); break;
            case ui::Prop::ListIndex: showIndex(); break;
            case ui::Prop::Text: showText(); break;
            default: Adapter::sync(p);
        }
    }

protected:
    void applyColors() override {
        setColor(QPalette::Base, combo_.BackColor(), false);
        setColor(QPalette::Text, combo_.ForeColor(), true);
        if (combo_.Style == 2) setColor(QPalette::ButtonText, combo_.ForeColor(), true);
    }
    void afterInput() override { showIndex(); }

    bool mouseEvent(QObject* watched, QMouseEvent* e) override {
        // Combo boxes have no mouse events of their own: a press only gives the focus (its
        // MouseDown and MouseUp at once, so that no release is left waiting while the list is
        // open). The widget opens its list; the edit part places its caret.
        const int button = vbButton(e->button());
        if (e->type() == QEvent::MouseButtonPress && button && view_.input().mouseDown(*control_, button))
            view_.input().mouseUp(*control_, button);
        if (!attached()) return true;
        if (watched == widgetCombo_->lineEdit()) return caretMouse(watched, e);
        return false;
    }

    bool keyEvent(QObject* watched, QKeyEvent* e) override {
        // Opening the list is the widget's own business.
        const bool opens = e->key() == Qt::Key_F4 || ((e->modifiers() & Qt::AltModifier) &&
                                                      (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up));
        if (opens) return false;
        return combo_.Style != 2 ? TypingAdapter::keyEvent(watched, e) : Adapter::keyEvent(watched, e);
    }

    bool readCaret(int& start, int& length) const override {
        const QLineEdit* edit = widgetCombo_->lineEdit();
        if (!edit) return false;
        start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        length = 0;
        return true;
    }

private:
    void showList() {
        {
            const QSignalBlocker block(widgetCombo_);
            widgetCombo_->clear();
            widgetCombo_->addItems(combo_.items());
        }
        showIndex();
    }

    void showIndex() {
        {
            const QSignalBlocker block(widgetCombo_);
            widgetCombo_->setCurrentIndex(combo_.ListIndex());
        }
        showText();
    }

    void showText() {
        QLineEdit* edit = widgetCombo_->lineEdit();
        if (!edit) return;
        if (edit->text() != combo_.Text()) edit->setText(combo_.Text());
        edit->setCursorPosition(combo_.SelStart);
    }

    ui::ComboBox& combo_;
    QComboBox* widgetCombo_;
};

class ListBoxAdapter : public Adapter {
public:
    ListBoxAdapter(QtView& view, ui::ListBox& c, QWidget* parent)
        : Adapter(view, c, new QListWidget(parent)), list_(c), widgetList_(static_cast<QListWidget*>(widget_.data())) {
        widgetList_->setSelectionMode(QAbstractItemView::SingleSelection);
        widgetList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        widgetList_->setUniformItemSizes(true);
        widgetList_->viewport()->setMouseTracking(true);
        watch(widgetList_->viewport());
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        switch (p) {
            case ui::Prop::List: showList(); break;
            case ui::Prop::ListIndex: showIndex(); break;
            default: Adapter::sync(p);
        }
        if (p == ui::Prop::List || p == ui::Prop::Font || p == ui::Prop::Geometry) showEntriesWhole();
    }

protected:
    // Entries that run a little past the list in the chosen font (its Latin letters and digits run
    // wider than the Windows font's) are drawn narrower, so that each shows whole beside the
    // scroll bar.
    void showEntriesWhole() {
        const QFont font = qtFont(list_.font());
        widgetList_->setFont(narrowedToFit(font, widestText(list_.items(), font), listEntryRoom(widgetList_)));
    }

    void applyColors() override {
        setColor(QPalette::Base, list_.BackColor(), false);
        setColor(QPalette::Text, list_.ForeColor(), true);
    }
    void afterInput() override { showIndex(); }

    bool mouseEvent(QObject* watched, QMouseEvent* e) override {
        // A left press on an entry picks it (MouseDown, the new index, MouseUp in one); its release is done.
        if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
            const int row = widgetList_->indexAt(e->position().toPoint()).row();
            if (row >= 0) {
                pickedOnPress_ = true;
                view_.input().pick(*control_, row);
                if (attached()) afterInput();
                return true;
            }
        }
        if (e->type() == QEvent::MouseButtonRelease && pickedOnPress_) {
            pickedOnPress_ = false;
            return true;
        }
        return Adapter::mouseEvent(watched, e);
    }

private:
    void showList() {
        {
            const QSignalBlocker block(widgetList_);
            widgetList_->clear();
            widgetList_->addItems(list_.items());
        }
        showIndex();
    }

    void showIndex() {
        const QSignalBlocker block(widgetList_);
        const int index = list_.ListIndex();
        widgetList_->setCurrentRow(index);
        if (index < 0) widgetList_->clearSelection();
        else widgetList_->scrollToItem(widgetList_->item(index));
    }

    ui::ListBox& list_;
    QListWidget* widgetList_;
    bool pickedOnPress_ = false;
};

}  // namespace

Adapter* makeTextBoxAdapter(QtView& view, ui::TextBox& c, QWidget* parent) { return new TextBoxAdapter(view, c, parent); }
Adapter* makeComboBoxAdapter(QtView& view, ui::ComboBox& c, QWidget* parent) { return new ComboBoxAdapter(view, c, parent); }
Adapter* makeListBoxAdapter(QtView& view, ui::ListBox& c, QWidget* parent) { return new ListBoxAdapter(view, c, parent); }

}  // namespace view
