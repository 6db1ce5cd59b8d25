#pragma once

#include "mainMenu/TypeHeadersDisplay.h"

// The game list's row of column headers. Setting its width lays the headers
// out by the rows' column rule, so every header stands over its column. Its
// children are those of its look, TypeHeadersDisplay.
class TypeHeaders : public TypeHeadersDisplay
{
    Q_OBJECT

public:
    explicit TypeHeaders(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;

protected:
    void draw() override;
};
