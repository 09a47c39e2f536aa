// Drawing helpers shared by the install set's pictures.
#include "install/paintkit.h"

#include "install/pictures.h"

#include <QPainterPath>

namespace installset {

QFont japaneseFont(qreal pixelSize, bool bold)
{
    QFont font(kJapaneseFont);
    // The size is rounded and kept at least 1, because a pixel size must be positive. A very small
    // radius still gets a usable font.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void badge(QPainter& p, const QPointF& centre, qreal radius, const QString& text, const QColor& fill)
{
    // Save and restore keep this call's pen, brush and font from reaching the caller's painter.
    p.save();
    // The outline is 12% of the radius but at least 1 pixel: radius 20 gives 2.4.
    p.setPen(QPen(Qt::white, qMax(1.0, radius * 0.12)));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.setFont(japaneseFont(radius * 1.15, true));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, text);
    p.restore();
}

void antennaTower(QPainter& p, const QPointF& base, qreal height, const QColor& ink, const QColor& waves)
{
    p.save();
    const qreal halfFoot = height * 0.12;
    const QPointF top(base.x(), base.y() - height);
    QPen steel(ink, qMax(1.0, height * 0.018));
    p.setPen(steel);
    p.drawLine(QPointF(base.x() - halfFoot, base.y()), top);
    p.drawLine(QPointF(base.x() + halfFoot, base.y()), top);
    // Cross bracing: a zigzag between the legs, narrowing towards the top.
    for (int i = 0; i < 6; ++i) {
        // Segment i runs from the left leg at height i/6 to the right leg at (i+1)/6. Each leg's
        // offset shrinks linearly: for i = 0, it goes from a full halfFoot to 5/6 of it.
        const qreal f0 = i / 6.0, f1 = (i + 1) / 6.0;
        const QPointF left(base.x() - halfFoot * (1 - f0), base.y() - height * f0);
        const QPointF right(base.x() + halfFoot * (1 - f1), base.y() - height * f1);
        p.drawLine(left, right);
    }
    // The beam: a boom with five elements.
    const qreal boom = height * 0.45;
    p.drawLine(QPointF(top.x() - boom / 2, top.y()), QPointF(top.x() + boom / 2, top.y()));
    for (int i = 0; i < 5; ++i) {
        // Five elements spaced boom/4 apart run from end to end. Their half-length falls from 0.12
        // to 0.06 of the height.
        const qreal x = top.x() - boom / 2 + boom * i / 4.0;
        const qreal half = height * (0.12 - 0.015 * i);
        p.drawLine(QPointF(x, top.y() - half), QPointF(x, top.y() + half));
    }
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        QColor arc = waves;
        // The alphas are 0.75, 0.5 and 0.25, so the outer arcs fade.
        arc.setAlphaF(1.0 - 0.25 * i);
        p.setPen(QPen(arc, qMax(1.0, height * 0.025), Qt::SolidLine, Qt::RoundCap));
        const qreal r = height * 0.18 * i;
        // The arcs are centred on the boom's right end. Qt angles are in sixteenths of a degree,
        // so each arc spans 100 degrees, from -50 to +50, facing right.
        p.drawArc(QRectF(top.x() + boom / 2 - r, top.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    p.restore();
}

QImage canvas(QSize size, const QColor& background)
{
    // RGB32 has no alpha channel, so the picture stays opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

}  // namespace installset
