// The five card designs (A to E), the start picture and the layout marker, as simple postcard scenes.
#include "install/pictures.h"

#include "install/paintkit.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace installset {
namespace {

using Scene = void (*)(QPainter&, const QRectF&, QRandomGenerator&);

// The shorter side of r, so sizes scaled by it keep their proportions whether the scene is wide or
// tall; a 300 by 200 rect gives 200.
qreal unit(const QRectF& r)
{
    return qMin(r.width(), r.height());
}

// Draws five petals round centre and a small disc over their meeting point. The painter state is
// saved and restored, so the translation, rotation, pen and brush set here never reach the caller.
void blossom(QPainter& p, const QPointF& centre, qreal radius, qreal turn)
{
    p.save();
    p.translate(centre);
    p.rotate(turn);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xa5, 0xc0));
    // Each pass draws one petal standing above the origin, and the loop's increment turns the
    // painter 72 degrees, so five passes close a full 360-degree ring.
    for (int i = 0; i < 5; ++i, p.rotate(72))
        p.drawEllipse(QPointF(0, -radius * 0.55), radius * 0.38, radius * 0.55);
    p.setBrush(QColor(0xd9, 0x4a, 0x7a));
    p.drawEllipse(QPointF(0, 0), radius * 0.18, radius * 0.18);
    p.restore();
}

// Paints sky, hills, a branch with a twig, eight blossoms and fourteen loose petals. Every draw
// from random changes what follows, so the order of these calls, together with the seed, fixes the
// picture.
void sakuraScene(QPainter& p, const QRectF& r, QRandomGenerator& random)
{
    const qreal u = unit(r);
    p.fillRect(r, verticalGradient(r, QColor(0xfd, 0xe4, 0xee), QColor(0xff, 0xfa, 0xfc)));
    QPainterPath hills(at(r, 0, 0.8));
    hills.cubicTo(at(r, 0.3, 0.62), at(r, 0.55, 0.92), at(r, 1, 0.72));
    hills.lineTo(at(r, 1, 1));
    hills.lineTo(at(r, 0, 1));
    p.fillPath(hills, QColor(0xf3, 0xc6, 0xd6));
    const QColor bark(0x5b, 0x3a, 0x29);
    // The branch starts at x 1.02, beyond the right edge, so its round cap lies outside the scene
    // and the caller's clip hides it.
    QPainterPath branch(at(r, 1.02, 0.05));
    branch.cubicTo(at(r, 0.78, 0.1), at(r, 0.62, 0.34), at(r, 0.36, 0.44));
    p.strokePath(branch, QPen(bark, u * 0.035, Qt::SolidLine, Qt::RoundCap));
    QPainterPath twig(at(r, 0.73, 0.16));
    twig.quadTo(at(r, 0.72, 0.36), at(r, 0.84, 0.5));
    p.strokePath(twig, QPen(bark, u * 0.018, Qt::SolidLine, Qt::RoundCap));
    const QPointF flowers[] = {at(r, 0.38, 0.42), at(r, 0.47, 0.34), at(r, 0.58, 0.31), at(r, 0.66, 0.22),
                               at(r, 0.84, 0.5),  at(r, 0.76, 0.38), at(r, 0.9, 0.1),   at(r, 0.53, 0.44)};
    for (const QPointF& flower : flowers)
        blossom(p, flower, u * 0.075, random.bounded(72));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xa5, 0xc0, 210));
    for (int i = 0; i < 14; ++i) {
        p.save();
        // Petals land anywhere across the width, but only between 0.5 and 0.95 of the height, in
        // the lower half of the scene.
        p.translate(at(r, random.bounded(1.0), 0.5 + random.bounded(0.45)));
        p.rotate(random.bounded(180));
        p.drawEllipse(QPointF(0, 0), u * 0.02, u * 0.011);
        p.restore();
    }
}

// Takes no draws from the generator, so this scene is the same for every seed.
void fujiScene(QPainter& p, const QRectF& r, QRandomGenerator&)
{
    const qreal u = unit(r);
    p.fillRect(r, verticalGradient(r, QColor(0x6f, 0xa8, 0xdc), QColor(0xdf, 0xf0, 0xfb)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0x2d, 0x20));
    p.drawEllipse(at(r, 0.82, 0.2), u * 0.09, u * 0.09);
    // The slopes run from x -0.05 to 1.05, past both sides, so no gap shows at the edges; the
    // summit is flat between 0.43 and 0.57 at height 0.3.
    QPainterPath mountain(at(r, -0.05, 0.86));
    mountain.quadTo(at(r, 0.3, 0.62), at(r, 0.43, 0.3));
    mountain.lineTo(at(r, 0.57, 0.3));
    mountain.quadTo(at(r, 0.7, 0.62), at(r, 1.05, 0.86));
    mountain.closeSubpath();
    p.fillPath(mountain, verticalGradient(r, QColor(0x2f, 0x4b, 0x7c), QColor(0x5a, 0x7f, 0xb5)));
    // The snow polygon is wider than the peak (0.3 to 0.7) and has a jagged lower edge.
    // Intersecting it with the mountain keeps only the part inside the slopes, so its sides need
    // not follow them.
    QPainterPath snow(at(r, 0.3, 0.3));
    const qreal edge[][2] = {{0.7, 0.3}, {0.7, 0.44}, {0.62, 0.42}, {0.58, 0.47}, {0.54, 0.42},
                             {0.5, 0.48}, {0.46, 0.42}, {0.42, 0.46}, {0.38, 0.42}, {0.3, 0.44}};
    for (const auto& point : edge)
        snow.lineTo(at(r, point[0], point[1]));
    p.fillPath(snow.intersected(mountain), QColor(0xf7, 0xfb, 0xff));
    // The ground band from 0.86 to the bottom covers the mountain's straight base line.
    p.fillRect(QRectF(at(r, 0, 0.86), r.bottomRight()), QColor(0x1d, 0x35, 0x57));
    // The pen is at least one pixel wide, so the lines stay visible on small cards; the waves and
    // leaf stems use the same floor.
    p.setPen(QPen(QColor(255, 255, 255, 90), qMax(1.0, u * 0.008)));
    // Each line sits lower and further right: i = 0 runs from 0.3 to 0.55 at height 0.9, and i = 2
    // runs from 0.46 to 0.67 at 0.96.
    for (int i = 0; i < 3; ++i)
        p.drawLine(at(r, 0.3 + 0.08 * i, 0.9 + 0.03 * i), at(r, 0.55 + 0.06 * i, 0.9 + 0.03 * i));
}

// Builds a 61-point polyline across the whole width of r. x * 6π gives three full sine periods
// over the width, amplitude is in the same terms as y, and phase shifts the crests.
QPainterPath wave(const QRectF& r, qreal y, qreal amplitude, qreal phase)
{
    QPainterPath path(at(r, 0, y));
    for (int i = 1; i <= 60; ++i) {
        const qreal x = i / 60.0;
        path.lineTo(at(r, x, y + amplitude * qSin(x * 6 * M_PI + phase)));
    }
    return path;
}

// Takes no draws from the generator, so the seed does not affect this scene.
void seaScene(QPainter& p, const QRectF& r, QRandomGenerator&)
{
    const qreal u = unit(r);
    p.fillRect(r, verticalGradient(r, QColor(0xa9, 0xde, 0xf9), QColor(0xe8, 0xf7, 0xfd)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x8a));
    p.drawEllipse(at(r, 0.84, 0.2), u * 0.08, u * 0.08);
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QPointF& c : {at(r, 0.55, 0.2), at(r, 0.6, 0.17), at(r, 0.65, 0.21)})
        p.drawEllipse(c, u * 0.08, u * 0.045);
    // The sea starts at 0.56, the same height as the hull's top edge, so the boat sits on the
    // waterline.
    const QRectF sea(at(r, 0, 0.56), r.bottomRight());
    p.fillRect(sea, verticalGradient(sea, QColor(0x2a, 0x7a, 0xb0), QColor(0x0d, 0x3b, 0x66)));
    // Five waves 0.075 apart starting at 0.64. Each has its phase 1.3 later and an alpha 20 lower
    // than the one before, from 150 down to 70.
    for (int i = 0; i < 5; ++i)
        p.strokePath(wave(r, 0.64 + 0.075 * i, 0.012, i * 1.3), QPen(QColor(255, 255, 255, 150 - 20 * i), qMax(1.0, u * 0.01)));
    QPainterPath hull(at(r, 0.22, 0.56));
    hull.lineTo(at(r, 0.42, 0.56));
    hull.lineTo(at(r, 0.39, 0.61));
    hull.lineTo(at(r, 0.25, 0.61));
    p.fillPath(hull, QColor(0x7a, 0x4b, 0x2a));
    // The sail and the jib are open three-point paths, and fillPath closes them into triangles.
    QPainterPath sail(at(r, 0.32, 0.3));
    sail.lineTo(at(r, 0.32, 0.54));
    sail.lineTo(at(r, 0.41, 0.54));
    p.fillPath(sail, QColor(0xfd, 0xfd, 0xf8));
    QPainterPath jib(at(r, 0.31, 0.34));
    jib.lineTo(at(r, 0.31, 0.54));
    jib.lineTo(at(r, 0.24, 0.54));
    p.fillPath(jib, QColor(0xe6, 0x39, 0x46));
}

void nightScene(QPainter& p, const QRectF& r, QRandomGenerator& random)
{
    const qreal u = unit(r);
    p.fillRect(r, verticalGradient(r, QColor(0x08, 0x12, 0x29), QColor(0x1f, 0x3a, 0x68)));
    p.setPen(Qt::NoPen);
    // Each star makes four draws before the visibility test, so a skipped star uses up the same
    // numbers as a drawn one. Alpha runs from 120 to 254.
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(255, 255, 255, 120 + random.bounded(135)));
        const qreal size = u * (0.004 + random.bounded(0.007));
        const qreal x = random.bounded(1.0), y = random.bounded(0.8);
        // A star is kept only when it lies right of 0.45 or below 0.3, which leaves the top-left
        // block empty.
        if (x > 0.45 || y > 0.3)  // the title stays clear
            p.drawEllipse(at(r, x, y), size, size);
    }
    QPainterPath moon;
    moon.addEllipse(at(r, 0.84, 0.2), u * 0.09, u * 0.09);
    QPainterPath shade;
    // The shade circle is slightly smaller and shifted 0.04u right and 0.02u up. Subtracting it
    // leaves a crescent whose thick side faces lower left.
    shade.addEllipse(at(r, 0.84, 0.2) + QPointF(u * 0.04, -u * 0.02), u * 0.08, u * 0.08);
    p.fillPath(moon.subtracted(shade), QColor(0xf9, 0xe7, 0x9f));
    QPainterPath hills(at(r, 0, 0.86));
    hills.quadTo(at(r, 0.35, 0.76), at(r, 0.7, 0.86));
    hills.quadTo(at(r, 0.85, 0.8), at(r, 1, 0.84));
    hills.lineTo(at(r, 1, 1));
    hills.lineTo(at(r, 0, 1));
    p.fillPath(hills, QColor(0x05, 0x0a, 0x18));
    // The tower height is the lesser of half the height and 0.6 of the width, so it fits narrow
    // scenes too; 400 by 200 gives min(100, 240) = 100.
    antennaTower(p, at(r, 0.55, 0.84), qMin(r.height() * 0.5, r.width() * 0.6), QColor(0x7d, 0x93, 0xbd),
                 QColor(0xf9, 0xe7, 0x9f));
}

// A maple leaf of five pointed lobes, tip up, the stem's gap at the bottom.
QPainterPath mapleLeaf(qreal radius)
{
    // Each lobe is an angle in degrees and a reach as a fraction of radius. -90 points up because
    // y grows downward; the top lobe reaches 1.0, the upper sides 0.9 and the lower ones 0.62.
    const qreal lobes[][2] = {{-90, 1.0}, {-30, 0.9}, {30, 0.62}, {150, 0.62}, {210, 0.9}};
    auto point = [&](qreal degrees, qreal reach) {
        const qreal angle = qDegreesToRadians(degrees);
        return QPointF(radius * reach * qCos(angle), radius * reach * qSin(angle));
    };
    // The path starts in the notch at -120 degrees. Each lobe then adds a base point 18 degrees to
    // either side at half reach, its tip, and the notch midway to the next lobe.
    QPainterPath leaf(point(-120, 0.28));
    for (int i = 0; i < 5; ++i) {
        const qreal angle = lobes[i][0], reach = lobes[i][1];
        leaf.lineTo(point(angle - 18, reach * 0.5));
        leaf.lineTo(point(angle, reach));
        leaf.lineTo(point(angle + 18, reach * 0.5));
        // After the last lobe (210) the next angle is 270, so the final notch falls at 240
        // degrees, the same as the starting -120, and the outline closes. When i is 2, the notch
        // at 90 degrees (straight down) is pulled in to 0.12, forming the stem gap.
        const qreal next = i < 4 ? lobes[i + 1][0] : 270;
        leaf.lineTo(point((angle + next) / 2, i == 2 ? 0.12 : 0.28));
    }
    leaf.closeSubpath();
    return leaf;
}

void momijiScene(QPainter& p, const QRectF& r, QRandomGenerator& random)
{
    const qreal u = unit(r);
    p.fillRect(r, verticalGradient(r, QColor(0xff, 0xf3, 0xdc), QColor(0xf8, 0xc2, 0x7a)));
    QPainterPath hill(at(r, 0, 0.82));
    hill.cubicTo(at(r, 0.3, 0.7), at(r, 0.6, 0.95), at(r, 1, 0.78));
    hill.lineTo(at(r, 1, 1));
    hill.lineTo(at(r, 0, 1));
    p.fillPath(hill, QColor(0xd9, 0x82, 0x3b));
    const QColor colours[] = {QColor(0xc0, 0x39, 0x2b), QColor(0xe6, 0x7e, 0x22), QColor(0xf1, 0xc4, 0x0f),
                              QColor(0xa9, 0x32, 0x26)};
    for (int i = 0; i < 16; ++i) {
        p.save();
        // Leaf centres lie between 0.05 and 0.95 across and 0.35 to 0.95 down; the size is 0.06u
        // to 0.11u.
        p.translate(at(r, 0.05 + random.bounded(0.9), 0.35 + random.bounded(0.6)));
        p.rotate(random.bounded(360));
        const qreal size = u * (0.06 + random.bounded(0.05));
        // The four colours repeat with i % 4, and the stem uses a darker version of the leaf
        // colour. The stem is drawn before the leaf, so the leaf covers its upper end.
        p.setPen(QPen(colours[i % 4].darker(140), qMax(1.0, size * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, size * 0.1), QPointF(size * 0.08, size * 0.75));
        p.fillPath(mapleLeaf(size), colours[i % 4]);
        p.restore();
    }
}

// One entry per card letter, holding its title, its colours and the function that paints its
// scene.
struct Design {
    const char* letter;
    const char* title;  // UTF-8, drawn under "QSL"
    QColor ink;         // title colour, readable on the scene's sky
    QColor badge;
    Scene scene;
};

// The order must follow the design numbers 1 to 5, since cardDesign picks entry design - 1.
const Design kDesigns[] = {
    {"A", "さくら", QColor(0xa8, 0x2a, 0x55), QColor(0xd9, 0x4a, 0x7a), sakuraScene},
    {"B", "富士山", QColor(0x12, 0x2b, 0x4f), QColor(0xd6, 0x2d, 0x20), fujiScene},
    {"C", "海と帆船", QColor(0x0d, 0x3b, 0x66), QColor(0x1f, 0x78, 0xb4), seaScene},
    {"D", "星空とアンテナ", QColor(0xf4, 0xf6, 0xfb), QColor(0xc9, 0xa2, 0x27), nightScene},
    {"E", "紅葉", QColor(0x8e, 0x2a, 0x12), QColor(0xc0, 0x39, 0x2b), momijiScene},
};

// The title box is inset 0.07u from the left and 0.04u from the top, 0.6 of the width wide and
// 0.2u high. "QSL" is centred vertically in it, and the design's title follows in a smaller font,
// starting at 0.85 of the box height.
void paintTitle(QPainter& p, const QRectF& scene, const Design& design)
{
    const qreal u = unit(scene);
    const QRectF title(scene.left() + u * 0.07, scene.top() + u * 0.04, scene.width() * 0.6, u * 0.2);
    p.setPen(design.ink);
    p.setFont(japaneseFont(u * 0.16, true));
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QSL"));
    p.setFont(japaneseFont(u * 0.06, true));
    p.drawText(title.translated(u * 0.005, title.height() * 0.85), Qt::AlignLeft | Qt::AlignTop,
               QString::fromUtf8(design.title));
}

}  // namespace

QImage cardDesign(int design, QSize size)
{
    // Out-of-range numbers are clamped: 0 or less gives A, 6 or more gives E.
    const Design& d = kDesigns[qBound(1, design, 5) - 1];
    QImage image = canvas(size, QColor(0xfb, 0xf8, 0xf0));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The margin is 3.5 percent of the shorter side, but at least 6; a 600 by 400 card gives 14.
    const qreal margin = qMax(6.0, qMin(size.width(), size.height()) * 0.035);
    const QRectF scene = QRectF(image.rect()).adjusted(margin, margin, -margin, -margin);
    QPainterPath frame;
    frame.addRoundedRect(scene, margin * 0.8, margin * 0.8);
    // The seed uses design as passed, before clamping, so equal arguments always give the same
    // random sequence and the same picture.
    QRandomGenerator random(0x51u + design);  // the same picture on every build
    // The scene is clipped to the rounded frame, so anything drawn past the edges is cut to it.
    // Clipping is switched off before the border, title and badge are drawn.
    p.setClipPath(frame);
    d.scene(p, scene, random);
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    paintTitle(p, scene, d);
    // The badge radius is 0.085 of the scene's shorter side. Its centre sits 1.5 radii in from the
    // bottom-right corner, leaving half a radius clear.
    const qreal radius = unit(scene) * 0.085;
    badge(p, scene.bottomRight() - QPointF(radius * 1.5, radius * 1.5), radius, QString::fromLatin1(d.letter), d.badge);
    return image;
}

QImage startPicture()
{
    // The tower scales with the image height, while the text boxes use fixed pixel positions and
    // fonts.
    QImage image = canvas(kStartPictureSize, QColor(0x0b, 0x25, 0x45));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF all(image.rect());
    QLinearGradient sky(all.topLeft(), all.bottomRight());
    sky.setColorAt(0, QColor(0x0b, 0x25, 0x45));
    sky.setColorAt(1, QColor(0x1b, 0x4f, 0x8a));
    p.fillRect(all, sky);
    antennaTower(p, at(all, 0.82, 0.92), all.height() * 0.55, QColor(0xcf, 0xe3, 0xff), QColor(0xff, 0xd1, 0x66));
    p.setPen(Qt::white);
    p.setFont(japaneseFont(46, true));
    p.drawText(QRectF(22, 40, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PLOVANE"));
    p.setPen(QColor(0xcf, 0xe3, 0xff));
    p.setFont(japaneseFont(17, true));
    p.drawText(QRectF(24, 104, 300, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QSL カード発行・交信ログ"));
    p.setPen(QColor(0xff, 0xd1, 0x66));
    p.setFont(japaneseFont(12));
    p.drawText(QRectF(24, 190, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Amateur Radio QSL & Log"));
    return image;
}

QImage markerPicture()
{
    // A rounded square from 2 to 30 pixels with a three-point tick drawn over it.
    QImage image = canvas(kMarkerSize, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x8b, 0x57));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 21.5), QPointF(23, 10.5)}));
    return image;
}

QImage postalFramePicture()
{
    // Drawn upright (heading over the three thick boxes, then the dash and four thin ones), then
    // turned round.
    QImage image = canvas(kPostalFrameSize, Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor red(0xe0, 0x10, 0x10);
    p.setPen(red);
    p.setFont(japaneseFont(10, true));
    p.drawText(QRectF(6, 2, 84, 20), Qt::AlignCenter, QStringLiteral("郵  便  は  が  き"));
    // x steps 29 per thick box (25 wide plus a 4-pixel gap) and reaches 93 after three. The dash
    // runs from 94 to 102, then x jumps to 106, and the four thin boxes step 27, so the last one
    // ends at 210.
    qreal x = 6;
    p.setPen(QPen(red, 2.5));
    for (int i = 0; i < 3; ++i, x += 29) p.drawRect(QRectF(x, 26, 25, 40));
    p.setPen(QPen(red, 1.5));
    p.drawLine(QPointF(x + 1, 46), QPointF(x + 9, 46));
    x += 13;
    p.setPen(QPen(red, 1));
    for (int i = 0; i < 4; ++i, x += 27) p.drawRect(QRectF(x, 30, 23, 36));
    // The painter is ended before mirroring, so all drawing is in the image. Mirroring both ways
    // turns it by 180 degrees.
    p.end();
    return image.mirrored(true, true);
}

}  // namespace installset
