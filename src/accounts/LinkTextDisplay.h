#pragma once

#include "library/display/ButtonClip.h"

class TextField;

// A line of text that opens something when it is clicked; it has no hover look.
class LinkTextDisplay : public ButtonClip
{
    Q_OBJECT

public:
    explicit LinkTextDisplay(QGraphicsItem *parent = nullptr);

    TextField *textField() const { return m_text; }
    void setText(const QString &text);

protected:
    QRectF contentRect() const override;

private:
    TextField *m_text;
};
