#pragma once

#include "library/display/AdvancedClip.h"

// The scroll bar's track, as tall as its explicit height.
class ScrollBarBackgroundDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 12;

    explicit ScrollBarBackgroundDisplay(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, WIDTH, 100); }
};
