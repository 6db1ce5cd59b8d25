/*
 * Draws a button from a registered SVG asset, stretched to the button's bounds; without an asset
 * it has no frames set, an empty content rectangle and nothing to paint.
 */
#include "panels/IconButton.h"

#include <QSvgRenderer>

IconButton::IconButton(const QString &assetName, QGraphicsItem *parent)
    : ButtonClip(parent), m_asset(AssetRegister::instance().svg(assetName))
{
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (m_asset)
        setFrames(m_asset->frameCount(), m_asset->labels);
}

QRectF IconButton::contentRect() const
{
    return m_asset ? QRectF(QPointF(0, 0), m_asset->size) : QRectF();
}

void IconButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Clip frames count from 1 and asset frames from 0, so frame 2 draws the asset's frame 1.
    if (m_asset)
        m_asset->frame(currentFrame() - 1)->render(painter, boundingRect());
}
