#pragma once

#include <QPointF>

// The points between two circles about one centre; picks are uniform over the area.
class RingZone
{
public:
    RingZone() = default;
    // A swapped pair of radii describes the same ring.
    RingZone(const QPointF &centre, qreal outerRadius, qreal innerRadius);

    QPointF centre() const { return m_centre; }
    qreal outerRadius() const { return m_outerRadius; }
    qreal innerRadius() const { return m_innerRadius; }

    // Two draws from RandomSource: the distance, then the angle.
    QPointF pick() const;

private:
    QPointF m_centre;
    qreal m_outerRadius = 0;
    qreal m_innerRadius = 0;
};
