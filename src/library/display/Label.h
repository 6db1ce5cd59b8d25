#pragma once

#include "library/display/TextField.h"

// A one-line text of a screen's look that sizes itself to its text from the
// left and lets the pointer through.
class Label : public TextField
{
    Q_OBJECT

public:
    Label(const QString &text, int pixelSize, bool bold, const QColor &colour, QGraphicsItem *parent = nullptr);
};
