#pragma once

#include "library/display/ButtonClip.h"

class CheckBoxDisplay;
class TextField;

// A check box with its label: the box is the child "checkbox"; `selected` is
// kept by the dialog that owns it (a click flips it and shows frame 4 or 3).
class CheckBox : public ButtonClip
{
    Q_OBJECT

public:
    explicit CheckBox(const QString &label = QString(), qreal width = 260, QGraphicsItem *parent = nullptr);

    bool selected = false;

    CheckBoxDisplay *checkbox() const { return m_checkbox; }
    TextField *label() const { return m_label; }

protected:
    QRectF contentRect() const override;

private:
    CheckBoxDisplay *m_checkbox = nullptr;
    TextField *m_label = nullptr;
};
