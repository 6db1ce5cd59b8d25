#pragma once

#include "library/effects/ZoomFromPoint.h"

// ZoomFromPoint with the content's alpha following the progress.
class FadeZoomFromPoint : public ZoomFromPoint
{
    Q_OBJECT

public:
    using ZoomFromPoint::ZoomFromPoint;
    void setProgress(double t) override;
};
