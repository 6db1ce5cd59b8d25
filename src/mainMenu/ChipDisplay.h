#pragma once

#include "library/display/ButtonClip.h"

class ButtonBackgroundDisplay;
class TextField;

// A small button of the help page: a `background` that shows frame 2 while
// the pointer is over the button, in every edition, and texts on it. The
// owner handles the clicks; with the pointer taken away the button neither
// clicks nor lights up, and whatever lies under it gets the press.
class ChipDisplay : public ButtonClip
{
    Q_OBJECT

public:
    static constexpr qreal PADDING = 7;

    explicit ChipDisplay(QGraphicsItem *parent = nullptr);

    ButtonBackgroundDisplay *background() const { return m_background; }
    void setBackgroundWidth(qreal width);

    void setTakesPointer(bool takesPointer);
    bool takesPointer() const { return acceptedMouseButtons() != Qt::NoButton; }

protected:
    // A text that sizes itself to its line, sitting on the middle of the button.
    TextField *addText(const QString &name, const QColor &colour);
    // The background reaches 7 beyond the right end of the last item on it.
    void fitBackgroundTo(qreal rightEnd);
    void onFrameChanged() override;
    // The whole background takes the pointer.
    QRectF contentRect() const override;

private:
    ButtonBackgroundDisplay *m_background;
};
