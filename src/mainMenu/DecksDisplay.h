#pragma once

#include "mainMenu/ChipDisplay.h"

class SvgClip;

// The help page's pack count: a caption and `icon` (frame 1 a stripped pack,
// frames 2 to 5 one to four packs) on a `background`.
class DecksDisplay : public ChipDisplay
{
    Q_OBJECT

public:
    explicit DecksDisplay(QGraphicsItem *parent = nullptr);

    SvgClip *icon() const { return m_icon; }

private:
    SvgClip *m_icon;
};
