/*
 * Puts a caption and a value side by side on one button and fits the background to both.
 */
#include "mainMenu/CustomButton.h"

#include "library/display/TextField.h"

CustomButton::CustomButton(QGraphicsItem *parent) : CustomButtonDisplay(parent)
{
}

void CustomButton::setText(const QString &caption, const QString &value)
{
    typeText()->setText(caption);
    infoText()->setText(value);
    // The value's x needs the caption's new width, and the fit below needs the value's x.
    infoText()->setX(typeText()->x() + typeText()->width() + 1);
    fitBackgroundTo(infoText()->x() + infoText()->width());
}

QString CustomButton::caption() const
{
    return typeText()->text();
}

QString CustomButton::value() const
{
    return infoText()->text();
}
