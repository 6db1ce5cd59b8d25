#pragma once

#include "library/display/AdvancedClip.h"

// The rounded fill behind the help page's small buttons, as wide as its
// explicit width: frame 1 normal, 2 under the pointer.
class ButtonBackgroundDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    explicit ButtonBackgroundDisplay(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override;
};
