#pragma once

#include "library/effects/Zoom.h"

#include <QPointF>

// A zoom that also travels: at progress t the content stands at start + (end − start) × t.
class ZoomFromPoint : public Zoom
{
    Q_OBJECT

public:
    ZoomFromPoint(QGraphicsObject *content, const QVariantMap &parameters, TransitionManager *manager);
    void setProgress(double t) override;

    QPointF startPoint;
    QPointF endPoint;
};
