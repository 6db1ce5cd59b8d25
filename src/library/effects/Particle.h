#pragma once

#include <QPointF>
#include <QRgb>

// One spark of an emitter, in the coordinates of the renderer it is drawn by.
struct Particle
{
    QPointF position;
    QPointF velocity; // units per second
    QRgb colour = 0xFFFFFFFF;
    double age = 0; // seconds
    double lifetime = 0;
    double energy = 1; // 1 at birth, 0 at the end of life
    double alpha = 1;
};
