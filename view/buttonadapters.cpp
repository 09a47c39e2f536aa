// Adapters of the captioned controls: label (QLabel), command button (QPushButton), check box
// (QCheckBox), option button (QRadioButton, grouped by the model, not by the toolkit) and frame (QGroupBox).
#include "view/adapters.h"
#include "view/look.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace view {

namespace {

// How much wider than its box a one-line caption may run before it is broken into lines instead.
constexpr double kOneLineSlack = 1.25;

// A check box or option button lower than its font's line grows about its middle, where its
// caption is drawn; one whose caption runs past its right edge grows to the right.
QRect fittedCaption(const QRect& designed, const ui::Font& f, const QString& caption, const QWidget* w, bool check) {
    const QFont font = qtFont(f);
    const QFontMetrics fm(font);
    QRect r = designed;
    const int grow = std::max(0, fm.height() - r.height());
    r.adjust(0, -grow / 2, 0, grow - grow / 2);
    const QStyle* style = w->style();
    const int mark = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                     style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    const int need = mark + wrappedSize({withoutMnemonics(caption)}, font).width();
    if (w->layoutDirection() == Qt::LeftToRight && need > r.width() && need <= r.width() * kOneLineSlack) r.setWidth(need);
    return r;
}

class LabelAdapter : public Adapter {
public:
    LabelAdapter(QtView& view, ui::Label& c, QWidget* parent)
        : Adapter(view, c, new QLabel(parent)), label_(c), widgetLabel_(static_cast<QLabel*>(widget_.data())) {
        widgetLabel_->setTextFormat(Qt::PlainText);
        widgetLabel_->setMargin(0);
        widgetLabel_->setIndent(0);  // a framed label's text starts right inside its border, as on Windows
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        switch (p) {
            case ui::Prop::Caption:
                widgetLabel_->setText(withoutMnemonics(label_.Caption()));
                showStyle();
                Adapter::sync(ui::Prop::Geometry);
                break;
            case ui::Prop::Style: showStyle(); break;
            case ui::Prop::Font: Adapter::sync(p); Adapter::sync(ui::Prop::Geometry); break;
            default: Adapter::sync(p);
        }
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, label_.BackColor(), false);
        setColor(QPalette::WindowText, label_.ForeColor(), true);
        showStyle();
    }

    // A borderless label's text may need a little more room in the chosen font than the design
    // gives it (the IPA fonts' Latin letters run a little wider, their lines a pixel taller): the
    // label grows to show its text whole, from the side its alignment keeps.
    QRect fitted(const QRect& designed) const override {
        if (label_.BorderStyle || !attached()) return designed;
        const QFont font = qtFont(label_.font());
        const QString caption = withoutMnemonics(label_.Caption());
        // A caption meant for one line stays on one line when it runs only a little wider.
        QSize need = wrappedSize(QString(caption).remove(QLatin1Char('\r')).split(QLatin1Char('\n')), font);
        if (need.width() > designed.width() * kOneLineSlack)
            need = wrappedSize(wrapCaption(caption, font, designed.width()), font);
        QRect r = designed;
        const int grow = std::max(0, need.width() - r.width());
        if (label_.Alignment() == ui::vbRightJustify) r.setLeft(r.left() - grow);
        else if (label_.Alignment() == ui::vbCenter) r.adjust(-grow / 2, 0, grow - grow / 2, 0);
        else r.setRight(r.right() + grow);
        r.setHeight(std::max(r.height(), need.height()));
        return r;
    }

private:
    void showStyle() {
        // Border, back style and word wrap are plain fields: read again with the caption and style.
        widgetLabel_->setAlignment(qtAlignment(label_.Alignment(), Qt::AlignTop));
        // A Windows label breaks its caption into lines to its width; only one that sizes itself
        // to a one-line caption does not.
        widgetLabel_->setWordWrap(!(label_.AutoSize && !label_.WordWrap));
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
            showCaption();
            widgetButton_->setDefault(button_.Default);
        } else {
            Adapter::sync(p);
            if (p == ui::Prop::Font || p == ui::Prop::Geometry) showCaption();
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
    // A Windows button breaks a caption too wide for it into lines; Qt's shows one line only.
    void showCaption() {
        const QString caption = button_.Caption();
        const int room = widgetButton_->width() - 2 * kButtonEdge;
        const QFont font = widgetButton_->font();
        const QStringList lines = wrapCaption(caption, font, room);
        // Lines that the button's height cannot hold would show only halves: one line then.
        const bool wraps = lines.size() > 1 && wrappedSize(lines, font).height() <= widgetButton_->height() - 2 * kButtonEdge;
        widgetButton_->setText(wraps ? lines.join(QLatin1Char('\n')) : caption);
    }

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
        if (p == ui::Prop::Caption) {
            widgetCheck_->setText(check_.Caption());
            Adapter::sync(ui::Prop::Geometry);
        }
        else if (p == ui::Prop::Value) showValue();
        else Adapter::sync(p);
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, check_.BackColor(), false);
        setColor(QPalette::WindowText, check_.ForeColor(), true);
    }
    void afterInput() override { showValue(); }
    QRect fitted(const QRect& designed) const override {
        return fittedCaption(designed, check_.font(), check_.Caption(), widget_, true);
    }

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
        if (p == ui::Prop::Caption) {
            widgetOption_->setText(option_.Caption());
            Adapter::sync(ui::Prop::Geometry);
        }
        else if (p == ui::Prop::Value) widgetOption_->setChecked(option_.Value());
        else Adapter::sync(p);
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, option_.BackColor(), false);
        setColor(QPalette::WindowText, option_.ForeColor(), true);
    }
    void afterInput() override { widgetOption_->setChecked(option_.Value()); }
    QRect fitted(const QRect& designed) const override {
        return fittedCaption(designed, option_.font(), option_.Caption(), widget_, false);
    }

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
