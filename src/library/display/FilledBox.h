#pragma once

#include "library/display/AdvancedClip.h"

#include <QColor>

// A rounded rectangle of one colour filling the clip's explicit size: the
// bars of percentages, the boxes behind counters, the screen's bars.
class FilledBox : public AdvancedClip
{
    Q_OBJECT

public:
    explicit FilledBox(const QColor &colour, qreal radius = 0, QGraphicsItem *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QColor m_colour;
    qreal m_radius;
};
