// The fit check: every shown caption and text against its widget's room, measured with the
// widget's own font, and every window's inside against its design.
#include "view/fitcheck.h"

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "view/formwindow.h"
#include "view/look.h"
#include "view/qtview.h"

#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QWidget>

namespace view {

namespace {

// What a Windows frame's caption keeps from the frame's ends, on each side.
constexpr int kFrameCaptionInset = 8;

// The size a text needs in a font, line by line.
QSize needed(const QFont& font, const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('\r'));
    return wrappedSize(t.split(QLatin1Char('\n')), font);
}

struct Fit {
    QString what;  // "caption" or "text"
    QString text;
    QSize need, room;
    bool checkWidth = true;
};

int frameOf(const QWidget* w) {
    auto* f = qobject_cast<const QFrame*>(w);
    return f ? f->frameWidth() : w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
}

bool measure(const ui::Control& c, const QWidget* w, Fit& fit) {
    const QFont font = w->font();
    const QSize size = w->size();
    if (auto* l = dynamic_cast<const ui::Label*>(&c)) {
        const int f = l->BorderStyle ? frameOf(w) : 0;
        fit.what = QStringLiteral("caption");
        fit.text = withoutMnemonics(l->Caption());
        fit.room = size - QSize(2 * f, 2 * f);
        // Labels break their captions into lines, as on Windows.
        fit.need = wrappedSize(wrapCaption(fit.text, font, fit.room.width()), font);
        return true;
    }
    if (auto* t = dynamic_cast<const ui::TextBox*>(&c)) {
        const int f = t->BorderStyle ? frameOf(w) : 0;
        fit.what = QStringLiteral("text");
        fit.room = t->MultiLine ? size - QSize(2 * f + 2, 2 * f + 2)
                                : size - QSize(2 * (f + kLineEditSide + kLineEditMarginTrim),
                                               2 * (f + kLineEditTop + kLineEditMarginTrim));
        // A box scrolls what is longer than it; one line of its font must fit its height.
        fit.text = t->MultiLine ? t->Text().section(QLatin1Char('\n'), 0, 0) : t->Text();
        fit.need = needed(font, fit.text.isEmpty() ? QStringLiteral("Ｗ") : fit.text);
        if (fit.text.isEmpty()) fit.need.setWidth(0);
        fit.checkWidth = !t->MultiLine;
        return true;
    }
    if (auto* b = dynamic_cast<const ui::CommandButton*>(&c)) {
        fit.what = QStringLiteral("caption");
        fit.text = withoutMnemonics(b->Caption());
        fit.room = size - QSize(2 * kButtonEdge, 2 * kButtonEdge);
        // As the button shows it: broken into lines where they fit its height, else one line.
        fit.need = wrappedSize(wrapCaption(fit.text, font, fit.room.width()), font);
        if (fit.need.height() > fit.room.height()) fit.need = needed(font, fit.text);
        return true;
    }
    auto indicated = [&](const QString& caption, QStyle::PixelMetric mark, QStyle::PixelMetric gap) {
        fit.what = QStringLiteral("caption");
        fit.text = withoutMnemonics(caption);
        const int used = w->style()->pixelMetric(mark, nullptr, w) + w->style()->pixelMetric(gap, nullptr, w);
        fit.room = QSize(size.width() - used, size.height());
        fit.need = needed(font, fit.text);
        return true;
    };
    if (auto* b = dynamic_cast<const ui::CheckBox*>(&c))
        return indicated(b->Caption(), QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    if (auto* o = dynamic_cast<const ui::OptionButton*>(&c))
        return indicated(o->Caption(), QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
    if (auto* fr = dynamic_cast<const ui::Frame*>(&c)) {
        if (!fr->BorderStyle) return false;
        fit.what = QStringLiteral("caption");
        fit.text = withoutMnemonics(fr->Caption());
        fit.room = QSize(size.width() - 2 * kFrameCaptionInset, size.height());
        fit.need = needed(font, fit.text);
        return true;
    }
    if (auto* lb = dynamic_cast<const ui::ListBox*>(&c)) {
        // Each entry on one line beside the scroll bar: the widest is measured.
        fit.what = QStringLiteral("entry");
        fit.text = widestText(lb->items(), font);
        fit.room = QSize(listEntryRoom(w), size.height());
        fit.need = QSize(needed(font, fit.text).width(), 0);
        return true;
    }
    if (auto* cb = dynamic_cast<const ui::ComboBox*>(&c)) {
        const int arrow = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        fit.what = QStringLiteral("text");
        fit.text = cb->Text();
        fit.room = size - QSize(2 * frameOf(w) + arrow, 2 * frameOf(w));
        fit.need = needed(font, fit.text.isEmpty() ? QStringLiteral("Ｗ") : fit.text);
        if (fit.text.isEmpty()) fit.need.setWidth(0);
        return true;
    }
    return false;
}

// How much of a widget's width lies under a widget drawn over it from its right (a later sibling
// that overlaps it) or beyond its parent's edge: the caption has that much less room.
int hiddenAtRight(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return 0;
    const QRect r = w->geometry();
    auto* window = dynamic_cast<const FormWindow*>(parent);
    int visibleRight = std::min(r.right(), window ? window->inside().right() : parent->width() - 1);
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (!s || !s->isVisible() || s->isWindow() || !s->geometry().intersects(r)) continue;
        // One that only touches its top or bottom leaves the line of text alone.
        const int rows = std::min(r.bottom(), s->geometry().bottom()) - std::max(r.top(), s->y()) + 1;
        if (2 * rows < r.height()) continue;
        if (s->x() > r.x()) visibleRight = std::min(visibleRight, s->x() - 1);
    }
    return std::max(0, r.right() - visibleRight);
}

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The part of a widget the user can see: its rectangle in the window, cut by every container it
// lies in and by the window's inside (the border and what lies beyond are not the inside).
QRect visiblePart(const QWidget* w, const FormWindow* window) {
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    QRect seen = whole & window->inside();
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen;
}

// The part of a list's rows or scroll bar that a control drawn over it hides (a later sibling
// that overlaps it): empty when nothing lies over it.
QString coveredBy(const QWidget* w, QRect& over) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return {};
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (!s || !s->isVisible() || s->isWindow()) continue;
        over = s->geometry() & w->geometry();
        if (!over.isEmpty()) return s->objectName();
    }
    return {};
}

}  // namespace

QStringList misfits(QtView& view, ui::Form& form) {
    QStringList out;
    auto* window = dynamic_cast<FormWindow*>(view.widgetOf(form));
    if (!window || !form.Visible()) return out;
    window->flush();  // the work the widgets hold back for an idle moment, done before measuring
    const QSize design = insideSize(form);
    // A window the user cannot resize has exactly its design's inside, whatever frame the window
    // manager draws round it; one that can be resized may have been made larger.
    const bool fixed = form.BorderStyle != 2 && form.BorderStyle != 5 && form.WindowState == 0;
    const QSize inside = window->inside().size();
    if (inside.width() < design.width() || inside.height() < design.height() || (fixed && inside != design))
        out << QStringLiteral("%1: inside %2 px, design %3 px").arg(form.name(), sizeText(inside), sizeText(design));
    for (ui::Control* c : form.controls()) {
        QWidget* w = view.widgetOf(*c);
        if (!w || !c->shownOnScreen() || dynamic_cast<ui::Line*>(c)) continue;
        // What reaches beyond the window's inside (or its container's) is cut off for the user.
        // One wholly beyond it is put out of sight by the window's size on purpose (the main
        // window shows its lower rows by growing).
        const QRect seen = visiblePart(w, window);
        const QPoint at = w->mapTo(window, QPoint(0, 0)) - window->inside().topLeft();
        if (!seen.isEmpty() && seen.size() != w->size())
            out << QStringLiteral("%1.%2 (%3): %4 px at %5,%6 cut to %7 px")
                       .arg(form.name(), c->name(), QString::fromLatin1(c->kind()), sizeText(w->size()))
                       .arg(at.x()).arg(at.y()).arg(sizeText(seen.size()));
        QRect over;
        if (dynamic_cast<ui::FlexGrid*>(c) && !seen.isEmpty())
            if (const QString cover = coveredBy(w, over); !cover.isEmpty())
                out << QStringLiteral("%1.%2 (%3): %4 px at %5,%6 covered by %7 over %8 px")
                           .arg(form.name(), c->name(), QString::fromLatin1(c->kind()), sizeText(w->size()))
                           .arg(at.x()).arg(at.y()).arg(cover, sizeText(over.size()));
        Fit fit;
        if (!measure(*c, w, fit)) continue;
        // A control placed wholly beyond its window's edge is out of the user's sight.
        if (seen.isEmpty()) continue;
        fit.room.setWidth(fit.room.width() - hiddenAtRight(w));
        const bool tooWide = fit.checkWidth && fit.need.width() > fit.room.width();
        const bool tooHigh = fit.need.height() > fit.room.height();
        if (fit.text.trimmed().isEmpty() && fit.what == QLatin1String("caption")) continue;
        if (!tooWide && !tooHigh) continue;
        out << QStringLiteral("%1.%2 (%3): %4 \"%5\" needs %6 px, has %7 px")
                   .arg(form.name(), c->name(), QString::fromLatin1(c->kind()), fit.what, fit.text,
                        sizeText(fit.need), sizeText(fit.room));
    }
    return out;
}

}  // namespace view
