// Adapters of the controls that hold a value the user moves: scroll bars (QScrollBar), the month
// calendar (QCalendarWidget) and timers (a QTimer each, the only place timers fire).
#include "view/adapters.h"
#include "view/qtview.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QLocale>
#include <QDate>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

namespace view {

namespace {

// A widget that moves its value itself: it handles its own clicks and drags (a scroll bar has no
// mouse events, a click on a calendar day is the calendar's clicked signal), and the model's value
// is what it shows, after each input and on each change of the value.
class ValueAdapter : public Adapter {
public:
    using Adapter::Adapter;

    void sync(ui::Prop p) override {
        if (!attached()) return;
        if (p == ui::Prop::Value) showValue();
        else Adapter::sync(p);
    }

protected:
    bool mouseEvent(QObject*, QMouseEvent*) override { return false; }
    void afterInput() override { showValue(); }
    virtual void showValue() = 0;
};

// The toolkit's bar, telling whether a press is stepping it over and over.
class RepeatingScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    bool repeating() const { return repeatAction() != SliderNoAction; }
};

class ScrollBarAdapter : public ValueAdapter {
public:
    ScrollBarAdapter(QtView& view, ui::ScrollBar& c, QWidget* parent)
        : ValueAdapter(view, c, new RepeatingScrollBar(c.horizontal() ? Qt::Horizontal : Qt::Vertical, parent)),
          bar_(c), widgetBar_(static_cast<RepeatingScrollBar*>(widget_.data())) {
        // The thumb, arrows and page clicks move the slider position; the model decides the value.
        QObject::connect(widgetBar_, &QAbstractSlider::actionTriggered, this, [this](int) {
            if (!attached()) return;
            // A question asked by the change (a modal window) takes the press's release: the bar
            // would go on repeating its page or arrow step, under the question and after it, one
            // question after the other, as if still held. The press ends with the question, as
            // the capture does on Windows, and a repeat that comes after it steps nothing.
            const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
            if (!held && widgetBar_->repeating()) {
                endPress();
                showValue();
                return;
            }
            view_.input().scroll(bar_, widgetBar_->sliderPosition());
            if (!attached()) return;
            showValue();
            if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) endPress();
        });
        QObject::connect(widgetBar_, &QAbstractSlider::valueChanged, this, [this](int) {
            if (attached()) showValue();
        });
    }

private:
    void endPress() {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widgetBar_, &release);
    }

    void showValue() override {
        // Min may lie above Max: the bar then runs the other way.
        const QSignalBlocker block(widgetBar_);
        const bool reversed = bar_.Min() > bar_.Max();
        widgetBar_->setRange(std::min(bar_.Min(), bar_.Max()), std::max(bar_.Min(), bar_.Max()));
        widgetBar_->setInvertedAppearance(reversed);
        widgetBar_->setInvertedControls(reversed);
        widgetBar_->setSingleStep(std::max(1, bar_.SmallChange));
        widgetBar_->setPageStep(std::max(1, bar_.LargeChange));
        widgetBar_->setValue(bar_.Value());
    }

    ui::ScrollBar& bar_;
    RepeatingScrollBar* widgetBar_;
};

// Day 0 of the model's day counts.
const QDate kDayZero(1899, 12, 30);

class MonthViewAdapter : public ValueAdapter {
public:
    MonthViewAdapter(QtView& view, ui::MonthView& c, QWidget* parent)
        : ValueAdapter(view, c, new QCalendarWidget(parent)), month_(c), calendar_(static_cast<QCalendarWidget*>(widget_.data())) {
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The Japanese system's month calendar: weeks from Sunday, one-character day names
        // (日 月 火 ...) that fit their columns, the month named in Japanese.
        calendar_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        calendar_->setFirstDayOfWeek(Qt::Sunday);
        calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        calendar_->setDateRange(kDayZero.addDays(qint64(ui::MonthView::kFirstDay)), kDayZero.addDays(qint64(ui::MonthView::kLastDay)));
        if (auto* days = calendar_->findChild<QAbstractItemView*>()) watch(days);
        QObject::connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
            if (!attached()) return;
            view_.input().clickDay(month_, double(kDayZero.daysTo(date)));
            if (attached()) showValue();
        });
        // The widget moves its selection on a press; the model's value is what it shows. The keys
        // never reach the widget: the model moves its day by them, and the day shown follows.
        QObject::connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
            if (attached()) showValue();
        });
        // The widget turns its page itself (its month arrows and menu, its year box, the wheel);
        // the model's day follows into the page shown, so the day shown selected there is the day
        // that Enter picks. The year box's Enter turns the page before the key reaches the model.
        QObject::connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
            if (!attached()) return;
            view_.input().turnPage(month_, year, month);
            if (attached()) showValue();
        });
    }

private:
    void showValue() override {
        const QDate date = kDayZero.addDays(qint64(std::floor(month_.Value())));
        if (calendar_->selectedDate() == date) return;
        const QSignalBlocker block(calendar_);
        calendar_->setSelectedDate(date);
    }

    ui::MonthView& month_;
    QCalendarWidget* calendar_;
};

class TimerAdapter : public Adapter {
public:
    TimerAdapter(QtView& view, ui::Timer& c, QWidget* parent) : Adapter(view, c, nullptr), timer_(c) {
        setParent(parent);
        QObject::connect(&clock_, &QTimer::timeout, this, [this] {
            if (attached()) view_.input().tick(timer_);
        });
    }

    void detach() override {
        clock_.stop();
        Adapter::detach();
    }

    void sync(ui::Prop p) override {
        if (!attached() || (p != ui::Prop::Timer && p != ui::Prop::Enabled)) return;
        // Every setting of Enabled or Interval restarts the count, even to the same value.
        if (timer_.generation() == generation_ && started_) return;
        generation_ = timer_.generation();
        started_ = true;
        clock_.stop();
        if (timer_.Enabled() && timer_.Interval() > 0) clock_.start(timer_.Interval());
    }

private:
    ui::Timer& timer_;
    QTimer clock_;
    unsigned generation_ = 0;
    bool started_ = false;
};

}  // namespace

Adapter* makeScrollBarAdapter(QtView& view, ui::ScrollBar& c, QWidget* parent) { return new ScrollBarAdapter(view, c, parent); }
Adapter* makeMonthViewAdapter(QtView& view, ui::MonthView& c, QWidget* parent) { return new MonthViewAdapter(view, c, parent); }
Adapter* makeTimerAdapter(QtView& view, ui::Timer& c, QWidget* parent) { return new TimerAdapter(view, c, parent); }

}  // namespace view
