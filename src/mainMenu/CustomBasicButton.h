#pragma once

#include "mainMenu/CustomBasicButtonDisplay.h"

// A button that names one game: the help page's way to another game of the same series.
class CustomBasicButton : public CustomBasicButtonDisplay
{
    Q_OBJECT

public:
    explicit CustomBasicButton(QGraphicsItem *parent = nullptr);

    // The game the button stands for.
    QString nameCode;

    void setText(const QString &text);
    QString text() const;
};
