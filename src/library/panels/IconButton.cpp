/*
 * Draws a button from an SVG asset looked up once by name; without an asset the button has an
 * empty content rectangle and paints nothing.
 */
#include "library/panels/IconButton.h"


IconButton::IconButton(const QString &assetName, QGraphicsItem *parent)
    : ButtonClip(parent), m_asset(AssetRegister::instance().svg(assetName))
{
    if (m_asset)
        setFrames(m_asset->frameCount(), m_asset->labels);
}

QRectF IconButton::contentRect() const
{
    return m_asset ? QRectF(QPointF(0, 0), m_asset->size) : QRectF();
}

void IconButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Button frames count from 1 and asset frames from 0, so button frame 2 draws asset frame 1.
    if (m_asset)
        m_asset->drawFrame(painter, currentFrame() - 1, boundingRect(), scale());
}
