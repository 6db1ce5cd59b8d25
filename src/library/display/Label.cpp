/*
 * Sets font, colour, left auto-sizing and refusal of mouse buttons before the text itself.
 */
#include "library/display/Label.h"

Label::Label(const QString &text, int pixelSize, bool bold, const QColor &colour, QGraphicsItem *parent)
    : TextField(parent)
{
    setFontStyle(pixelSize, bold);
    setColor(colour);
    setAutoSize(AutoSize::Left);
    setAcceptedMouseButtons(Qt::NoButton);
    setText(text);
}
