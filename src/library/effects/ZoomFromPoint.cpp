/*
 * Adds a straight path to the zoom, setting the scale first and the position after it.
 */
#include "library/effects/ZoomFromPoint.h"

#include <QGraphicsObject>

// A point missing from the parameters becomes (0, 0).
ZoomFromPoint::ZoomFromPoint(QGraphicsObject *content, const QVariantMap &parameters,
                             TransitionManager *manager)
    : Zoom(content, parameters, manager),
      startPoint(parameters.value(QStringLiteral("startPoint")).toPointF()),
      endPoint(parameters.value(QStringLiteral("endPoint")).toPointF())
{
}

void ZoomFromPoint::setProgress(double t)
{
    Zoom::setProgress(t);
    // From (10, 0) to (110, 50), t = 0.5 gives (60, 25).
    if (QGraphicsObject *target = content())
        target->setPos(startPoint + (endPoint - startPoint) * t);
}
