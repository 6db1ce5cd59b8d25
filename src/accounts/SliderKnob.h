#pragma once

#include "library/panels/IconButton.h"

// The knob of a slider: an icon button that also reports where the pointer
// is, in scene coordinates, from the press until the release, wherever the
// pointer goes meanwhile.
class SliderKnob : public IconButton
{
    Q_OBJECT

public:
    explicit SliderKnob(const QString &assetName, QGraphicsItem *parent = nullptr);

signals:
    void grabbed(QPointF scenePos);
    void dragged(QPointF scenePos);
    void released();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
