#pragma once

#include "library/display/AdvancedClip.h"

// The window-wide shade behind a dialog: black at 55 %, taking every press,
// wheel turn and hover so that nothing below reacts while the dialog shows.
// A press on it, or on a part of the box that takes no focus, leaves the
// focus where it is: it never reaches a field under the dialog.
class DialogBackdrop : public AdvancedClip
{
    Q_OBJECT

public:
    explicit DialogBackdrop(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, 600, 400); }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
};
