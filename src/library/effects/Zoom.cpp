/*
 * Records the progress in the base, then uses it as the content's scale.
 */
#include "library/effects/Zoom.h"

#include <QGraphicsObject>

void Zoom::setProgress(double t)
{
    Transition::setProgress(t);
    if (QGraphicsObject *target = content())
        target->setScale(t);
}
