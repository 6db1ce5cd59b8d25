#pragma once

#include "library/display/AdvancedClip.h"

class TextField;

// One range of the statistics block: its name, the lowest and highest value
// under the ends of a track, the average below, and the `arrow` above the
// track where the average lies. The track runs `span` units from `origin`.
class StatsRangeDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal HEIGHT = 70;

    StatsRangeDisplay(qreal origin, qreal span, QGraphicsItem *parent = nullptr);

    qreal origin() const { return m_origin; }
    qreal span() const { return m_span; }

private:
    TextField *addText(const QString &name, qreal x, qreal y, qreal width, Qt::Alignment alignment, bool bold);

    qreal m_origin;
    qreal m_span;
};
