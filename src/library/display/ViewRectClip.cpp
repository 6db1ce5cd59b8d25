/*
 * Clips its children to a settable rectangle and tells an item how high the view over it is.
 */
#include "library/display/ViewRectClip.h"

ViewRectClip::ViewRectClip(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

void ViewRectClip::setViewRect(const QRectF &rect)
{
    if (rect == m_viewRect)
        return;
    prepareGeometryChange();
    m_viewRect = rect;
}

qreal ViewRectClip::viewHeightOf(const QGraphicsItem *content)
{
    // Only the direct parent is looked at; a null item gives 0.
    const QGraphicsObject *parent = content ? content->parentObject() : nullptr;
    const auto *view = qobject_cast<const ViewRectClip *>(parent);
    return view ? view->viewRect().height() : 0;
}
