#pragma once

#include <QPointF>

class QObject;

// A pointer notice of the card table. Qt's mouse and touch events are turned
// into these at the item boundary; the table's drag step and the game screen
// make their own (a drag that reaches the stage edge, a release on the table's
// background), with no target.
struct PointerEvent
{
    QObject *target = nullptr;
    QPointF scenePos;
    bool shiftKey = false;
};
