#pragma once

#include "library/panels/Panel.h"

class CheckBox;
class FormRequest;
class OkPopUpPanel;

// The named player's mail preferences, kept on the device and sent to the web
// service; it leads to the change of password and of e-mail address. The shell
// loads it with updateSettings whenever it refreshes the game list.
class UserSettingsPanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString SCRIPT = QStringLiteral("changeUserSettings.php");
    static inline const QString UPDATED = QStringLiteral("Your settings have been updated");

    explicit UserSettingsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    OkPopUpPanel *errorPopUp = nullptr;

    void updateSettings();

    CheckBox *receiveGameUpdatesCheckbox() const { return m_gameUpdates; }
    CheckBox *receiveNewsletterCheckbox() const { return m_newsletter; }

signals:
    void changePassword();
    void changeEmail();

private:
    void onSaveButtonPressed();
    // The answer is not read: the panel closes with its message either way.
    void closeWithMessage(const QString &title, const QString &text);

    CheckBox *m_gameUpdates;
    CheckBox *m_newsletter;
    FormRequest *m_request;
};
