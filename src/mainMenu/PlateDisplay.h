#pragma once

#include "library/display/AdvancedClip.h"

#include <QColor>
#include <QList>

// A plain rounded plate of its explicit size, one fill per frame: the backs
// of rows, headers, bars and boxes. With an outline colour it draws only a
// 2-unit frame (a row's selection border).
class PlateDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    PlateDisplay(const QList<QColor> &fills, qreal radius, qreal width, qreal height, QGraphicsItem *parent = nullptr);

    // Draws the frame's colour as an outline instead of a fill.
    bool outline = false;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, width(), height()); }

private:
    QList<QColor> m_fills;
    qreal m_radius;
};
