/*
 * Supplies the form, the input check and the request fields for an e-mail change, and leaves the
 * rest to AccountChangePanel. The two names below must match those given to the rows in
 * ChangeEmailPanelDisplay, because fields are looked up by them.
 */
#include "accounts/ChangeEmailPanel.h"

#include "accounts/AccountRules.h"
#include "accounts/ChangeEmailPanelDisplay.h"
#include "library/display/InputText.h"

namespace {
const QString PASSWORD = QStringLiteral("passwordText");
const QString EMAIL = QStringLiteral("emailText");
} // namespace

ChangeEmailPanel::ChangeEmailPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : AccountChangePanel(std::move(sharedObject), AdvancedClip::create<ChangeEmailPanelDisplay>(), {PASSWORD, EMAIL},
                         parent)
{
    field(PASSWORD)->setAccepts(InputText::Accepts::LettersAndDigits);
}

QString ChangeEmailPanel::problem() const
{
    // Emptiness is tested first, so a blank address gets the fill-in message and not the one about
    // an invalid address.
    if (field(PASSWORD)->text().isEmpty() || field(EMAIL)->text().isEmpty())
        return AccountRules::FILL_IN_ALL_FIELDS;
    if (!AccountRules::isEmailAddress(field(EMAIL)->text()))
        return NOT_AN_ADDRESS;
    return {};
}

WebService::Query ChangeEmailPanel::query() const
{
    return {{QStringLiteral("password"), field(PASSWORD)->text()}, {QStringLiteral("emailAddress"), field(EMAIL)->text()}};
}
