#pragma once

#include "library/display/AdvancedClip.h"

// The inner box's look: dark slate, rounded, a faint border and header band
// and a soft shadow, one frame per background theme (labels as the themes),
// each tinting the slate a little. Its explicit size is the box's size; the
// shadow falls outside it.
class DialogBoxBackground : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal SHADOW = 12;

    explicit DialogBoxBackground(QGraphicsItem *parent = nullptr);

    // The band behind the title; 0 for none.
    qreal headerHeight = 33;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, 400, 160); }
};
