// Small drawing helpers shared by the card pictures and the help pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

namespace installset {

// The Japanese font at a pixel size.
QFont japaneseFont(qreal pixelSize, bool bold = false);

// A gradient from top to bottom of r.
QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom);

// The point at fractions (x, y) of r.
inline QPointF at(const QRectF& r, qreal x, qreal y)
{
    return {r.left() + x * r.width(), r.top() + y * r.height()};
}

// A filled circle with centred text (a design letter, a help number).
void badge(QPainter& p, const QPointF& centre, qreal radius, const QString& text, const QColor& fill);

// A lattice antenna tower with a beam on top and three radio-wave arcs, standing on base.
void antennaTower(QPainter& p, const QPointF& base, qreal height, const QColor& ink, const QColor& waves);

// An opaque picture of the size, filled with background.
QImage canvas(QSize size, const QColor& background);

}  // namespace installset
