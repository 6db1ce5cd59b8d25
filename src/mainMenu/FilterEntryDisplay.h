#pragma once

#include "library/display/ButtonClip.h"

class PlateDisplay;
class TextField;

// The look of one entry of a filter drop-down: a row plate `background`
// (1 normal, 2 hover) under the entry's `textField`. The whole entry takes
// the press; its children let it through.
class FilterEntryDisplay : public ButtonClip
{
    Q_OBJECT

public:
    static constexpr qreal HEIGHT = 30;
    static constexpr qreal TEXT_X = 10;

    FilterEntryDisplay(const QString &text, qreal width, QGraphicsItem *parent = nullptr);

    PlateDisplay *background;
    TextField *textField;

    QString text() const;
    // The clip whose frame 2 shows the pointer over the entry.
    virtual AdvancedClip *hoverFrames() = 0;

protected:
    void draw() override;
};
