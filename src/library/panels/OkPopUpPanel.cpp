/*
 * Puts the message box's look into a fading panel and ties its OK button to the caller's handler.
 * Each new message is written into the box's fields, after which the bar, the background and the
 * box's place follow from the height of the text.
 */
#include "library/panels/OkPopUpPanel.h"

#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/panels/ErrorPopUpDisplay.h"

OkPopUpPanel::OkPopUpPanel(std::shared_ptr<SharedObject> sharedObject, std::function<void()> okHandler,
                           QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    // The box has to be set first: panelMiddle finds nothing until then.
    setPanel(AdvancedClip::create<ErrorPopUpDisplay>());
    wireButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("bottomBar.okButton")), std::move(okHandler));
}

void OkPopUpPanel::setText(const QString &title, const QString &text)
{
    AdvancedClip *box = panelMiddle();
    auto *description = box->childAs<TextField>(QStringLiteral("descriptionText"));
    auto *bottomBar = box->childAs<AdvancedClip>(QStringLiteral("bottomBar"));
    box->childAs<TextField>(QStringLiteral("headerText"))->setText(title);
    // The text goes in before the height is read, and the background is resized before centring,
    // which measures it.
    description->setText(text);
    bottomBar->setY(description->y() + description->height() + 4);
    box->childAs<AdvancedClip>(QStringLiteral("background"))->setHeight(bottomBar->y() + bottomBar->height());
    centreBoxVertically();
}

void OkPopUpPanel::showMessage(const QString &title, const QString &text)
{
    setText(title, text);
    setShown(true);
}
