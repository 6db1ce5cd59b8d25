#pragma once

#include "library/panels/SimplePanel.h"

#include <QPointer>

#include <memory>

class ChangePasswordForcePanel;
class ForgotPasswordPanel;
class LoginHelpPanel;
class LoginPanel;
class OkPopUpPanel;
class Panel;
class QKeyEvent;
class RegisterPanel;
class Stage;
class TermsAndConditionsPanel;
class WindowStack;

// The login screens and the one object the shell talks to about accounts: the
// login panel and over it the registration form, the forgotten-password form,
// the forced password change, the terms, the login help and their messages.
// It tells the shell when a player logged in, must be made current for a
// forced password change, has completed it, or wants to play as the guest.
class LoginRegister : public SimplePanel
{
    Q_OBJECT

public:
    LoginRegister(std::shared_ptr<SharedObject> sharedObject, std::shared_ptr<WindowStack> windowsOpen,
                  QGraphicsItem *parent = nullptr);

    // True from the first showLoginPanel on: the login panel is never hidden,
    // the main menu's layer covers it after a login.
    bool loginPanelVisible() const;
    // The texts of the login fields: the name and password of the player the shell makes current.
    QString username() const;
    QString password() const;

    // Both login fields emptied, the focus on the user name, the panel shown.
    void showLoginPanel();
    void showRegisterPanel();
    void setFocusOnUsername();
    // Both login fields out of the tab order.
    void disableLoginFields();
    void setSize(qreal width, qreal height);
    void setBackground(const QString &frameLabel);

    LoginPanel *loginPanel() const { return m_loginPanel; }
    RegisterPanel *registerPanel() const { return m_registerPanel; }
    ForgotPasswordPanel *forgotPasswordPanel() const { return m_forgotPasswordPanel; }
    ChangePasswordForcePanel *changePasswordForcePanel() const { return m_changePasswordForcePanel; }
    TermsAndConditionsPanel *termsAndConditionsPanel() const { return m_termsAndConditionsPanel; }
    LoginHelpPanel *loginHelpPanel() const { return m_loginHelpPanel; }
    OkPopUpPanel *errorPopUp() const { return m_errorPopUp; }
    OkPopUpPanel *registrationCompletePopUp() const { return m_registrationCompletePopUp; }
    OkPopUpPanel *changePasswordPopUp() const { return m_changePasswordPopUp; }

signals:
    // Log the typed user in and set them up.
    void login();
    // Make the typed user current without a set-up, for the forced password change.
    void createFakePlayer();
    // The forced password change is complete: the game list for the current player.
    void startGame();
    void playAsGuest();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    template<typename T>
    T *addPanel();
    OkPopUpPanel *addPopUp(std::function<void()> onOk);
    // Shown, pushed on the window stack, the login fields out of the tab order, the login panel's logo hidden.
    void openDialog(Panel *dialog);
    void onDialogClosed(Panel *dialog);
    void onChangePasswordPopUpOk();
    // Enter logs in only with the login panel in front and no player current.
    bool takesEnter() const;
    void onStageKeyUp(QKeyEvent *event);

    std::shared_ptr<WindowStack> m_windowsOpen;
    QList<Panel *> m_panels;
    LoginPanel *m_loginPanel;
    RegisterPanel *m_registerPanel;
    OkPopUpPanel *m_registrationCompletePopUp;
    ForgotPasswordPanel *m_forgotPasswordPanel;
    ChangePasswordForcePanel *m_changePasswordForcePanel;
    OkPopUpPanel *m_changePasswordPopUp;
    TermsAndConditionsPanel *m_termsAndConditionsPanel;
    LoginHelpPanel *m_loginHelpPanel;
    OkPopUpPanel *m_errorPopUp;
    QPointer<Stage> m_stage;
};
