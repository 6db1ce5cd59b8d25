#pragma once

#include "library/effects/Transition.h"

// Scales the content from nothing (t = 0) to its full size (t = 1) about its origin.
class Zoom : public Transition
{
    Q_OBJECT

public:
    using Transition::Transition;
    void setProgress(double t) override;
};
