#pragma once

#include "library/display/AdvancedClip.h"

// The sign that a form waits for the server: a ring of dots fading round.
class WaitingLoaderDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal SIZE = 22;

    explicit WaitingLoaderDisplay(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, SIZE, SIZE); }
};
