/*
 * Makes a player choose a new password after a reset and sends the change to the web service. A
 * press of the button checks both fields, then sends the player's name, the reset-state password
 * and the new password. The answer either reports an error and leaves the panel open, or sets the
 * passwordChanged flag and hides the panel.
 */
#include "accounts/ChangePasswordForcePanel.h"

#include "accounts/AccountRules.h"
#include "accounts/ChangePasswordForcePanelDisplay.h"
#include "accounts/FormRequest.h"
#include "accounts/ServiceSettings.h"
#include "library/display/ButtonClip.h"
#include "library/display/InputText.h"
#include "library/panels/OkPopUpPanel.h"

ChangePasswordForcePanel::ChangePasswordForcePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<ChangePasswordForcePanelDisplay>());
    AdvancedClip *box = panelMiddle();
    m_newPasswordText = box->childAs<InputText>(QStringLiteral("newPasswordText"));
    m_confirmNewPasswordText = box->childAs<InputText>(QStringLiteral("confirmNewPasswordText"));
    for (InputText *field : {m_newPasswordText, m_confirmNewPasswordText})
        field->setAccepts(InputText::Accepts::LettersAndDigits);
    m_request = new FormRequest(box->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader")), this);
    // Only the service's "updated" changed the password: anything else leaves
    // the player here to try again, never in a game with a password unknown to them.
    connect(m_request, &FormRequest::answered, this, [this](const QByteArray &body) {
        // The body must match exactly; even "updated" with a trailing line break counts as a
        // failure.
        if (body != "updated") {
            showMessage(FormRequest::ERROR_TITLE, NOT_CHANGED);
            return;
        }
        // Set before the message and the hiding, so code that reacts to either already reads the
        // change as done.
        m_passwordChanged = true;
        showMessage(FormRequest::SUCCESS_TITLE, CHANGED);
        Panel::setShown(false);
    });
    connect(m_request, &FormRequest::failed, this,
            [this] { showMessage(FormRequest::ERROR_TITLE, FormRequest::CANNOT_CONNECT); });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("changeButton")), [this] { onChangeButtonPressed(); });
}

void ChangePasswordForcePanel::setShown(bool shown)
{
    Panel::setShown(shown);
    if (shown) {
        // Reset on showing and not on hiding, so the result can still be read after the panel has
        // closed itself.
        m_passwordChanged = false;
        m_newPasswordText->takeFocus();
    }
}

void ChangePasswordForcePanel::onChangeButtonPressed()
{
    // Stops before the sound and the checks, so a press during a running request has no effect at
    // all.
    if (m_request->isRunning())
        return;
    playButtonSound();
    const QString newPassword = m_newPasswordText->text();
    const QString confirmation = m_confirmNewPasswordText->text();
    // The list holds the fields that must be filled in. There are two here, as this form has no
    // field for the old password.
    const QString problem = AccountRules::passwordChangeProblem({newPassword, confirmation}, newPassword, confirmation);
    if (!problem.isEmpty()) {
        showMessage(FormRequest::ERROR_TITLE, problem);
        return;
    }
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    m_request->send(SCRIPT, {{QStringLiteral("username"), player ? player->name : QString()},
                             {QStringLiteral("oldPassword"), ServiceSettings::resetStatePassword()},
                             {QStringLiteral("newPassword"), newPassword}});
}

void ChangePasswordForcePanel::showMessage(const QString &title, const QString &text)
{
    if (errorPopUp)
        errorPopUp->showMessage(title, text);
}
