/*
 * Builds the fixed frame around the scrolling registration form: a title on top and a bar of
 * buttons with the loader below.
 */
#include "accounts/RegisterPanelDisplay.h"

#include "accounts/FormDisplay.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"
#include "library/display/WaitingLoaderDisplay.h"

RegisterPanelDisplay::RegisterPanelDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 200, parent)
{
    addTitle(QStringLiteral("headerText"), BOX_WIDTH - 2 * DialogLook::MARGIN)->setText(QStringLiteral("REGISTER"));
    // As high as the scrolling dialogs reckon with.
    AdvancedClip *bar = addBottomBar(DialogLook::BAR_HEIGHT);
    const qreal middle = DialogLook::BAR_HEIGHT / 2;
    DialogButton *terms = addButton(bar, QStringLiteral("termsAndConditionsButton"), QStringLiteral("Terms & conditions"));
    // `placeButtons` takes the right edge of the group, so adding the button's own width puts its
    // left edge on the margin.
    placeButtons({terms}, DialogLook::MARGIN + terms->width(), middle);
    DialogButton *proceed = addButton(bar, QStringLiteral("continueButton"), QStringLiteral("Continue"));
    placeButtons({proceed, addButton(bar, QStringLiteral("cancelButton"), QStringLiteral("Cancel"))},
                 BOX_WIDTH - DialogLook::MARGIN, middle);
    // Comes last because it is measured from Continue, whose position is known only after
    // `placeButtons`.
    FormDisplay::addLoader(bar, proceed->x() - 10 - WaitingLoaderDisplay::SIZE, middle);
}
