/*
 * Sends a user name to the web service and turns the answer into a message. Success also closes
 * the panel, while an unknown name or a failed connection leaves it open with the text in place
 * for another try. FormRequest shows and hides the waiting sign around the request.
 */
#include "accounts/ForgotPasswordPanel.h"

#include "accounts/ForgotPasswordPanelDisplay.h"
#include "accounts/FormRequest.h"
#include "library/display/ButtonClip.h"
#include "library/display/InputText.h"
#include "library/panels/OkPopUpPanel.h"

ForgotPasswordPanel::ForgotPasswordPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<ForgotPasswordPanelDisplay>());
    AdvancedClip *box = panelMiddle();
    m_usernameText = box->childAs<InputText>(QStringLiteral("usernameText"));
    m_request = new FormRequest(box->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader")), this);
    connect(m_request, &FormRequest::answered, this, &ForgotPasswordPanel::onAnswered);
    connect(m_request, &FormRequest::failed, this, [this] {
        if (errorPopUp)
            errorPopUp->showMessage(FormRequest::ERROR_TITLE, FormRequest::CANNOT_CONNECT);
    });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("sendButton")), [this] {
        // Without this check a second press would still play the sound, although send() itself
        // ignores it.
        if (m_request->isRunning())
            return;
        playButtonSound();
        m_request->send(SCRIPT, {{QStringLiteral("username"), m_usernameText->text()}});
    });
    wireCloseButton(box->childAs<ButtonClip>(QStringLiteral("cancelButton")));
}

void ForgotPasswordPanel::setShown(bool shown)
{
    Panel::setShown(shown);
    if (shown)
        m_usernameText->takeFocus();
}

void ForgotPasswordPanel::onAnswered(const QByteArray &body)
{
    if (body == "resetPassword") {
        if (errorPopUp)
            errorPopUp->showMessage(FormRequest::SUCCESS_TITLE, MAILED);
        // Closing does not depend on the pop-up: with none set, a successful request still closes
        // the panel.
        onCloseButtonPressed();
    } else if (body == "incorrect") {
        if (errorPopUp)
            errorPopUp->showMessage(FormRequest::ERROR_TITLE, NO_SUCH_USER);
    }
}
