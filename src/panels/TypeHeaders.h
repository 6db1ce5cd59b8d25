#pragma once

#include "library/display/AdvancedClip.h"

class TypeHeadersDisplay;

// The game list's row of column headers. Setting its width lays the headers
// out by the rows' column rule, so every header stands over its column.
class TypeHeaders : public AdvancedClip
{
    Q_OBJECT

public:
    explicit TypeHeaders(QGraphicsItem *parent = nullptr);

    TypeHeadersDisplay *display() const { return m_display; }

    QRectF boundingRect() const override;

protected:
    void draw() override;

private:
    TypeHeadersDisplay *m_display;
};
