// Adapters of the painted controls: picture box (back colour, picture, drawing), image, shape and
// line. Each paints from the model on demand, so nothing is copied but the decoded picture.
#include "platform/fs/drives.h"
#include "view/adapters.h"
#include "view/look.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace view {

namespace {

// A widget whose painting is done by its adapter, while the adapter is attached.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(QWidget* parent) : QWidget(parent) {}
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!painter) return;
        QPainter p(this);
        painter(p);
    }
};

// A path starting ":/" is loaded as it stands; any other non-empty path goes through
// plat::fs::hostPath first. An empty path, or one with no host path, gives a null pixmap, which
// the paint methods skip.
QPixmap loadPicture(const QString& winPath) {
    if (winPath.startsWith(QLatin1String(":/"))) return QPixmap(winPath);  // held in the program itself
    const QString host = winPath.isEmpty() ? QString() : plat::fs::hostPath(winPath);
    return host.isEmpty() ? QPixmap() : QPixmap(host);
}

// The model's style indexes the table, and any index outside it draws a solid line. Widths below
// one become one, so a BorderWidth of 0 still draws a one-pixel pen. Style 0 gives NoPen, which
// the shape's inset checks.
QPen borderPen(ui::Color color, int width, int style) {
    static const Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    QPen pen(qtColor(color), std::max(1, width));
    pen.setStyle(style >= 0 && style < int(std::size(styles)) ? styles[style] : Qt::SolidLine);
    return pen;
}

// Every subclass paints straight from its control on each paint event. The lambda set on the
// widget checks attached(), so a detached adapter leaves its widget blank.
class PaintedAdapter : public Adapter {
public:
    PaintedAdapter(QtView& view, ui::Control& c, QWidget* parent) : Adapter(view, c, new PaintedWidget(parent)) {
        static_cast<PaintedWidget*>(widget_.data())->painter = [this](QPainter& p) {
            if (attached()) paint(p);
        };
    }

    // Nothing is cached but pictures, so after any property change the widget is only scheduled
    // for a repaint.
    void sync(ui::Prop p) override {
        if (!attached()) return;
        Adapter::sync(p);
        if (widget_) widget_->update();
    }

protected:
    virtual void paint(QPainter& p) = 0;
};

class PictureBoxAdapter : public PaintedAdapter {
public:
    PictureBoxAdapter(QtView& view, ui::PictureBox& c, QWidget* parent) : PaintedAdapter(view, c, parent), box_(c) {}

    // The pixmap is reloaded before the base sync, so the repaint it schedules already sees the
    // new picture.
    void sync(ui::Prop p) override {
        if (attached() && p == ui::Prop::Picture) picture_ = loadPicture(box_.Picture());
        PaintedAdapter::sync(p);
    }

    QPoint contentOffset() const override { return QPoint(border(), border()); }

protected:
    // Any nonzero BorderStyle gives a two-pixel frame. A detached box counts as borderless.
    int border() const { return attached() && box_.BorderStyle ? 2 : 0; }

    // With a border, a 100x50 box has its inside at (2,2), 96x46. The picture and the drawing are
    // clipped to that inside and translated to its corner, so they start at the inside's origin as
    // contentOffset reports.
    void paint(QPainter& p) override {
        const int b = border();
        const QRect inside = widget_->rect().adjusted(b, b, -b, -b);
        p.fillRect(widget_->rect(), qtColor(box_.BackColor()));
        if (b) {
            p.setPen(widget_->palette().color(QPalette::Dark));
            p.drawRect(widget_->rect().adjusted(0, 0, -1, -1));
            p.setPen(widget_->palette().color(QPalette::Shadow));
            p.drawRect(widget_->rect().adjusted(1, 1, -2, -2));
        }
        p.setClipRect(inside);
        p.translate(inside.topLeft());
        if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
        for (const ui::DrawOp& op : box_.drawing()) drawOp(p, op);
    }

private:
    // Ends are in twips and may come in either order, since normalized() orders them. A stroked
    // rectangle covers its size plus the pen width, so FilledBox grows by one pixel right and down
    // to cover what Box outlines. Cls draws nothing here.
    static void drawOp(QPainter& p, const ui::DrawOp& op) {
        const QColor color = qtColor(op.color);
        const QRect box = QRect(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2))).normalized();
        switch (op.kind) {
            case ui::DrawOp::Line: p.setPen(color); p.drawLine(px(op.x1), px(op.y1), px(op.x2), px(op.y2)); break;
            case ui::DrawOp::Box: p.setPen(color); p.setBrush(Qt::NoBrush); p.drawRect(box); break;
            case ui::DrawOp::FilledBox: p.fillRect(box.adjusted(0, 0, 1, 1), color); break;
            case ui::DrawOp::Text: {
                // The position is the top of the text, as on Windows.
                const QFont font = qtFont(op.font);
                p.setFont(font);
                p.setPen(color);
                p.drawText(QPointF(px(op.x1), px(op.y1) + QFontMetricsF(font).ascent()), op.text);
                break;
            }
            case ui::DrawOp::Cls: break;
        }
    }

    ui::PictureBox& box_;
    // The decoded picture, the only thing copied from the model.
    QPixmap picture_;
};

class ImageAdapter : public PaintedAdapter {
public:
    ImageAdapter(QtView& view, ui::Image& c, QWidget* parent) : PaintedAdapter(view, c, parent), image_(c) {}

    void sync(ui::Prop p) override {
        if (attached() && p == ui::Prop::Picture) picture_ = loadPicture(image_.Picture());
        PaintedAdapter::sync(p);
    }

protected:
    // Stretch scales the picture to the whole widget. Otherwise it is drawn at its own size from
    // the top left, cut off by the widget's edge.
    void paint(QPainter& p) override {
        if (picture_.isNull()) return;
        if (image_.Stretch) p.drawPixmap(widget_->rect(), picture_);
        else p.drawPixmap(0, 0, picture_);
    }

private:
    ui::Image& image_;
    QPixmap picture_;
};

// Shapes and lines are drawn on their container and take no mouse: clicks reach what lies below.
class ShapeAdapter : public PaintedAdapter {
public:
    ShapeAdapter(QtView& view, ui::Shape& c, QWidget* parent) : PaintedAdapter(view, c, parent), shape_(c) {
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Kinds 1, 3 and 5 take a centred square of the smaller side: a 100x60 widget gives 60x60 at x
    // 20. The rectangle is then inset by half the pen width, so a 4-pixel stroke stays inside the
    // widget.
    void paint(QPainter& p) override {
        p.setRenderHint(QPainter::Antialiasing);
        QRectF r = QRectF(widget_->rect());
        const int kind = shape_.ShapeKind;
        if (kind == 1 || kind == 3 || kind == 5) {  // square, circle, rounded square: centred
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        const QPen pen = borderPen(shape_.BorderColor(), shape_.BorderWidth, shape_.BorderStyle);
        const double inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
        r.adjust(inset, inset, -inset, -inset);
        p.setPen(pen);
        p.setBrush(fillBrush());
        if (kind == 2 || kind == 3) p.drawEllipse(r);
        else if (kind == 4 || kind == 5) p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
        else p.drawRect(r);
    }

private:
    // FillStyle indexes the table (0 solid, 1 none). Any index outside it gives no fill.
    QBrush fillBrush() const {
        static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                                Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        const int s = shape_.FillStyle;
        return QBrush(qtColor(shape_.FillColor()), s >= 0 && s < int(std::size(styles)) ? styles[s] : Qt::NoBrush);
    }

    ui::Shape& shape_;
};

class LineAdapter : public PaintedAdapter {
public:
    LineAdapter(QtView& view, ui::Line& c, QWidget* parent) : PaintedAdapter(view, c, parent), line_(c) {
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Geometry is handled here and does not reach the base sync. Ends (10,40) and (50,20) in
    // pixels with width 1 give a widget from (9,19) to (51,41), shifted by containerOffset.
    void sync(ui::Prop p) override {
        if (attached() && p == ui::Prop::Geometry) {
            // The widget spans the two ends, widened by the pen on every side.
            const int pad = std::max(1, line_.BorderWidth);
            const QRect ends = QRect(QPoint(px(line_.X1()), px(line_.Y1())), QPoint(px(line_.X2()), px(line_.Y2()))).normalized();
            widget_->setGeometry(ends.adjusted(-pad, -pad, pad, pad).translated(containerOffset()));
            widget_->update();
            return;
        }
        PaintedAdapter::sync(p);
    }

protected:
    // origin is the widget's corner in the model's pixels, so (9,19) in the example above. The end
    // (10,40) is then drawn at (1,21) inside the widget.
    void paint(QPainter& p) override {
        const QPoint origin = widget_->pos() - containerOffset();
        p.setPen(QPen(qtColor(line_.BorderColor()), std::max(1, line_.BorderWidth)));
        p.drawLine(QPoint(px(line_.X1()), px(line_.Y1())) - origin, QPoint(px(line_.X2()), px(line_.Y2())) - origin);
    }

private:
    ui::Line& line_;
};

}  // namespace

Adapter* makePictureBoxAdapter(QtView& view, ui::PictureBox& c, QWidget* parent) { return new PictureBoxAdapter(view, c, parent); }
Adapter* makeImageAdapter(QtView& view, ui::Image& c, QWidget* parent) { return new ImageAdapter(view, c, parent); }
Adapter* makeShapeAdapter(QtView& view, ui::Shape& c, QWidget* parent) { return new ShapeAdapter(view, c, parent); }
Adapter* makeLineAdapter(QtView& view, ui::Line& c, QWidget* parent) { return new LineAdapter(view, c, parent); }

}  // namespace view
