/*
 * Lets the current player edit two mail preferences and sends them to the service. The constructor
 * finds the controls by name and wires them, and updateSettings loads the stored options into the
 * check boxes. Until Save, a changed choice lives only in the boxes' selected flags, so the stored
 * options stay as they were. Saving writes the options first and then sends them; the answer or
 * the failure closes the panel.
 */
#include "accounts/UserSettingsPanel.h"

#include "accounts/FormRequest.h"
#include "accounts/UserSettingsPanelDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/panels/OkPopUpPanel.h"

UserSettingsPanel::UserSettingsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    // The display goes in first because the lookups below search it; their names must match those
    // given in UserSettingsPanelDisplay.
    setPanel(AdvancedClip::create<UserSettingsPanelDisplay>());
    AdvancedClip *box = panelMiddle();
    m_gameUpdates = box->childAs<CheckBox>(QStringLiteral("receiveGameUpdatesCheckbox"));
    m_newsletter = box->childAs<CheckBox>(QStringLiteral("receiveNewsletterCheckbox"));
    for (CheckBox *checkBox : {m_gameUpdates, m_newsletter}) {
        wireCheckbox(checkBox);
        // A click flips the flag and shows frame 4 or 3, while updateSettings uses frames 2 and 1
        // for the same two states.
        connect(checkBox, &ButtonClip::clicked, this, [this, checkBox] {
            if (!isShowing())
                return;
            playButtonSound();
            checkBox->selected = !checkBox->selected;
            checkBox->checkbox()->gotoAndStop(checkBox->selected ? 4 : 3);
        });
    }
    m_request = new FormRequest(box->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader")), this);
    connect(m_request, &FormRequest::answered, this,
            [this] { closeWithMessage(FormRequest::SUCCESS_TITLE, UPDATED); });
    connect(m_request, &FormRequest::failed, this,
            [this] { closeWithMessage(FormRequest::ERROR_TITLE, FormRequest::CANNOT_CONNECT); });

    const auto button = [box](const char *name) { return box->childAs<ButtonClip>(QLatin1String(name)); };
    wireButton(button("saveButton"), [this] { onSaveButtonPressed(); });
    wireCloseButton(button("cancelButton"));
    wireEventButton(button("changePasswordButton"), &UserSettingsPanel::changePassword);
    wireEventButton(button("changeEmailButton"), &UserSettingsPanel::changeEmail);
}

void UserSettingsPanel::updateSettings()
{
    // Without a current player the boxes keep what they last showed.
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    if (!player)
        return;
    for (const auto &[checkBox, on] : {std::pair(m_gameUpdates, player->options->receiveGameUpdates),
                                       std::pair(m_newsletter, player->options->receiveNewsletter)}) {
        checkBox->selected = on;
        checkBox->checkbox()->gotoAndStop(on ? 2 : 1);
    }
}

void UserSettingsPanel::onSaveButtonPressed()
{
    // A second press during a running request is ignored, so the same save is not sent twice.
    if (m_request->isRunning())
        return;
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    PlayerOptions *options = player ? player->options.get() : nullptr;
    // With no player, or both boxes equal to the stored options, the panel just closes and nothing
    // is sent.
    if (!options || (options->receiveGameUpdates == m_gameUpdates->selected
                     && options->receiveNewsletter == m_newsletter->selected)) {
        onCloseButtonPressed();
        return;
    }
    playButtonSound();
    // Kept on the device at once, whatever the service answers.
    options->receiveGameUpdates = m_gameUpdates->selected;
    options->receiveNewsletter = m_newsletter->selected;
    if (sharedObject)
        sharedObject->changed();
    // Both flags go out even if one changed: stored on/off with the newsletter then ticked sends
    // "t" and "t".
    m_request->send(SCRIPT, {{QStringLiteral("username"), player->name},
                             {QStringLiteral("receiveGameUpdateAlerts"), WebService::mailFlag(m_gameUpdates->selected)},
                             {QStringLiteral("receiveNewsletter"), WebService::mailFlag(m_newsletter->selected)}});
}

void UserSettingsPanel::closeWithMessage(const QString &title, const QString &text)
{
    // The pop-up is set from outside and may be null; the panel then closes without a message.
    if (errorPopUp)
        errorPopUp->showMessage(title, text);
    onCloseButtonPressed();
}
