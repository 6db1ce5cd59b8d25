#pragma once

#include "library/display/AdvancedClip.h"

class BackgroundDisplay;

// The bottom layer, under the main menu: the theme `background` and our
// emblem `QuorbelLogo` in the middle. The login screens stand on it.
class PreloaderDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal LOGO_SIZE = 160;

    explicit PreloaderDisplay(QGraphicsItem *parent = nullptr);

    BackgroundDisplay *background;
    AdvancedClip *QuorbelLogo;
};
