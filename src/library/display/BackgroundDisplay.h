#pragma once

#include "library/display/AdvancedClip.h"

// The full-window table backdrop: one labelled frame per background theme
// ("felt" first, the default), a radial baize gradient under a faint weave.
// It stretches to its explicit size without seams. Every backdrop of a size
// draws from one picture of its theme at that size, made at the first paint.
class BackgroundDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static const QStringList &themes();

    explicit BackgroundDisplay(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, 970, 600); }
};
