#pragma once

#include "library/display/ButtonClip.h"

class CheckBoxDisplay;
class TextField;

// A check box with its label: the box is the child "checkbox", the label
// "optionText"; `selected` is
// kept by the dialog that owns it (a click flips it and shows frame 4 or 3).
class CheckBox : public ButtonClip
{
    Q_OBJECT

public:
    explicit CheckBox(const QString &label = QString(), QGraphicsItem *parent = nullptr);

    bool selected = false;

    CheckBoxDisplay *checkbox() const { return m_checkbox; }
    // The label, one line sized to its text.
    TextField *optionText() const { return m_label; }
    // The label's text; the box's touch area follows it.
    void setLabel(const QString &text);

protected:
    QRectF contentRect() const override;

private:
    CheckBoxDisplay *m_checkbox = nullptr;
    TextField *m_label = nullptr;
};
