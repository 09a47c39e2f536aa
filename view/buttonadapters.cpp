// Adapters of the captioned controls: label (QLabel), command button (QPushButton), check box
// (QCheckBox), option button (QRadioButton, grouped by the model, not by the toolkit) and frame (QGroupBox).
#include "view/adapters.h"
#include "view/look.h"

#include "platform/ui/form.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace view {

namespace {

// How much wider than its box a caption may run, from the wider letters of the chosen font, before
// it counts as wider than the design meant (a label's is broken into lines then).
constexpr double kOneLineSlack = 1.25;

// How far right of its Left a captioned control may draw before it meets what the design puts
// beside it (a control in the same container that overlaps its rows, a vertical line) or the
// container's edge, in pixels as they are placed.
int freeWidth(const ui::Control& c) {
    const ui::Control* box = c.container();
    int limit = box ? box->Width() : c.form().Width();
    for (const ui::Control* o : c.form().controls()) {
        if (o == &c || o->container() != box || !o->Visible()) continue;
        if (auto* line = dynamic_cast<const ui::Line*>(o)) {
            const bool beside = line->X1() == line->X2() && std::min(line->Y1(), line->Y2()) < c.Top() + c.Height() &&
                                std::max(line->Y1(), line->Y2()) > c.Top();
            if (beside && line->X1() > c.Left()) limit = std::min(limit, line->X1());
            continue;
        }
        // Only what covers at least half its height hides its line of text.
        const int rows = std::min(o->Top() + o->Height(), c.Top() + c.Height()) - std::max(o->Top(), c.Top());
        if (2 * rows >= c.Height() && o->Width() > 0 && o->Left() > c.Left()) limit = std::min(limit, o->Left());
    }
    return px(limit) - px(c.Left());
}

// The room a check box's or option button's caption has beside its mark.
int markWidth(const QWidget* w, bool check) {
    const QStyle* style = w->style();
    return style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
           style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
}

// A check box or option button lower than its font's line grows about its middle, where its
// caption is drawn; one whose caption runs past its right edge grows to the right, into the
// free room beside it.
QRect fittedCaption(const QRect& designed, const ui::Control& c, const QString& caption, const QWidget* w, bool check) {
    const QFont font = qtFont(c.font());
    const QFontMetrics fm(font);
    QRect r = designed;
    const int grow = std::max(0, fm.height() - r.height());
    r.adjust(0, -grow / 2, 0, grow - grow / 2);
    const int need = markWidth(w, check) + wrappedSize({withoutMnemonics(caption)}, font).width();
    // A caption far wider than its box is cut on Windows too (a box-only switch): no growth then.
    if (w->layoutDirection() == Qt::LeftToRight && need > r.width() && need <= r.width() * kOneLineSlack)
        r.setWidth(std::max(r.width(), std::min(need, freeWidth(c))));
    return r;
}

// The caption's font: the control's, narrowed where the caption runs past the room beside the mark.
void showCaptionFont(QWidget* w, const ui::Control& c, const QString& caption, bool check) {
    const int room = w->width() - markWidth(w, check);
    w->setFont(narrowedToFit(qtFont(c.font()), withoutMnemonics(caption), room));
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
            case ui::Prop::Style:
                showStyle();
                if (label_.AutoSize) Adapter::sync(ui::Prop::Geometry);
                break;
            case ui::Prop::Font: Adapter::sync(p); Adapter::sync(ui::Prop::Geometry); break;
            default: Adapter::sync(p);
        }
        if (p == ui::Prop::Caption || p == ui::Prop::Font || p == ui::Prop::Geometry) showFont();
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
        if (!attached()) return designed;
        if (label_.AutoSize) return sizedToCaption(designed);
        if (label_.BorderStyle) return designed;
        const QFont font = qtFont(label_.font());
        const QString caption = withoutMnemonics(label_.Caption());
        // A caption meant for one line stays on one line when it runs only a little wider.
        QSize need = wrappedSize(QString(caption).remove(QLatin1Char('\r')).split(QLatin1Char('\n')), font);
        if (need.width() > designed.width() * kOneLineSlack)
            need = wrappedSize(wrapCaption(caption, font, designed.width()), font);
        QRect r = designed;
        int grow = std::max(0, need.width() - r.width());
        // A left-aligned label grows only into the room the design leaves free beside it.
        if (label_.Alignment() == ui::vbLeftJustify) grow = std::min(grow, std::max(0, freeWidth(label_) - r.width()));
        if (label_.Alignment() == ui::vbRightJustify) r.setLeft(r.left() - grow);
        else if (label_.Alignment() == ui::vbCenter) r.adjust(-grow / 2, 0, grow - grow / 2, 0);
        else r.setRight(r.right() + grow);
        r.setHeight(std::max(r.height(), need.height()));
        return r;
    }

private:
    // A label that sizes itself takes the size of its caption, in its border, on every change of
    // caption or font, from its own Left and Top as on Windows: one line each, or broken to its
    // width when it wraps words (then only its height follows the caption).
    QRect sizedToCaption(const QRect& designed) const {
        const QFont font = qtFont(label_.font());
        const QString caption = QString(withoutMnemonics(label_.Caption())).remove(QLatin1Char('\r'));
        const int frame = label_.BorderStyle ? widgetLabel_->frameWidth() : 0;
        const QStringList lines = label_.WordWrap ? wrapCaption(caption, font, designed.width() - 2 * frame)
                                                  : caption.split(QLatin1Char('\n'));
        // Its blanks at the ends count, as Windows measures them: a caption " 追加保存 " keeps
        // its margins.
        const QFontMetricsF exact(font);
        int width = 0;
        for (const QString& line : lines) width = std::max(width, int(std::ceil(exact.horizontalAdvance(line))));
        const QSize need = QSize(width, wrappedSize(lines, font).height()) + QSize(2 * frame, 2 * frame);
        QRect r(designed.topLeft(), QSize(label_.WordWrap ? designed.width() : need.width(), need.height()));
        // A caption that would run under the control beside it (a button that appears with it)
        // moves left by as much, as far as its container's edge.
        const int under = r.width() - freeWidth(label_);
        if (under > 0) r.moveLeft(std::max(designed.left() - under, designed.left() - px(label_.Left())));
        return r;
    }

    // A one-line caption that still runs past the label is narrowed to show whole.
    void showFont() {
        const QFont font = qtFont(label_.font());
        if (label_.AutoSize) {
            widgetLabel_->setFont(font);  // its size follows the caption: nothing to narrow
            return;
        }
        const QString caption = withoutMnemonics(label_.Caption());
        const int frame = label_.BorderStyle ? widgetLabel_->frameWidth() : 0;
        int room = widgetLabel_->width() - 2 * frame;
        // What the design puts beside a left-aligned label covers the rest of it.
        if (label_.Alignment() == ui::vbLeftJustify) room = std::min(room, freeWidth(label_) - frame);
        const bool oneLine = !caption.contains(QLatin1Char('\n')) &&
                             wrappedSize({caption}, font).width() <= widgetLabel_->width() * kOneLineSlack;
        widgetLabel_->setFont(oneLine ? narrowedToFit(font, caption, room) : font);
    }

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
        const QFont font = qtFont(button_.font());
        const QStringList lines = wrapCaption(caption, font, room);
        // Lines that the button's height cannot hold would show only halves: one line then.
        const bool wraps = lines.size() > 1 && wrappedSize(lines, font).height() <= widgetButton_->height() - 2 * kButtonEdge;
        widgetButton_->setText(wraps ? lines.join(QLatin1Char('\n')) : caption);
        // One line wider than the button is narrowed to show whole.
        widgetButton_->setFont(wraps ? font : narrowedToFit(font, withoutMnemonics(caption), room));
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
        if (p == ui::Prop::Caption || p == ui::Prop::Font || p == ui::Prop::Geometry)
            showCaptionFont(widgetCheck_, check_, check_.Caption(), true);
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, check_.BackColor(), false);
        setColor(QPalette::WindowText, check_.ForeColor(), true);
    }
    void afterInput() override { showValue(); }
    QRect fitted(const QRect& designed) const override {
        return fittedCaption(designed, check_, check_.Caption(), widget_, true);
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
        if (p == ui::Prop::Caption || p == ui::Prop::Font || p == ui::Prop::Geometry)
            showCaptionFont(widgetOption_, option_, option_.Caption(), false);
    }

protected:
    void applyColors() override {
        setColor(QPalette::Window, option_.BackColor(), false);
        setColor(QPalette::WindowText, option_.ForeColor(), true);
    }
    void afterInput() override { widgetOption_->setChecked(option_.Value()); }
    QRect fitted(const QRect& designed) const override {
        return fittedCaption(designed, option_, option_.Caption(), widget_, false);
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
