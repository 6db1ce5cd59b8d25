/*
 * Picks random points in a ring by drawing a distance between the two radii and then an angle.
 */
#include "library/effects/RingZone.h"

#include "library/utils/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

RingZone::RingZone(const QPointF &centre, qreal outerRadius, qreal innerRadius)
    : m_centre(centre),
      m_outerRadius(std::max(outerRadius, innerRadius)),
      m_innerRadius(std::min(outerRadius, innerRadius))
{
}

QPointF RingZone::pick() const
{
    // Uniform in area, not in radius: the square of the distance is uniform.
    const qreal inner2 = m_innerRadius * m_innerRadius;
    const qreal outer2 = m_outerRadius * m_outerRadius;
    // With radii 0 and 10, a draw of 0.25 gives a distance of 5, as a quarter of the disc's area
    // lies within half its radius.
    const qreal distance = std::sqrt(inner2 + RandomSource::next() * (outer2 - inner2));
    const qreal angle = 2 * std::numbers::pi * RandomSource::next();
    return m_centre + QPointF(distance * std::cos(angle), distance * std::sin(angle));
}
