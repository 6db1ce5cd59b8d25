/*
 * Builds the question box from a QuitMessageBoxDisplay clip and reaches its buttons and text
 * fields by child name, so those names must match the clip's.
 */
#include "library/panels/YesNoPopUpPanel.h"

#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/panels/QuitMessageBoxDisplay.h"

YesNoPopUpPanel::YesNoPopUpPanel(std::shared_ptr<SharedObject> sharedObject, std::function<void()> yesHandler,
                                 std::function<void()> noHandler, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    // The clip is set first because the lookups below go through panelMiddle().
    setPanel(AdvancedClip::create<QuitMessageBoxDisplay>());
    wireButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("yesButton")), std::move(yesHandler));
    wireButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("noButton")), std::move(noHandler));
}

void YesNoPopUpPanel::setText(const QString &title, const QString &text)
{
    // The lookup result is used unchecked: both fields must exist as TextField children.
    panelMiddle()->childAs<TextField>(QStringLiteral("titleText"))->setText(title);
    panelMiddle()->childAs<TextField>(QStringLiteral("descriptionText"))->setText(text);
}
