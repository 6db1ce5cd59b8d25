/*
 * Draws the current frame of an asset looked up once, at construction; without one the content
 * rectangle is empty and nothing is painted.
 */
#include "library/display/SvgClip.h"


SvgClip::SvgClip(const QString &assetName, QGraphicsItem *parent)
    : AdvancedClip(parent), m_assetName(assetName), m_asset(AssetRegister::instance().svg(assetName))
{
    if (m_asset)
        setFrames(m_asset->frameCount(), m_asset->labels);
}

QRectF SvgClip::contentRect() const
{
    return m_asset ? QRectF(QPointF(0, 0), m_asset->size) : QRectF();
}

void SvgClip::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_asset)
        return;
    // The asset's index is one below the clip's frame number: frame 3 draws index 2.
    m_asset->drawFrame(painter, currentFrame() - 1, boundingRect(), scale());
}
