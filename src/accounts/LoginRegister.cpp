/*
 * Builds the account panels on top of each other and routes their signals, either to the shell or
 * to another panel. Ordinary dialogs open through openDialog and come back through onDialogClosed,
 * with the shared window stack telling whether one is still open; the fields and the logo of the
 * login panel follow that. The forced password change and the message pop-ups are shown without
 * being pushed here, so takesEnter asks about them separately. Enter reaches loginUser from the
 * two fields and, when neither has the focus, from the stage.
 */
#include "accounts/LoginRegister.h"

#include "accounts/ChangePasswordForcePanel.h"
#include "accounts/ForgotPasswordPanel.h"
#include "accounts/LoginHelpPanel.h"
#include "accounts/LoginPanel.h"
#include "accounts/RegisterPanel.h"
#include "accounts/TermsAndConditionsPanel.h"
#include "library/display/InputText.h"
#include "library/display/Stage.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"

#include <QGraphicsScene>
#include <QKeyEvent>

LoginRegister::LoginRegister(std::shared_ptr<SharedObject> sharedObject, std::shared_ptr<WindowStack> windowsOpen,
                             QGraphicsItem *parent)
    : SimplePanel(std::move(sharedObject), parent), m_windowsOpen(std::move(windowsOpen))
{
    // From the bottom up: later ones show over earlier ones.
    m_loginPanel = addPanel<LoginPanel>();
    m_registerPanel = addPanel<RegisterPanel>();
    // The new account logs in on the login panel, which takes the focus back.
    m_registrationCompletePopUp = addPopUp([this] {
        playButtonSound();
        m_registrationCompletePopUp->setShown(false);
        // While a window is still open the focus stays away from the login fields behind it.
        if (m_windowsOpen->isEmpty())
            setFocusOnUsername();
    });
    m_forgotPasswordPanel = addPanel<ForgotPasswordPanel>();
    m_changePasswordForcePanel = addPanel<ChangePasswordForcePanel>();
    m_changePasswordPopUp = addPopUp([this] { onChangePasswordPopUpOk(); });
    // Created after the registration form, so the terms opened from that form show over it.
    m_termsAndConditionsPanel = addPanel<TermsAndConditionsPanel>();
    m_loginHelpPanel = addPanel<LoginHelpPanel>();
    // Created last, so an error message shows over whichever panel raised it.
    m_errorPopUp = addPopUp([this] {
        playButtonSound();
        m_errorPopUp->setShown(false);
    });

    m_loginPanel->errorPopUp = m_errorPopUp;
    m_forgotPasswordPanel->errorPopUp = m_errorPopUp;
    m_registerPanel->errorPopUp = m_errorPopUp;
    m_registerPanel->registrationCompletePopUp = m_registrationCompletePopUp;
    // The forced change reports through its own pop-up, because that one's OK may have to start
    // the game, while the OK of the error pop-up just closes it.
    m_changePasswordForcePanel->errorPopUp = m_changePasswordPopUp;

    connect(m_loginPanel, &LoginPanel::login, this, &LoginRegister::login);
    connect(m_loginPanel, &LoginPanel::changePassword, this, [this] {
        // Shown directly rather than through openDialog: it is not pushed on the window stack and
        // has no part in onDialogClosed.
        m_changePasswordForcePanel->setShown(true);
        emit createFakePlayer();
    });
    connect(m_loginPanel, &LoginPanel::forgotPassword, this, [this] { openDialog(m_forgotPasswordPanel); });
    connect(m_loginPanel, &LoginPanel::registerUser, this, &LoginRegister::showRegisterPanel);
    connect(m_loginPanel, &LoginPanel::help, this, [this] { openDialog(m_loginHelpPanel); });
    connect(m_loginPanel, &LoginPanel::playAsGuest, this, &LoginRegister::playAsGuest);
    connect(m_registerPanel, &RegisterPanel::termsAndConditions, this,
            [this] { openDialog(m_termsAndConditionsPanel); });
    // These are the dialogs given to openDialog; each has to report its closing, or it would stay
    // on the window stack and keep the login fields out of use.
    for (Panel *dialog : {static_cast<Panel *>(m_registerPanel), static_cast<Panel *>(m_forgotPasswordPanel),
                          static_cast<Panel *>(m_termsAndConditionsPanel), static_cast<Panel *>(m_loginHelpPanel)})
        connect(dialog, &SimplePanel::panelClosed, this, [this, dialog] { onDialogClosed(dialog); });

    for (InputText *field : {m_loginPanel->usernameText(), m_loginPanel->passwordText()}) {
        connect(field, &InputText::enterPressed, this, [this] {
            if (takesEnter())
                m_loginPanel->loginUser();
        });
    }
}

template<typename T>
T *LoginRegister::addPanel()
{
    // Joining m_panels is what lets setSize and setBackground reach the panel. The order of the
    // calls is also the stacking order, since later children of one parent are drawn over earlier
    // ones.
    T *panel = AdvancedClip::create<T>(sharedObject);
    panel->setParentItem(this);
    m_panels << panel;
    return panel;
}

OkPopUpPanel *LoginRegister::addPopUp(std::function<void()> onOk)
{
    auto *popUp = AdvancedClip::create<OkPopUpPanel>(sharedObject, std::move(onOk));
    popUp->setParentItem(this);
    m_panels << popUp;
    return popUp;
}

QVariant LoginRegister::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The stage is known only once the item is in a scene that has a view. The change also arrives
    // with a null scene on removal, and a scene without a view gives no stage; both leave m_stage
    // null, so a later scene is tried again. Once it is found, the test on m_stage prevents a
    // second connection, which would handle each key twice.
    if (change == ItemSceneHasChanged && !m_stage) {
        if (auto *scene = value.value<QGraphicsScene *>())
            m_stage = qobject_cast<Stage *>(scene->views().value(0));
        if (m_stage)
            connect(m_stage, &Stage::keyReleased, this, &LoginRegister::onStageKeyUp);
    }
    return SimplePanel::itemChange(change, value);
}

bool LoginRegister::loginPanelVisible() const
{
    return m_loginPanel->isShowing();
}

QString LoginRegister::username() const
{
    return m_loginPanel->usernameText()->text();
}

QString LoginRegister::password() const
{
    return m_loginPanel->passwordText()->text();
}

void LoginRegister::showLoginPanel()
{
    // Showing it also lifts the block left by an earlier login, so the emptied fields can be used
    // again.
    m_loginPanel->setShown(true);
    m_loginPanel->setup();
}

void LoginRegister::showRegisterPanel()
{
    openDialog(m_registerPanel);
}

void LoginRegister::setFocusOnUsername()
{
    m_loginPanel->setFocusOnUsername();
}

void LoginRegister::disableLoginFields()
{
    m_loginPanel->disableInputFields();
}

void LoginRegister::setSize(qreal width, qreal height)
{
    for (Panel *panel : std::as_const(m_panels))
        panel->setSize(width, height);
}

void LoginRegister::setBackground(const QString &frameLabel)
{
    for (Panel *panel : std::as_const(m_panels))
        panel->setBackground(frameLabel);
}

void LoginRegister::openDialog(Panel *dialog)
{
    dialog->setShown(true);
    // Dialogs can be stacked: the terms opened from the registration form are pushed on top of it.
    m_windowsOpen->push(dialog);
    disableLoginFields();
    m_loginPanel->setCovered(true);
}

void LoginRegister::onDialogClosed(Panel *dialog)
{
    // With the registration form and the terms open, closing the terms leaves the form on the
    // stack and the function returns early. Closing the form then empties the stack, and the logo
    // and the focus come back.
    m_windowsOpen->remove(dialog);
    if (!m_windowsOpen->isEmpty())
        return;
    m_loginPanel->setCovered(false);
    if (loginPanelVisible())
        setFocusOnUsername();
}

void LoginRegister::onChangePasswordPopUpOk()
{
    playButtonSound();
    m_changePasswordPopUp->setShown(false);
    // The pop-up also carries messages of an unfinished change; after those the forced panel stays
    // as it is and the game does not start.
    if (m_changePasswordForcePanel->passwordChanged())
        emit startGame();
}

bool LoginRegister::takesEnter() const
{
    // A message can stand over the login panel with the window stack empty, so the stack alone
    // does not show that the panel is in front.
    const bool messageShows = m_errorPopUp->isShowing() || m_registrationCompletePopUp->isShowing()
                              || m_changePasswordPopUp->isShowing();
    return loginPanelVisible() && !currentPlayer() && m_windowsOpen->isEmpty() && !messageShows
           && !m_changePasswordForcePanel->isShowing();
}

void LoginRegister::onStageKeyUp(QKeyEvent *event)
{
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in a login field was taken as it went down.
    const bool inField = m_loginPanel->usernameText()->hasInputFocus() || m_loginPanel->passwordText()->hasInputFocus();
    if (enter && !inField && takesEnter())
        m_loginPanel->loginUser();
}
