#pragma once

#include "library/display/ButtonClip.h"

// The round close cross for a dialog's header: frames 1 normal, 2 hover, 3 disabled.
class CloseButton : public ButtonClip
{
    Q_OBJECT

public:
    static constexpr qreal SIZE = 33; // the whole header's height, a finger's width

    explicit CloseButton(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, SIZE, SIZE); }
};
