#pragma once

#include "library/display/AdvancedClip.h"

// The box of a check box: frames 1 off, 2 on, 3 off with hover, 4 on with hover.
class CheckBoxDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal SIZE = 22;

    explicit CheckBoxDisplay(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, SIZE, SIZE); }
};
