/*
 * Creates the requirements dialog's title, two texts, bar and close button, with the note's
 * wording already in place. The description stays empty and the vertical places are provisional:
 * the panel sets the text and then stacks the parts to fit it.
 */
#include "mainMenu/SystemRequirementsPanelDisplay.h"

#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

SystemRequirementsPanelDisplay::SystemRequirementsPanelDisplay(QGraphicsItem *parent)
    : DialogDisplay(BOX_WIDTH, 200, parent)
{
    const qreal inner = BOX_WIDTH - 2 * DialogLook::MARGIN;
    addTitle(QStringLiteral("headerText"), inner)->setText(QStringLiteral("SYSTEM REQUIREMENTS"));
    const qreal x = DialogLook::MARGIN - TextField::GUTTER;
    // Moving the field left by one gutter and widening it by two makes the text itself span
    // exactly from margin to margin.
    addBodyText(QStringLiteral("descriptionText"), x, DialogLook::HEADER_HEIGHT + 10, inner + 2 * TextField::GUTTER);
    TextField *note = addBodyText(QStringLiteral("noteText"), x, 0, inner + 2 * TextField::GUTTER);
    note->setColor(QColor(255, 255, 255, 140));
    note->setText(QStringLiteral("The game needs a window of at least 600 by 400 points. Playing needs no internet "
                                 "connection; with an account, your statistics are kept in step whenever one is "
                                 "there."));
    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    // Added to the box after the bar, so it is painted over the bar and is found by name in the
    // box itself.
    DialogButton *close = addButton(box(), QStringLiteral("closeButton"), QStringLiteral("Close"));
    close->setX(BOX_WIDTH - DialogLook::MARGIN - close->width());
    bar->setY(boxBackground()->height() - BAR_HEIGHT);
}
