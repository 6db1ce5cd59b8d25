#pragma once

#include "library/display/BackgroundDisplay.h"

// The game screen's backdrop: the table's theme, and the press, drag and
// release of a pointer that lands on it where no card, pile or bar lies.
// A press makes it the pointer's grabber, so it hears the release wherever
// the pointer lets go.
class TableBackdrop : public BackgroundDisplay
{
    Q_OBJECT

public:
    explicit TableBackdrop(QGraphicsItem *parent = nullptr);

signals:
    void pressed(QPointF scenePos);
    void dragged(QPointF scenePos);
    void released(QPointF scenePos, bool shiftKey);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
