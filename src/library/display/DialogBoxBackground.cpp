/*
 * Paints a dialog's box from back to front: shadow rings, tinted slate, header band, border. The
 * result is kept in a device cache, so a change to the plain field headerHeight shows only after
 * an update. The bounds take in the shadow, while the shape is the rounded box alone.
 */
#include "library/display/DialogBoxBackground.h"

#include "library/display/BackgroundDisplay.h"
#include "library/display/DialogLook.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Each theme's slate: the same dark box, leaning a little toward the table's colour.
QColor boxColour(int frame)
{
    static const QColor tints[] = {
        DialogLook::BOX,               // felt
        QColor(0x1c, 0x29, 0x37, 245), // ocean
        QColor(0x29, 0x22, 0x2a, 245), // burgundy
        QColor(0x29, 0x26, 0x22, 245), // walnut
        QColor(0x22, 0x27, 0x2c, 245), // slate
    };
    // Frames count from 1 and the tints from 0; a frame past 5 takes the last tint. The tints must
    // stay in the order of the themes, which name the frames.
    return tints[std::clamp(frame, 1, 5) - 1];
}
} // namespace

DialogBoxBackground::DialogBoxBackground(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFrames(static_cast<int>(BackgroundDisplay::themes().size()), BackgroundDisplay::themes());
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

QRectF DialogBoxBackground::boundingRect() const
{
    // The rings are shifted down by 3, so the widest reaches 12 + 3 = 15 below the box, inside the
    // 16 allowed here.
    return QRectF(0, 0, width(), height()).adjusted(-SHADOW, -SHADOW, SHADOW, SHADOW + 4);
}

QPainterPath DialogBoxBackground::shape() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), DialogLook::BOX_RADIUS, DialogLook::BOX_RADIUS);
    return path;
}

void DialogBoxBackground::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box(0, 0, width(), height());
    const qreal radius = DialogLook::BOX_RADIUS;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    // Soft shadow: rings that fade outward, a little lower than the box.
    for (int ring = static_cast<int>(SHADOW); ring > 0; --ring) {
        // The rings overlap, so their faint alphas add up toward the box. Ring 1 gets 14 ×
        // (12/13)² = 11 after truncation, ring 9 gets 1, and rings 10 to 12 come to 0.
        const qreal fade = 1.0 - ring / (SHADOW + 1);
        painter->setBrush(QColor(0, 0, 0, static_cast<int>(14 * fade * fade)));
        painter->drawRoundedRect(box.adjusted(-ring, -ring + 3, ring, ring + 3), radius + ring, radius + ring);
    }

    painter->setBrush(boxColour(currentFrame()));
    painter->drawRoundedRect(box, radius, radius);

    if (headerHeight > 0 && headerHeight < box.height()) {
        QPainterPath band;
        band.addRoundedRect(box, radius, radius);
        QPainterPath top;
        top.addRect(QRectF(0, 0, box.width(), headerHeight));
        painter->setBrush(DialogLook::HEADER_BAND);
        // Intersecting with the rounded box gives the band round upper corners and a straight
        // lower edge.
        painter->drawPath(band.intersected(top));
    }

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(DialogLook::BOX_BORDER, 1));
    // The half-unit inset keeps the 1-wide border inside the box, and the radius shrinks with it
    // to stay concentric.
    painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}
