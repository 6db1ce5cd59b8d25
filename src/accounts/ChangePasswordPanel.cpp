/*
 * Supplies the form, the check and the request fields for a password change made by choice. Its
 * three fields accept letters and digits, and their names must match the rows of
 * ChangePasswordPanelDisplay.
 */
#include "accounts/ChangePasswordPanel.h"

#include "accounts/AccountRules.h"
#include "accounts/ChangePasswordPanelDisplay.h"
#include "library/display/InputText.h"

namespace {
const QStringList FIELDS{QStringLiteral("oldPasswordText"), QStringLiteral("newPasswordText"),
                         QStringLiteral("confirmNewPasswordText")};
} // namespace

ChangePasswordPanel::ChangePasswordPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : AccountChangePanel(std::move(sharedObject), AdvancedClip::create<ChangePasswordPanelDisplay>(), FIELDS, parent)
{
    for (const QString &name : FIELDS)
        field(name)->setAccepts(InputText::Accepts::LettersAndDigits);
}

// Reads a field by its name in the form, which must be one of FIELDS.
QString ChangePasswordPanel::text(const char *name) const
{
    return field(QLatin1String(name))->text();
}

QString ChangePasswordPanel::problem() const
{
    return AccountRules::passwordChangeProblem(
        {text("oldPasswordText"), text("newPasswordText"), text("confirmNewPasswordText")}, text("newPasswordText"),
        text("confirmNewPasswordText"));
}

// The confirmation is not sent: it serves only the comparison in problem().
WebService::Query ChangePasswordPanel::query() const
{
    return {{QStringLiteral("oldPassword"), text("oldPasswordText")},
            {QStringLiteral("newPassword"), text("newPasswordText")}};
}
