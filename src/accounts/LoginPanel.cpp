/*
 * Runs the login screen. A press of the login button, or a call of loginUser from outside, copies
 * the two fields and sends them; the answer, or after a failed request the password hash stored on
 * this device, decides between letIn and a message. A running request, m_checkingOffline and
 * m_letIn each keep a second login from starting. The owner sets errorPopUp; while it is null,
 * messages are dropped.
 */
#include "accounts/LoginPanel.h"

#include "accounts/FormRequest.h"
#include "accounts/PlayersPanelDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/InputText.h"
#include "library/display/TextField.h"
#include "library/panels/OkPopUpPanel.h"
#include "store/PasswordHasher.h"

#include <cmath>

LoginPanel::LoginPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    // The display has to be in place first: the fields, buttons, logo and loader used below are
    // looked up in it by name.
    setPanel(AdvancedClip::create<PlayersPanelDisplay>());
    // The ground under the account dialogs and, after a login, under the main menu: their fields take the keys.
    setHoldsFocus(false);
    AdvancedClip *box = panelMiddle();
    m_usernameText = box->childAs<InputText>(QStringLiteral("usernameText"));
    m_passwordText = box->childAs<InputText>(QStringLiteral("passwordText"));
    m_checkbox = box->childAs<CheckBox>(QStringLiteral("logMeInAutomaticallyCheckbox"));
    m_logo = panel()->childAs<AdvancedClip>(QStringLiteral("QuorbelLogo"));
    m_loader = box->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader"));
    m_request = new FormRequest(m_loader, this);
    m_hasher = new PasswordHasher(this);
    connect(m_request, &FormRequest::answered, this, &LoginPanel::onLoginAnswered);
    connect(m_request, &FormRequest::failed, this, &LoginPanel::onLoginFailed);

    m_checkbox->setLabel(LOG_ME_IN_AUTOMATICALLY);
    // Without a shared object the box starts cleared, and a click on it is then not stored.
    m_checkbox->selected = this->sharedObject && this->sharedObject->logMeInAutomatically();
    // Frame 2 is the selected look and frame 1 the cleared one; after a click onCheckboxClicked
    // uses 4 and 3 for the same two states.
    m_checkbox->checkbox()->gotoAndStop(m_checkbox->selected ? 2 : 1);
    wireCheckbox(m_checkbox);
    connect(m_checkbox, &ButtonClip::clicked, this, [this] {
        if (takesPresses())
            onCheckboxClicked();
    });

    const auto button = [box](const char *name) { return box->childAs<ButtonClip>(QLatin1String(name)); };
    wireButton(button("loginButton"), [this] { loginUser(); });
    wireEventButton(button("forgotPasswordButton"), &LoginPanel::forgotPassword);
    wireEventButton(button("registerButton"), &LoginPanel::registerUser);
    wireEventButton(button("helpButton"), &LoginPanel::help);
    wireButton(button("guestButton"), [this] {
        playButtonSound();
        // The shell reads an empty name for the guest, and a login still waiting for the service is let go.
        m_request->cancel();
        // Cancelling the request does not stop a hash check, so that is ended separately;
        // otherwise its result could still let the earlier user in after the guest.
        endOfflineCheck();
        m_usernameText->clear();
        m_passwordText->clear();
        m_letIn = true;
        emit playAsGuest();
    });
    wireButton(qobject_cast<ButtonClip *>(m_logo), [this] { onQuorbelLogoPressed(); });
}

void LoginPanel::setShown(bool shown)
{
    // Hiding leaves the flag as it is; showing is what makes the panel usable for another login.
    if (shown)
        m_letIn = false;
    Panel::setShown(shown);
}

bool LoginPanel::takesPresses() const
{
    return Panel::takesPresses() && !m_letIn;
}

void LoginPanel::loginUser()
{
    // The login under way answers first: a second press sends nothing.
    if (m_letIn || m_request->isRunning() || m_checkingOffline)
        return;
    playButtonSound();
    if (m_usernameText->text().isEmpty() || m_passwordText->text().isEmpty()) {
        showMessage(EMPTY_FIELD);
        return;
    }
    // The fields stay editable while the login is checked, so the offline check and letIn work
    // from these copies.
    m_sentUsername = m_usernameText->text();
    m_sentPassword = m_passwordText->text();
    m_request->send(LOGIN_SCRIPT, {{QStringLiteral("username"), m_sentUsername},
                                   {QStringLiteral("password"), m_sentPassword}});
}

void LoginPanel::onLoginAnswered(const QByteArray &body)
{
    // A first login is handled like a later one; the /passwordReset ending is what leads to the
    // forced password change instead.
    if (body == "login" || body == "firstLogin") {
        letIn(&LoginPanel::login);
    } else if (body == "login/passwordReset" || body == "firstLogin/passwordReset") {
        letIn(&LoginPanel::changePassword);
    } else if (body == "incorrect") {
        showMessage(INCORRECT);
    }
}

void LoginPanel::onLoginFailed()
{
    // Offline, a player known on this device logs in against their stored
    // password hash, checked off the interface thread with the waiting sign up.
    for (const std::shared_ptr<PlayerRecord> &player : players()) {
        // The first record with exactly the sent name decides; the loop returns after starting its
        // check.
        if (player->name != m_sentUsername)
            continue;
        m_checkingOffline = true;
        m_loader->setVisible(true);
        m_hasher->check(m_sentPassword, player->password, [this](bool matches) {
            // Ends the waiting state before the result is handled, so that after a wrong password
            // loginUser accepts another try.
            endOfflineCheck();
            if (matches) {
                letIn(&LoginPanel::login);
            } else {
                showMessage(INCORRECT);
            }
        });
        return;
    }
    // Reached when no record on this device has the sent name, so there is nothing to check the
    // password against.
    showMessage(FormRequest::CANNOT_CONNECT);
}

void LoginPanel::endOfflineCheck()
{
    m_hasher->cancel();
    m_checkingOffline = false;
    m_loader->setVisible(false);
}

// The event is a pointer to one of the panel's signals, so both ways in share these steps. The
// fields are filled before it is emitted, because LoginRegister's username and password read them.
void LoginPanel::letIn(void (LoginPanel::*event)())
{
    // The texts the shell reads are the ones that were checked, whatever was typed since.
    m_usernameText->setText(m_sentUsername);
    m_passwordText->setText(m_sentPassword);
    // Set before the signal goes out, so that presses are already refused while its receivers run.
    m_letIn = true;
    emit(this->*event)();
}

void LoginPanel::onCheckboxClicked()
{
    playButtonSound();
    m_checkbox->selected = !m_checkbox->selected;
    m_checkbox->checkbox()->gotoAndStop(m_checkbox->selected ? 4 : 3);
    if (sharedObject)
        sharedObject->setLogMeInAutomatically(m_checkbox->selected);
}

void LoginPanel::showMessage(const QString &text)
{
    if (errorPopUp)
        errorPopUp->showMessage(FormRequest::ERROR_TITLE, text);
}

void LoginPanel::setup()
{
    m_usernameText->clear();
    m_passwordText->clear();
    setFocusOnUsername();
}

void LoginPanel::setFocusOnUsername()
{
    // Puts both fields back into the tab order, which disableInputFields took them out of when a
    // dialog opened.
    m_usernameText->setTabEnabled(true);
    m_passwordText->setTabEnabled(true);
    m_usernameText->takeFocus();
}

void LoginPanel::disableInputFields()
{
    m_usernameText->setTabEnabled(false);
    m_passwordText->setTabEnabled(false);
}

void LoginPanel::setSize(qreal width, qreal height)
{
    Panel::setSize(width, height);
    const AdvancedClip *backdrop = this->backdrop();
    const AdvancedClip *box = panelMiddle();
    // Centred and rounded down to a whole pixel: a backdrop 801 wide and a logo 200 wide give
    // 300.5, so x is 300. With the box at y 150 and 240 high, the logo stands at 150 + 240 + 60 =
    // 450.
    m_logo->setPos(std::floor(backdrop->width() / 2 - m_logo->width() / 2),
                   box->y() + boxSize(box).height() + LOGO_GAP);
    updateLogo();
}

void LoginPanel::setCovered(bool covered)
{
    m_covered = covered;
    updateLogo();
}

void LoginPanel::updateLogo()
{
    // Both conditions are tested together, so neither a resize nor a closing dialog can show the
    // logo against the other. A backdrop exactly 500 high still hides it.
    m_logo->setVisible(!m_covered && backdrop()->height() > LOGO_MIN_HEIGHT);
}
