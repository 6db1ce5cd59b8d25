/*
 * Lays out the login box from top to bottom: two field rows, the check box, the login row and a
 * bar with the other ways in, with the logo outside the box. LoginPanel finds these children by
 * their names, so a name changed here has to change there too.
 */
#include "accounts/PlayersPanelDisplay.h"

#include "library/display/CheckBox.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/InputText.h"
#include "library/display/WaitingLoaderDisplay.h"
#include "library/panels/IconButton.h"

PlayersPanelDisplay::PlayersPanelDisplay(QGraphicsItem *parent) : FormDisplay(BOX_WIDTH, QStringLiteral("LOG IN"), parent)
{
    addFieldRow(QStringLiteral("usernameText"), QStringLiteral("USERNAME"));
    addFieldRow(QStringLiteral("passwordText"), QStringLiteral("PASSWORD"), true);
    // The label stays empty here because LoginPanel sets it.
    addCheckbox(box(), QStringLiteral("logMeInAutomaticallyCheckbox"), QString(), fieldX(), cursor() + 2);
    skip(ROW_HEIGHT + 2);

    // The login button under the fields, the way to a new password beside it.
    const qreal middle = cursor() + DialogLook::BUTTON_HEIGHT / 2;
    DialogButton *forgot = addButton(box(), QStringLiteral("forgotPasswordButton"), QStringLiteral("Forgotten password"));
    DialogButton *login = addButton(box(), QStringLiteral("loginButton"), QStringLiteral("Log in"));
    // The position given is the right end of the row, so the button's own width is added to start
    // it at the margin: with a margin of 20 and a width of 150, it runs from 20 to 170.
    placeButtons({forgot}, DialogLook::MARGIN + forgot->width(), middle);
    placeButtons({login}, BOX_WIDTH - DialogLook::MARGIN, middle);
    // Measured from the login button's final place, so it has to follow placeButtons.
    addLoader(box(), login->x() - 10 - WaitingLoaderDisplay::SIZE, middle);
    skip(DialogLook::BUTTON_HEIGHT + 10);

    addButtonBar({{QStringLiteral("registerButton"), QStringLiteral("New user")},
                  {QStringLiteral("guestButton"), QStringLiteral("Play as guest")}},
                 false);
    auto *help = addButton(box(), QStringLiteral("helpButton"), QStringLiteral("Help"));
    // The cursor is already below the bar, so half a bar height back up is the bar's middle, level
    // with its buttons.
    placeButtons({help}, DialogLook::MARGIN + help->width(), cursor() - BAR_HEIGHT / 2);

    // A child of the display and not of the box, so LoginPanel can place it below the box.
    auto *logo = addNamedChild(QStringLiteral("QuorbelLogo"), AdvancedClip::create<IconButton>(QStringLiteral("QuorbelLogo")));
    logo->setActualSize(logo->width() * LOGO_SCALE, logo->height() * LOGO_SCALE);
}
