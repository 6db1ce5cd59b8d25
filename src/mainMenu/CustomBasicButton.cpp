/*
 * Sets and reads the single text of a button and fits the background to it.
 */
#include "mainMenu/CustomBasicButton.h"

#include "library/display/TextField.h"

CustomBasicButton::CustomBasicButton(QGraphicsItem *parent) : CustomBasicButtonDisplay(parent)
{
}

void CustomBasicButton::setText(const QString &text)
{
    textField()->setText(text);
    // Measured after the text is set, so the new width counts.
    fitBackgroundTo(textField()->x() + textField()->width());
}

QString CustomBasicButton::text() const
{
    return textField()->text();
}
