#pragma once

#include "library/display/ButtonClip.h"

class BackgroundDisplay;
class QGraphicsRectItem;

// One background theme in the chooser: the theme's backdrop in small, stopped
// at the theme's frame (so its current label is the theme), a faint white
// overlay while the pointer is over it, and a glow while it is selected.
class BackgroundThumbnail : public ButtonClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 253;
    static constexpr qreal HEIGHT = 150;

    explicit BackgroundThumbnail(const QString &theme, QGraphicsItem *parent = nullptr);

    void setGlowing(bool glowing);
    bool isGlowing() const;
    bool overlayShows() const;

protected:
    QRectF contentRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

private:
    BackgroundDisplay *m_background;
    QGraphicsRectItem *m_overlay;
};
