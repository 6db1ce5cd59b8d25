#pragma once

#include "mainMenu/CustomButtonDisplay.h"

// A caption and a value on one button, as "TYPE Builder".
class CustomButton : public CustomButtonDisplay
{
    Q_OBJECT

public:
    explicit CustomButton(QGraphicsItem *parent = nullptr);

    // The value follows the caption 1 unit after its end, and the button fits both.
    void setText(const QString &caption, const QString &value);
    QString caption() const;
    QString value() const;
};
