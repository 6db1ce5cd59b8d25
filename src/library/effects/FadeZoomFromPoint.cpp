/*
 * Sets the content's opacity to the progress on top of the zoom.
 */
#include "library/effects/FadeZoomFromPoint.h"

#include <QGraphicsObject>

void FadeZoomFromPoint::setProgress(double t)
{
    ZoomFromPoint::setProgress(t);
    if (QGraphicsObject *target = content())
        target->setOpacity(t);
}
