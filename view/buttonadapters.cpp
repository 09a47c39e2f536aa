// Adapters of the captioned controls: label (QLabel), command button (QPushButton), check box
// (QCheckBox), option button (QRadioButton, grouped by the model, not by the toolkit) and frame (QGroupBox).
#include "view/adapters.h"
#include "view/look.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace view {

namespace {

class LabelAdapter : public Adapter {
public:
    LabelAdapter(QtView& view, ui::Label& c, QWidget* parent)
        : Adapter(view, c, new QLabel(parent)), label_(c), widgetLabel_(static_cast<QLabel*>(widget_.data())) {
        widgetLabel_->setTextFormat(Qt::PlainText);
        widgetLabel_->setMargin(0);
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        switch (p) {
            case ui::Prop::Caption: widgetLabel_->setText(withoutMnemonics(label_.Caption())); showStyle(); break;
            case ui::Prop::Style: showStyle(); break;
            default: Adapter::sync(p);
        }
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, label_.BackColor(), false);
        setColor(QPalette::WindowText, label_.ForeColor(), true);
        showStyle();
    }

private:
    void showStyle() {
        // Border, back style and word wrap are plain fields: read again with the caption and style.
        widgetLabel_->setAlignment(qtAlignment(label_.Alignment(), Qt::AlignTop));
        widgetLabel_->setWordWrap(label_.WordWrap);
        widgetLabel_->setFrameStyle(label_.BorderStyle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
        widgetLabel_->setAutoFillBackground(label_.BackStyle != 0);
    }

    ui::Label& label_;
    QLabel* widgetLabel_;
};

class CommandButtonAdapter : public Adapter {
public:
    CommandButtonAdapter(QtView& view, ui::CommandButton& c, QWidget* parent)
        : Adapter(view, c, new QPushButton(parent)), button_(c), widgetButton_(static_cast<QPushButton*>(widget_.data())) {
        widgetButton_->setAutoDefault(false);
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        if (p == ui::Prop::Caption) {
            widgetButton_->setText(button_.Caption());
            widgetButton_->setDefault(button_.Default);
        } else {
            Adapter::sync(p);
        }
    }

protected:
    void applyColors() override {
        // A standard button keeps the system face; a graphical one (Style 1) shows its BackColor.
        if (button_.Style == 1) setColor(QPalette::Button, button_.BackColor(), false);
    }

    bool mouseEvent(QObject* watched, QMouseEvent* e) override {
        const bool down = (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
                          e->button() == Qt::LeftButton;
        const bool up = e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton;
        QPointer<QPushButton> button = widgetButton_;
        Adapter::mouseEvent(watched, e);
        if (button && (down || up)) button->setDown(down);  // the pressed look only
        return true;
    }

private:
    ui::CommandButton& button_;
    QPushButton* widgetButton_;
};

class CheckBoxAdapter : public Adapter {
public:
    CheckBoxAdapter(QtView& view, ui::CheckBox& c, QWidget* parent)
        : Adapter(view, c, new QCheckBox(parent)), check_(c), widgetCheck_(static_cast<QCheckBox*>(widget_.data())) {
        widgetCheck_->setTristate(true);  // so that the grey value can be shown
        widgetCheck_->setAutoFillBackground(true);
        if (c.Alignment == ui::vbRightJustify) widgetCheck_->setLayoutDirection(Qt::RightToLeft);
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        if (p == ui::Prop::Caption) widgetCheck_->setText(check_.Caption());
        else if (p == ui::Prop::Value) showValue();
        else Adapter::sync(p);
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, check_.BackColor(), false);
        setColor(QPalette::WindowText, check_.ForeColor(), true);
    }
    void afterInput() override { showValue(); }

private:
    void showValue() {
        const int v = check_.Value();
        widgetCheck_->setCheckState(v == ui::vbChecked ? Qt::Checked : v == ui::vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }

    ui::CheckBox& check_;
    QCheckBox* widgetCheck_;
};

class OptionButtonAdapter : public Adapter {
public:
    OptionButtonAdapter(QtView& view, ui::OptionButton& c, QWidget* parent)
        : Adapter(view, c, new QRadioButton(parent)), option_(c), widgetOption_(static_cast<QRadioButton*>(widget_.data())) {
        widgetOption_->setAutoExclusive(false);
        widgetOption_->setAutoFillBackground(true);
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        if (p == ui::Prop::Caption) widgetOption_->setText(option_.Caption());
        else if (p == ui::Prop::Value) widgetOption_->setChecked(option_.Value());
        else Adapter::sync(p);
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, option_.BackColor(), false);
        setColor(QPalette::WindowText, option_.ForeColor(), true);
    }
    void afterInput() override { widgetOption_->setChecked(option_.Value()); }

private:
    ui::OptionButton& option_;
    QRadioButton* widgetOption_;
};

// A frame with a border is a group box with its caption; a borderless one shows neither border
// nor caption, so it is a plain panel.
class FrameAdapter : public Adapter {
public:
    FrameAdapter(QtView& view, ui::Frame& c, QWidget* parent)
        : Adapter(view, c, c.BorderStyle == 0 ? new QFrame(parent) : static_cast<QWidget*>(new QGroupBox(parent))),
          frame_(c), widgetFrame_(qobject_cast<QGroupBox*>(widget_.data())) {
        widget_->setAutoFillBackground(true);
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        if (p == ui::Prop::Caption) {
            if (widgetFrame_) widgetFrame_->setTitle(frame_.Caption());
        } else {
            Adapter::sync(p);
        }
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, frame_.BackColor(), false);
        setColor(QPalette::WindowText, frame_.ForeColor(), true);
    }

private:
    ui::Frame& frame_;
    QGroupBox* widgetFrame_;  // null for a borderless frame
};

}  // namespace

Adapter* makeLabelAdapter(QtView& view, ui::Label& c, QWidget* parent) { return new LabelAdapter(view, c, parent); }
Adapter* makeCommandButtonAdapter(QtView& view, ui::CommandButton& c, QWidget* parent) {
    return new CommandButtonAdapter(view, c, parent);
}
Adapter* makeCheckBoxAdapter(QtView& view, ui::CheckBox& c, QWidget* parent) { return new CheckBoxAdapter(view, c, parent); }
Adapter* makeOptionButtonAdapter(QtView& view, ui::OptionButton& c, QWidget* parent) {
    return new OptionButtonAdapter(view, c, parent);
}
Adapter* makeFrameAdapter(QtView& view, ui::Frame& c, QWidget* parent) { return new FrameAdapter(view, c, parent); }

}  // namespace view
