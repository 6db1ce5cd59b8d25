#pragma once

#include "library/display/AdvancedClip.h"

// A clip that shows its children only inside its view rectangle: the window
// onto a scrolling content.
class ViewRectClip : public AdvancedClip
{
    Q_OBJECT

public:
    explicit ViewRectClip(QGraphicsItem *parent = nullptr);

    QRectF viewRect() const { return m_viewRect; }
    void setViewRect(const QRectF &rect);

    // The view height over an item: its parent's view rectangle's, 0 when it has none.
    static qreal viewHeightOf(const QGraphicsItem *content);

protected:
    QRectF contentRect() const override { return m_viewRect; }

private:
    QRectF m_viewRect;
};
