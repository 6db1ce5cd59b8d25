/*
 * Runs the exchange shared by the account change forms. A press on Change asks the derived form
 * for its first broken rule, then for its script and query, and hands them to the FormRequest,
 * whose answer comes back to onAnswered. The derived form's functions are called only after a
 * press or an answer, never during construction.
 */
#include "accounts/AccountChangePanel.h"

#include "accounts/FormRequest.h"
#include "library/display/ButtonClip.h"
#include "library/display/InputText.h"
#include "library/panels/OkPopUpPanel.h"

AccountChangePanel::AccountChangePanel(std::shared_ptr<SharedObject> sharedObject, AdvancedClip *display,
                                       const QStringList &fields, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(display);
    AdvancedClip *box = panelMiddle();
    // At least one name is needed, because setShown() focuses the first field without checking for
    // an empty list.
    for (const QString &name : fields)
        m_fields << box->childAs<InputText>(name);
    m_request = new FormRequest(box->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader")), this);
    connect(m_request, &FormRequest::answered, this, &AccountChangePanel::onAnswered);
    connect(m_request, &FormRequest::failed, this,
            [this] { showMessage(FormRequest::ERROR_TITLE, FormRequest::CANNOT_CONNECT); });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("changeButton")), [this] { onChangeButtonPressed(); });
    wireCloseButton(box->childAs<ButtonClip>(QStringLiteral("cancelButton")));
}

InputText *AccountChangePanel::field(const QString &name) const
{
    return panelMiddle()->childAs<InputText>(name);
}

void AccountChangePanel::setShown(bool shown)
{
    Panel::setShown(shown);
    // Runs on hiding as well, so typed passwords do not stay in a closed form.
    for (InputText *field : std::as_const(m_fields))
        field->clear();
    if (shown)
        m_fields.first()->takeFocus();
}

void AccountChangePanel::onChangeButtonPressed()
{
    // Ignores further presses until the running request has ended, so a double click sends one
    // change.
    if (m_request->isRunning())
        return;
    playButtonSound();
    const QString broken = problem();
    if (!broken.isEmpty()) {
        showMessage(FormRequest::ERROR_TITLE, broken);
        return;
    }
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    // Without a current player the user name is sent empty.
    WebService::Query sent{{QStringLiteral("username"), player ? player->name : QString()}};
    m_request->send(script(), sent + query());
}

void AccountChangePanel::onAnswered(const QByteArray &body)
{
    if (body == "updated") {
        showMessage(FormRequest::SUCCESS_TITLE, updatedText());
        onCloseButtonPressed();
    } else if (body == "incorrect") {
        showMessage(FormRequest::ERROR_TITLE, incorrectText());
    }
}

void AccountChangePanel::showMessage(const QString &title, const QString &text)
{
    // The pop-up is null until someone assigns it, and until then messages are dropped.
    if (errorPopUp)
        errorPopUp->showMessage(title, text);
}
