#pragma once

#include "library/display/AdvancedClip.h"

// A clip that reports the pointer: over, out, down, and a click when a press
// is released on it without having travelled (a tap, not the start of a drag).
// One with three frames (normal, hover, disabled) shows frame 3 while disabled.
class ButtonClip : public AdvancedClip
{
    Q_OBJECT

public:
    explicit ButtonClip(QGraphicsItem *parent = nullptr);

    // Shows the look of a pointer that has left, by the owner's own mouseOut
    // rule; a disabled button keeps its look. A press that closes a dialog
    // leaves no leave to come (a tap, or a pointer that moves on only after
    // the dialog went), so dialogs call it on their buttons as they come and go.
    void showPointerGone();

signals:
    void mouseOver();
    void mouseOut();
    void mouseDown();
    void clicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool m_travelled = false;
};
