/*
 * Lays out a filter entry's plate and text, and stretches the plate when the entry's width
 * changes.
 */
#include "mainMenu/FilterEntryDisplay.h"

#include "library/display/TextField.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"

#include <cmath>

// The plate is one unit lower than the entry, which leaves a gap between stacked rows.
FilterEntryDisplay::FilterEntryDisplay(const QString &text, qreal width, QGraphicsItem *parent)
    : ButtonClip(parent),
      background(addNamedChild(QStringLiteral("background"),
                               AdvancedClip::create<PlateDisplay>(QList<QColor>{MenuLook::ROW, MenuLook::ROW_HOVER}, 0,
                                                                  width, HEIGHT - 1))),
      textField(addNamedChild(QStringLiteral("textField"), MenuItemDisplay::makeText(0, true)))
{
    textField->setAutoSize(TextField::AutoSize::Left);
    textField->setText(text);
    // The height is read after the text is set; a height of 19 gives 5.5, floored to 5.
    textField->setPos(TEXT_X, std::floor((HEIGHT - textField->height()) / 2));
    setActualSize(width, HEIGHT);
}

QString FilterEntryDisplay::text() const
{
    return textField->text();
}

void FilterEntryDisplay::draw()
{
    background->setWidth(width());
}
