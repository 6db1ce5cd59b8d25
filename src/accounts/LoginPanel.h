#pragma once

#include "library/panels/Panel.h"

class CheckBox;
class FormRequest;
class InputText;
class OkPopUpPanel;
class PasswordHasher;

// The login screen: user name and password checked with the web service, or,
// when the service cannot be reached, against the player's record on this
// device; the way to a new password, to registration, to a short help and to
// playing as the guest; and the choice to be logged in automatically.
class LoginPanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString LOGIN_SCRIPT = QStringLiteral("login.php");
    static inline const QString LOG_ME_IN_AUTOMATICALLY = QStringLiteral("LOG ME IN AUTOMATICALLY");
    static inline const QString EMPTY_FIELD = QStringLiteral("You must enter a username and password");
    static inline const QString INCORRECT = QStringLiteral("Your username and password combination is incorrect");
    // The emblem stands this far below the box, on a window taller than LOGO_MIN_HEIGHT.
    static constexpr qreal LOGO_GAP = 60;
    static constexpr qreal LOGO_MIN_HEIGHT = 500;

    explicit LoginPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // The message pop-up to use.
    OkPopUpPanel *errorPopUp = nullptr;

    // As a press of the login button; nothing while a login is being checked,
    // nor once a player was let in.
    void loginUser();
    // Both fields emptied, the focus on the user name.
    void setup();
    void setFocusOnUsername();
    // Both fields out of the tab order.
    void disableInputFields();

    // Showing it again lets it take presses again.
    void setShown(bool shown) override;

    InputText *usernameText() const { return m_usernameText; }
    InputText *passwordText() const { return m_passwordText; }
    CheckBox *logMeInAutomaticallyCheckbox() const { return m_checkbox; }

    void setSize(qreal width, qreal height) override;
    // While a dialog stands over the panel its logo hides: a box taller than
    // the login box would leave part of the logo showing through and around it.
    void setCovered(bool covered);

protected:
    bool takesPresses() const override;

signals:
    // The service accepted the typed user, or could not be reached and the device knows them.
    void login();
    // Accepted, but the service reset the password: a new one must be set before play.
    void changePassword();
    void forgotPassword();
    // The button for new users ("register" is a word of C++).
    void registerUser();
    void playAsGuest();
    void help();

private:
    void onLoginAnswered(const QByteArray &body);
    // The service accepted the user, or the device knew them: the panel has done its work.
    void letIn(void (LoginPanel::*event)());
    void onLoginFailed();
    // An offline check still running is let go.
    void endOfflineCheck();
    void onCheckboxClicked();
    void showMessage(const QString &text);
    void updateLogo();

    InputText *m_usernameText;
    InputText *m_passwordText;
    CheckBox *m_checkbox;
    AdvancedClip *m_logo;
    AdvancedClip *m_loader;
    FormRequest *m_request;
    PasswordHasher *m_hasher;
    bool m_checkingOffline = false;
    // A player was let in (logged in, or the guest): the list opens over the panel,
    // and a press that still reaches it must not let another in.
    bool m_letIn = false;
    bool m_covered = false;
    QString m_sentUsername;
    QString m_sentPassword;
};
