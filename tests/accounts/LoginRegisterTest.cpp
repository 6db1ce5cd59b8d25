/*
 * Drives the login panel, its dialogs and its message boxes with simulated taps and keys, against
 * a scripted service whose answers can be set, failed or held back. A test types into the fields,
 * presses a button, waits for the answer, then compares the recorded event names, the requests
 * sent, the message shown and the input focus. Events and requests pile up during a test, so later
 * steps either clear them first or count on from the earlier total. The first tests use the shared
 * fixture directly. The last one extends it with a snapshot of the whole window, taken before and
 * after pressing everything under a message.
 */
#include "accounts/ChangePasswordForcePanel.h"
#include "accounts/ForgotPasswordPanel.h"
#include "accounts/LoginHelpPanel.h"
#include "accounts/LoginPanel.h"
#include "accounts/LoginRegister.h"
#include "accounts/RegisterPanel.h"
#include "accounts/ServiceSettings.h"
#include "accounts/TermsAndConditionsPanel.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/InputText.h"
#include "library/display/Stage.h"
#include "library/display/TextField.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "store/PasswordHash.h"
#include "support/LinkCatcher.h"
#include "support/LoginRegisterFixture.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int ANSWER_TIMEOUT = LoginRegisterFixture::ANSWER_TIMEOUT;
// Key under which these tests script the login request: the same value must go to answer(),
// fail(), hold() and release() for them to act on one request.
const QString LOGIN = LoginPanel::LOGIN_SCRIPT;

using LoginRegisterTest = LoginRegisterFixture;

TEST_F(LoginRegisterTest, ALoginNeedsBothFieldsBeforeAnythingIsSent)
{
    // Both fields empty, then each one empty alone, so a check that looked at just one field would
    // let a row through.
    const std::pair<QString, QString> cases[] = {{"", ""}, {"Ann", ""}, {"", "secret1"}};
    for (const auto &[name, password] : cases) {
        typeLogin(name, password);
        tap(loginBox(), QStringLiteral("loginButton"));
        EXPECT_EQ(errorMessage(), QStringLiteral("Error: You must enter a username and password"));
        // The message stands over the login panel, so it has to go before the next round can reach
        // the login button.
        dismiss(login->errorPopUp());
    }
    // Checked once after all the rounds and after draining, so that a late request or event from
    // any of them would still be seen.
    drain();
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(LoginRegisterTest, TheServicesAnswerDecidesTheLogin)
{
    // The answer is matched exactly. A leading space, a capital letter or a trailing line break
    // gives neither a login nor a message, and "incorrect" is the one answer here that brings up
    // an error. The two answers ending in "/passwordReset" raise createFakePlayer in place of
    // login and open the forced password change.
    const struct
    {
        QByteArray answer;
        QStringList events;
        // "(none)" is what errorMessage() is expected to give while no message is up.
        QString message;
        bool forcedChange;
    } cases[] = {
        {"login", {"login"}, "(none)", false},
        {"firstLogin", {"login"}, "(none)", false},
        {"login/passwordReset", {"createFakePlayer"}, "(none)", true},
        {"firstLogin/passwordReset", {"createFakePlayer"}, "(none)", true},
        {"incorrect", {}, "Error: Your username and password combination is incorrect", false},
        {" login", {}, "(none)", false},
        {"Login", {}, "(none)", false},
        {"login\n", {}, "(none)", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        events.clear();
        // Emptied for each round, so that requests[0] below is the request of this round.
        service.requests.clear();
        service.answer(LOGIN, c.answer);
        // Shown again for each, as after a change of player: a panel that let a player in takes no more.
        login->showLoginPanel();
        // Space, plus, ampersand and equals sign have a meaning of their own in form data. Sent
        // unescaped, "p&ss=1" would arrive as password "p" and a third field "ss" with the value
        // 1, and the plus could be read as a space. The checks on names() and value() below would
        // catch either.
        typeLogin(QStringLiteral("Ann Lee+1"), QStringLiteral("p&ss=1"));
        tap(loginBox(), QStringLiteral("loginButton"));
        EXPECT_TRUE(loaderShows(login->loginPanel()));
        // An assertion that ends the test, because requests[0] is read below and must exist.
        ASSERT_TRUE(service.waitForRequests(1));
        ASSERT_TRUE(waitForAnswer(login->loginPanel()));
        drain();
        EXPECT_EQ(service.requests[0].names(), (QStringList{"username", "password"}));
        EXPECT_EQ(service.requests[0].value("username"), QStringLiteral("Ann Lee+1"));
        EXPECT_EQ(service.requests[0].value("password"), QStringLiteral("p&ss=1"));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(errorMessage(), c.message);
        EXPECT_EQ(login->changePasswordForcePanel()->isShowing(), c.forcedChange);
        EXPECT_FALSE(windowsOpen->contains(login->changePasswordForcePanel())) << "shown outside the stack";
        if (login->errorPopUp()->isShowing())
            dismiss(login->errorPopUp());
        // The forced change panel is not on the window stack, so it is hidden directly. Left
        // showing, it would make the next round's forcedChange check fail.
        login->changePasswordForcePanel()->setShown(false);
        settle();
    }
}

// With the service failing, the store decides, with three outcomes. A known player with the right
// password logs in, a known player with a wrong one gets the "incorrect" message, and a name not
// in the store gets the connection message.
TEST_F(LoginRegisterTest, OfflineAPlayerOfThisDeviceLogsInAgainstTheStoredHash)
{
    addPlayer(QStringLiteral("Ann"), PasswordHash::make(QStringLiteral("secret1")));
    // Stored as typed rather than through PasswordHash::make, and the table expects "plain9" to
    // log in all the same.
    addPlayer(QStringLiteral("Old"), QStringLiteral("plain9"));
    // A player with a null password is still a known player: "x" is refused as incorrect, not
    // answered with the connection error.
    addPlayer(QStringLiteral("NoPassword"), QString());
    service.fail(LOGIN);
    // Names are compared with their case: "ann" is not the stored "Ann", so it is treated like the
    // unknown "Bob" even though the password would fit.
    const struct
    {
        const char *name;
        const char *password;
        bool logsIn;
        QString message;
    } cases[] = {
        {"Ann", "secret1", true, "(none)"},
        {"Ann", "secret2", false, "Error: Your username and password combination is incorrect"},
        {"ann", "secret1", false, "Error: Cannot connect to server. Please check your connection"},
        {"Bob", "secret1", false, "Error: Cannot connect to server. Please check your connection"},
        {"Old", "plain9", true, "(none)"},
        {"NoPassword", "x", false, "Error: Your username and password combination is incorrect"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.password);
        events.clear();
        login->showLoginPanel();
        typeLogin(QLatin1String(c.name), QLatin1String(c.password));
        tap(loginBox(), QStringLiteral("loginButton"));
        ASSERT_TRUE(waitForAnswer(login->loginPanel()));
        EXPECT_EQ(events, c.logsIn ? QStringList{"login"} : QStringList());
        EXPECT_EQ(errorMessage(), c.message);
        if (login->errorPopUp()->isShowing())
            dismiss(login->errorPopUp());
    }
}

TEST_F(LoginRegisterTest, WithoutABaseAddressTheLoginIsOfflineAtOnce)
{
    // With the default settings no request goes out at all, so unlike the test above this one
    // needs no scripted failure. The empty request list at the end proves it.
    ServiceSettings::restoreDefaults();
    addPlayer(QStringLiteral("Ann"), PasswordHash::make(QStringLiteral("secret1")));
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    EXPECT_TRUE(loaderShows(login->loginPanel())) << "the stored hash is checked off the interface thread";
    ASSERT_TRUE(waitForEvent(QStringLiteral("login")));
    EXPECT_EQ(events, QStringList{"login"});
    EXPECT_FALSE(loaderShows(login->loginPanel()));
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(LoginRegisterTest, TheShellReadsTheNameAndPasswordThatWereChecked)
{
    // Held back so that the fields can be changed while the login is still waiting for its answer.
    service.hold(LOGIN);
    service.answer(LOGIN, "login");
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    ASSERT_TRUE(service.waitForRequests(1));
    // Typed after the request has left. username() and password() must go on giving Ann's pair,
    // which the service checked, and not what the fields hold when the answer comes.
    typeLogin(QStringLiteral("Bob"), QStringLiteral("other"));
    service.release(LOGIN);
    ASSERT_TRUE(waitForEvent(QStringLiteral("login")));
    EXPECT_EQ(login->username(), QStringLiteral("Ann"));
    EXPECT_EQ(login->password(), QStringLiteral("secret1"));
}

TEST_F(LoginRegisterTest, TheGuestButtonEmptiesTheFieldsAndLetsAWaitingLoginGo)
{
    service.hold(LOGIN);
    service.answer(LOGIN, "login");
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    ASSERT_TRUE(service.waitForRequests(1));
    // Leaves something in the name field at the moment of the guest press, so that the empty name
    // afterwards is the button's doing.
    login->loginPanel()->usernameText()->setText(QStringLiteral("Half-typ"));
    tap(loginBox(), QStringLiteral("guestButton"));
    EXPECT_EQ(events, QStringList{"playAsGuest"});
    EXPECT_TRUE(login->username().isEmpty());
    EXPECT_TRUE(login->password().isEmpty());
    EXPECT_FALSE(loaderShows(login->loginPanel()));
    // The answer "login" now arrives for a request nobody waits for. Were it still listened to, a
    // second event would follow playAsGuest.
    service.release(LOGIN);
    drain();
    EXPECT_EQ(events, QStringList{"playAsGuest"}) << "the login let go logs nobody in";
}

TEST_F(LoginRegisterTest, TheGuestButtonLetsAnOfflineCheckStillRunningGo)
{
    ServiceSettings::restoreDefaults();
    addPlayer(QStringLiteral("Ann"), PasswordHash::make(QStringLiteral("secret1")));
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    EXPECT_TRUE(loaderShows(login->loginPanel()));
    // Pressed with no wait after the login press, while the loader still shows that the check has
    // not reported back.
    tap(loginBox(), QStringLiteral("guestButton"));
    drain();
    EXPECT_EQ(events, QStringList{"playAsGuest"}) << "the check let go logs nobody in";
    EXPECT_FALSE(loaderShows(login->loginPanel()));

    // Nothing more from the panel that let the guest in, until it is shown again (by the guest's
    // login button); then the login button works at once.
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    EXPECT_FALSE(loaderShows(login->loginPanel()));
    drain();
    EXPECT_EQ(events, QStringList{"playAsGuest"});
    login->showLoginPanel();
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    ASSERT_TRUE(waitForEvent(QStringLiteral("login")));
}

TEST_F(LoginRegisterTest, TheAutomaticLoginChoiceIsWrittenAtEachClick)
{
    // Set before the panel is made, since the check box takes its state from the store at that
    // moment.
    store->setLogMeInAutomatically(true);
    auto *fresh = AdvancedClip::create<LoginPanel>(store);
    CheckBox *checkBox = fresh->logMeInAutomaticallyCheckbox();
    EXPECT_TRUE(checkBox->selected);
    // Frame 2 is the selected look, so the drawing is checked as well as the flag.
    EXPECT_EQ(checkBox->checkbox()->currentFrame(), 2);
    EXPECT_EQ(checkBox->optionText()->text(), QStringLiteral("LOG ME IN AUTOMATICALLY"));
    // This panel was made by the test for reading alone, so the test deletes it.
    delete fresh;

    // The fixture's panel is older than the change to the store, so its box is clear while the
    // store says true. The first click selects it and the store stays true; the second clears it
    // and the store turns false.
    CheckBox *shown = login->loginPanel()->logMeInAutomaticallyCheckbox();
    EXPECT_FALSE(shown->selected) << "read from the store when the panel was made";
    tap(loginBox(), QStringLiteral("logMeInAutomaticallyCheckbox"));
    EXPECT_TRUE(shown->selected);
    EXPECT_TRUE(store->logMeInAutomatically());
    tap(loginBox(), QStringLiteral("logMeInAutomaticallyCheckbox"));
    EXPECT_FALSE(store->logMeInAutomatically());
    // One click sound for each of the two presses.
    EXPECT_EQ(SoundPlayer::instance().played().count(SimplePanel::BUTTON_CLICK_SOUND), 2);
}

TEST_F(LoginRegisterTest, EnterLogsInOnlyWithTheLoginPanelInFrontAndNoPlayerCurrent)
{
    service.answer(LOGIN, "login");
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    EXPECT_TRUE(login->loginPanel()->usernameText()->hasInputFocus());
    // Goes to the line edit inside the field, as a press followed by a release. The login must
    // come from one of the two, not from both.
    QTest::keyClick(login->loginPanel()->usernameText()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitForEvent(QStringLiteral("login")));
    EXPECT_EQ(service.requests.size(), 1) << "the key's release in the field sends nothing more";

    // Not again once a player was let in, until the panel is shown again; then, with neither field
    // focused, Enter on the stage.
    events.clear();
    QTest::keyClick(login->loginPanel()->passwordText()->lineEdit(), Qt::Key_Return);
    drain();
    EXPECT_TRUE(events.isEmpty());
    login->showLoginPanel();
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    login->loginPanel()->usernameText()->clearFocus();
    // Only a release is sent, as the stage acts on that. Key_Enter is the keypad key and
    // Key_Return the main one; both are used in this test.
    QTest::keyRelease(&stage, Qt::Key_Enter);
    ASSERT_TRUE(waitForEvent(QStringLiteral("login")));
    // Requests are not cleared between the steps: one from the field, one from the stage. The
    // count must still be 2 at the end.
    EXPECT_EQ(service.requests.size(), 2);

    // Not while a dialog stands over the login panel, nor with a player current.
    events.clear();
    login->showLoginPanel();
    typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
    login->showRegisterPanel();
    settle();
    // Without a focused field the key is left to the stage, where the open dialog has to hold the
    // login back.
    login->registerPanel()->field(QStringLiteral("usernameRegisterText"))->clearFocus();
    QTest::keyRelease(&stage, Qt::Key_Return);
    // Hidden and taken off the stack, so that the login panel is in front again and the current
    // player set below is the only thing left to stop the next keys.
    login->registerPanel()->setShown(false);
    windowsOpen->remove(login->registerPanel());
    settle();
    store->setCurrentPlayer(std::make_shared<PlayerRecord>());
    QTest::keyClick(login->loginPanel()->passwordText()->lineEdit(), Qt::Key_Return);
    QTest::keyRelease(&stage, Qt::Key_Return);
    drain();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(service.requests.size(), 2);
}

TEST_F(LoginRegisterTest, TheDialogsStackOverTheLoginPanelAndGiveTheFocusBack)
{
    // Each row opens a dialog by its button on the login box and closes it by a button of its own.
    // A dotted name is a path to a child inside a child.
    const struct
    {
        QString button;
        Panel *dialog;
        QString close;
    } cases[] = {
        {QStringLiteral("forgotPasswordButton"), login->forgotPasswordPanel(), QStringLiteral("cancelButton")},
        {QStringLiteral("registerButton"), login->registerPanel(), QStringLiteral("bottomBar.cancelButton")},
        {QStringLiteral("helpButton"), login->loginHelpPanel(), QStringLiteral("okButton")},
    };
    const QGraphicsObject *logo = login->loginPanel()->child(QStringLiteral("panel.QuorbelLogo"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        ASSERT_TRUE(logo->isVisible()) << "under the login box of a window this tall";
        tap(loginBox(), c.button);
        EXPECT_TRUE(c.dialog->isShowing());
        EXPECT_EQ(windowsOpen->top(), c.dialog);
        // The fields leave the tab order while a dialog is open, so the Tab key cannot lead to
        // them underneath it.
        EXPECT_FALSE(login->loginPanel()->usernameText()->isTabEnabled());
        EXPECT_FALSE(login->loginPanel()->passwordText()->isTabEnabled());
        EXPECT_FALSE(login->loginPanel()->usernameText()->hasInputFocus());
        // A new size while the dialog is open has the panel laid out again, which must not bring
        // the logo back.
        login->setSize(1280, 800);
        EXPECT_FALSE(logo->isVisible()) << "no part of it shows through or around the dialog, whatever the size";

        tap(boxOf(c.dialog), c.close);
        EXPECT_FALSE(c.dialog->isVisible());
        EXPECT_TRUE(windowsOpen->isEmpty());
        EXPECT_TRUE(login->loginPanel()->usernameText()->isTabEnabled());
        EXPECT_TRUE(login->loginPanel()->usernameText()->hasInputFocus());
        EXPECT_TRUE(logo->isVisible());
        // Back to a size where the logo is expected to show, for the assertion that opens the next
        // round.
        login->setSize(1024, 600);
    }
}

// While a message shows over the login screens, what the player presses or types
// anywhere in the window reaches nothing under it; after its OK the focus is
// where it was, or, when the message's form closed under it, where the login
// screens put it then.
class LoginMessagesTest : public LoginRegisterFixture
{
protected:
    // What a press or a key could change under a message.
    QStringList state() const
    {
        // A flat list of strings, so two snapshots compare with one equality check. The scene
        // lists its items in stacking order, so a field that changed place in the stack would show
        // up too.
        QStringList state;
        for (QGraphicsItem *item : stage.scene()->items()) {
            if (auto *field = qobject_cast<InputText *>(item->toGraphicsObject()))
                state << field->objectName() + QLatin1Char('=') + field->text();
        }
        for (Panel *panel : dialogs())
            state << QString::fromLatin1(panel->metaObject()->className()) + (panel->isShowing() ? " shows" : " hidden");
        // Sounds and opened links are included because a press can leave the fields and dialogs as
        // they were and still have done something.
        state << events.join(QLatin1Char(',')) << QString::number(service.requests.size())
              << QString::number(windowsOpen->length()) << SoundPlayer::instance().played().join(QLatin1Char(','))
              << QString::number(links.opened.size());
        return state;
    }
    QList<Panel *> dialogs() const
    {
        // Both state() and closeEverything() go through this list; a dialog left out would be
        // neither watched nor closed between cases. The message boxes are not in it.
        return {login->forgotPasswordPanel(), login->registerPanel(), login->changePasswordForcePanel(),
                login->termsAndConditionsPanel(), login->loginHelpPanel()};
    }

    // A point of each field and button under the message that is not on the message's own button.
    QList<QPointF> placesUnder(const OkPopUpPanel *popUp) const
    {
        const QGraphicsObject *ok = boxOf(const_cast<OkPopUpPanel *>(popUp))->child(QStringLiteral("bottomBar.okButton"));
        // The topmost item at a point may be the button or something drawn inside it. An item is
        // not its own ancestor, hence the two tests.
        const auto onOk = [this, ok](QPointF at) {
            const QGraphicsItem *top = stage.scene()->itemAt(at, QTransform());
            return top && (top == ok || ok->isAncestorOf(top));
        };
        QList<QPointF> places;
        for (QGraphicsItem *item : stage.scene()->items()) {
            QGraphicsObject *object = item->toGraphicsObject();
            // Skips plain items, hidden ones, the message's own parts, and whatever is neither a
            // text field nor a button.
            if (!object || !object->isVisible() || popUp->isAncestorOf(object)
                || (!qobject_cast<InputText *>(object) && !qobject_cast<ButtonClip *>(object)))
                continue;
            // Cut to the stage, since a point outside it cannot be pressed. What lies wholly
            // outside is passed over.
            const QRectF area = object->mapRectToScene(object->boundingRect()) & stage.sceneRect();
            if (area.isEmpty())
                continue;
            // Takes the first of three points that is clear of the OK button: for an area of 40 by
            // 20 at (100, 50) these are (120, 60), (103, 53) and (137, 67). Pressing OK would
            // close the message and spoil the comparison. An item with all three under the button
            // adds no place.
            for (QPointF at : {area.center(), area.topLeft() + QPointF(3, 3), area.bottomRight() - QPointF(3, 3)}) {
                if (!onOk(at)) {
                    places << at;
                    break;
                }
            }
        }
        return places;
    }

    // The forms a message comes from, each filled in and sent as a player does.
    enum class Form { Login, ForgottenPassword, Registration, ForcedChange };
    // Form and answer are enough for most rows; the rest have defaults. {Form::Login, "incorrect"}
    // is a login with "secret1" that the service answers and refuses.
    struct Sending
    {
        Form form;
        QByteArray answer;
        bool fails = false;
        // The password typed at the login, or the forced change's new password and its confirmation.
        QString password = QStringLiteral("secret1");
        QString confirmation = QStringLiteral("secret1");
    };

    void typeIn(InputText *field, const QString &text)
    {
        // Focus first, then text, so the field typed into last is the one holding the focus when
        // the form is sent.
        field->takeFocus();
        field->setText(text);
    }
    void answer(const QString &script, const Sending &sending)
    {
        service.answer(script, sending.answer);
        // Set on each sending, false included, so that a failure asked for earlier does not linger
        // on the same script.
        service.fail(script, sending.fails);
    }
    // The focus is left where the player typed last: the login password, the forgotten
    // password's name, the registration's e-mail address, the forced change's confirmation.
    void send(const Sending &sending)
    {
        switch (sending.form) {
        case Form::Login:
            // The answer is scripted before the button is pressed, here and in the other forms,
            // because the press may send the request at once.
            answer(LOGIN, sending);
            typeLogin(QStringLiteral("Ann"), sending.password);
            // typeLogin() leaves the focus on the name, so it is moved to the password, where the
            // table expects it after a refused login.
            login->loginPanel()->passwordText()->takeFocus();
            tap(loginBox(), QStringLiteral("loginButton"));
            break;
        case Form::ForgottenPassword:
            tap(loginBox(), QStringLiteral("forgotPasswordButton"));
            typeIn(login->forgotPasswordPanel()->usernameText(), QStringLiteral("Zoe"));
            answer(ForgotPasswordPanel::SCRIPT, sending);
            tap(boxOf(login->forgotPasswordPanel()), QStringLiteral("sendButton"));
            break;
        case Form::Registration:
            tap(loginBox(), QStringLiteral("registerButton"));
            fillInRegisterForm();
            login->registerPanel()->field(QStringLiteral("emailText"))->takeFocus();
            answer(RegisterPanel::CHECK_SCRIPT, sending);
            tap(boxOf(login->registerPanel()), QStringLiteral("bottomBar.continueButton"));
            break;
        case Form::ForcedChange: {
            // After a login whose password the service had reset.
            send({Form::Login, "login/passwordReset"});
            // The forced change form opens with this answer, so filling it in has to wait for the
            // event.
            EXPECT_TRUE(waitForEvent(QStringLiteral("createFakePlayer")));
            store->setCurrentPlayer(std::make_shared<PlayerRecord>(QStringLiteral("Ann")));
            ChangePasswordForcePanel *form = login->changePasswordForcePanel();
            answer(ChangePasswordForcePanel::SCRIPT, sending);
            // Set without taking the focus, which goes to the confirmation on the next line.
            form->newPasswordText()->setText(sending.password);
            typeIn(form->confirmNewPasswordText(), sending.confirmation);
            tap(boxOf(form), QStringLiteral("changeButton"));
            break;
        }
        }
    }
    void closeEverything()
    {
        for (Panel *panel : dialogs())
            panel->setShown(false);
        // Hiding the dialogs is not relied on to empty the stack, and a leftover entry would keep
        // the login panel from being in front.
        while (!windowsOpen->isEmpty())
            windowsOpen->pop();
        store->setCurrentPlayer(nullptr);
        // Shown again, as after a change of player: a panel that let a player in takes no more presses.
        login->showLoginPanel();
        settle();
        // Runs before the service and the events are cleared, so that anything still under way
        // ends here and not in the next case.
        drain();
        service.reset();
        events.clear();
    }

    LinkCatcher links;
};

TEST_F(LoginMessagesTest, EveryMessageTakesEveryPressAndKeyTillItsOk)
{
    LoginPanel *panel = login->loginPanel();
    ForgotPasswordPanel *forgot = login->forgotPasswordPanel();
    InputText *email = login->registerPanel()->field(QStringLiteral("emailText"));
    InputText *loginPassword = panel->passwordText();
    InputText *changed = login->changePasswordForcePanel()->confirmNewPasswordText();
    OkPopUpPanel *error = login->errorPopUp();
    OkPopUpPanel *changeMessage = login->changePasswordPopUp();
    // The last column follows one rule. If the form stays open, the focus returns to the field
    // typed in last. If it has closed, the focus goes to the login panel: to the name after a
    // forgotten password or registration, to the password after a forced change.
    const struct
    {
        const char *name;
        Sending sending;
        OkPopUpPanel *popUp;
        InputText *focusAfter;
    } cases[] = {
        {"login with an empty field", {Form::Login, "", false, QString()}, error, loginPassword},
        {"login refused", {Form::Login, "incorrect"}, error, loginPassword},
        {"login with no service", {Form::Login, "", true}, error, loginPassword},
        {"forgotten password: no such user", {Form::ForgottenPassword, "incorrect"}, error, forgot->usernameText()},
        {"forgotten password: no service", {Form::ForgottenPassword, "", true}, error, forgot->usernameText()},
        {"forgotten password: mailed, the form closed under the message", {Form::ForgottenPassword, "resetPassword"},
         error, panel->usernameText()},
        {"registration: name taken", {Form::Registration, "usernameExists"}, error, email},
        {"registration: no service", {Form::Registration, "", true}, error, email},
        {"registration complete, the form closed", {Form::Registration, "fine"}, login->registrationCompletePopUp(),
         panel->usernameText()},
        {"forced change: a field empty", {Form::ForcedChange, "updated", false, "newPass7", ""}, changeMessage, changed},
        {"forced change: too short", {Form::ForcedChange, "updated", false, "new7", "new7"}, changeMessage, changed},
        {"forced change: the two differ", {Form::ForcedChange, "updated", false, "newPass7", "newPass8"}, changeMessage,
         changed},
        {"forced change: no service", {Form::ForcedChange, "", true, "newPass7", "newPass7"}, changeMessage, changed},
        {"forced change done, the form closed", {Form::ForcedChange, "updated", false, "newPass7", "newPass7"},
         changeMessage, loginPassword},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        send(c.sending);
        ASSERT_TRUE(waitForMessage(c.popUp));
        // Lets everything still under way finish before the snapshot, so that a late change is not
        // taken for the effect of a press.
        drain();
        const QStringList before = state();
        const QList<QPointF> places = placesUnder(c.popUp);
        // Guards the loop below, which would pass without testing anything if no places were
        // found.
        EXPECT_GE(places.size(), 8) << "the login panel's fields and buttons at the least";
        for (QPointF at : places) {
            // Three tries at each place: the press itself, Tab to move the focus to some field,
            // and letters that would show up in the snapshot if a field under the message had the
            // focus.
            input.tap(at);
            QTest::keyClick(&stage, Qt::Key_Tab);
            QTest::keyClicks(&stage, QStringLiteral("xy"));
        }
        settle();
        drain();
        EXPECT_EQ(state(), before);
        // state() does not cover the message itself, so that it is still up is checked separately.
        EXPECT_TRUE(c.popUp->isShowing());
        dismiss(c.popUp);
        EXPECT_TRUE(c.focusAfter->hasInputFocus()) << c.focusAfter->objectName().toStdString();
        closeEverything();
    }
}

} // namespace
