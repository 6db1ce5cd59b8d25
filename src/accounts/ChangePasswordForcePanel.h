#pragma once

#include "library/panels/Panel.h"

class FormRequest;
class InputText;
class OkPopUpPanel;

// After the web service reset an account's password, the player sets a new
// one here before playing; the old password sent is the reset-state password
// of the settings. There is no way out but a completed change.
class ChangePasswordForcePanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString SCRIPT = QStringLiteral("changePassword.php");
    static inline const QString CHANGED = QStringLiteral("Your password has been changed");
    static inline const QString NOT_CHANGED =
        QStringLiteral("The server did not change your password. Please try again");

    explicit ChangePasswordForcePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // Its own message pop-up, whose OK the container answers.
    OkPopUpPanel *errorPopUp = nullptr;

    // The service has changed the password since the panel was last shown.
    bool passwordChanged() const { return m_passwordChanged; }

    // Showing sets passwordChanged false and puts the focus on the new password; the fields keep their texts.
    void setShown(bool shown) override;

    InputText *newPasswordText() const { return m_newPasswordText; }
    InputText *confirmNewPasswordText() const { return m_confirmNewPasswordText; }

private:
    void onChangeButtonPressed();
    void showMessage(const QString &title, const QString &text);

    InputText *m_newPasswordText;
    InputText *m_confirmNewPasswordText;
    FormRequest *m_request;
    bool m_passwordChanged = false;
};
