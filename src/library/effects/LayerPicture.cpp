#include "library/effects/LayerPicture.h"

#include <QGraphicsItem>
#include <QPainter>

namespace {
LayerPicture *pictureOf(const QGraphicsItem *child)
{
    return qobject_cast<LayerPicture *>(child->graphicsEffect());
}
} // namespace

void LayerPicture::setDrawnFromPictures(QGraphicsItem *holder, bool on)
{
    const QList<QGraphicsItem *> children = holder->childItems();
    if (on && std::any_of(children.begin(), children.end(), [](const QGraphicsItem *child) {
            return child->graphicsEffect() && !pictureOf(child);
        }))
        return;
    // The children no longer take the holder's alpha each for itself: the pictures take it.
    holder->setFlag(QGraphicsItem::ItemDoesntPropagateOpacityToChildren, on);
    for (QGraphicsItem *child : children) {
        if (on && !pictureOf(child))
            child->setGraphicsEffect(new LayerPicture(holder));
        else if (!on && pictureOf(child))
            child->setGraphicsEffect(nullptr);
    }
}

bool LayerPicture::drawnFromPictures(const QGraphicsItem *holder)
{
    const QList<QGraphicsItem *> children = holder->childItems();
    return !children.isEmpty() && std::all_of(children.begin(), children.end(), pictureOf);
}

void LayerPicture::draw(QPainter *painter)
{
    // Zoomed to nothing, the layer shows nothing, and no picture can be made through that zoom.
    if (!painter->worldTransform().isInvertible())
        return;
    if (m_stale || m_picture.isNull()) {
        // Made at full size, whatever the zoom, with every item in it, whatever the window repaints.
        m_picture = sourcePixmap(Qt::LogicalCoordinates, &m_offset, QGraphicsEffect::NoPad);
        m_stale = false;
    }
    painter->setOpacity(m_holder->effectiveOpacity());
    painter->drawPixmap(m_offset, m_picture);
}

void LayerPicture::sourceChanged(ChangeFlags flags)
{
    if (flags & (SourceInvalidated | SourceBoundingRectChanged))
        m_stale = true;
}
