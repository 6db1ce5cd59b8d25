#pragma once

#include "mainMenu/ChipDisplay.h"

// The look of a one-text button: `textField` and `background`.
class CustomBasicButtonDisplay : public ChipDisplay
{
    Q_OBJECT

public:
    explicit CustomBasicButtonDisplay(QGraphicsItem *parent = nullptr);

protected:
    TextField *textField() const { return m_textField; }

private:
    TextField *m_textField;
};
