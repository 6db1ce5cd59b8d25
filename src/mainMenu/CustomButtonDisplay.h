#pragma once

#include "mainMenu/ChipDisplay.h"

// The look of a caption-and-value button: `typeText`, `infoText` and `background`.
class CustomButtonDisplay : public ChipDisplay
{
    Q_OBJECT

public:
    explicit CustomButtonDisplay(QGraphicsItem *parent = nullptr);

protected:
    TextField *typeText() const { return m_typeText; }
    TextField *infoText() const { return m_infoText; }

private:
    TextField *m_typeText;
    TextField *m_infoText;
};
