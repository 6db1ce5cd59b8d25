#pragma once

#include "library/display/AdvancedClip.h"

// The scroll bar's handle: a slim pill inside a finger-wide strip, frames 1 normal and 2 hover.
class ScrollBarDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 12;
    static constexpr qreal HEIGHT = 48;

    explicit ScrollBarDisplay(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }
};
