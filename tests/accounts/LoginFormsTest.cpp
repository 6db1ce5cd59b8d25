/*
 * Drives the account forms the way a player would, by taps and typed text, and compares what the
 * service received with what the forms then show. A test sets the service's answer, failure or
 * hold for a script, presses a button, waits for the message or event and then checks windows,
 * fields and requests. Several tests walk a table of cases over one and the same form, so a round
 * sets the service or the fields afresh and closes its message before the next. The second half
 * adds a fixture that starts with the registration form open.
 */
#include "accounts/ChangePasswordForcePanel.h"
#include "accounts/ForgotPasswordPanel.h"
#include "accounts/RegisterPanel.h"
#include "accounts/RegisterPanelContentDisplay.h"
#include "accounts/ServiceSettings.h"
#include "accounts/TermsAndConditionsPanel.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/utils/SoundPlayer.h"
#include "support/LoginRegisterFixture.h"

#include <QDate>
#include <QLineEdit>

namespace {

using LoginFormsTest = LoginRegisterFixture;

// Whatever the outcome, a round ends with the form closed, which lets the next begin again from
// the login box. Success closes it by itself; after the other answers Cancel does.
TEST_F(LoginFormsTest, TheForgottenPasswordFormAsksForAMailAndSaysWhatCameOfIt)
{
    ForgotPasswordPanel *form = login->forgotPasswordPanel();
    // An answer the form does not know, such as reset, brings no message and leaves the form open.
    const struct
    {
        QByteArray answer;
        bool fails;
        QString message;
        bool staysOpen;
    } cases[] = {
        {"resetPassword", false, "Success: Your new password has been emailed to you", false},
        {"incorrect", false, "Error: This username does not exist. Please try again", true},
        {"reset", false, "(none)", true},
        {"", true, "Error: Cannot connect to server. Please check your connection", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        service.requests.clear();
        service.answer(ForgotPasswordPanel::SCRIPT, c.answer);
        service.fail(ForgotPasswordPanel::SCRIPT, c.fails);
        tap(loginBox(), QStringLiteral("forgotPasswordButton"));
        EXPECT_TRUE(form->usernameText()->hasInputFocus());
        form->usernameText()->setText(QStringLiteral("Zoë"));
        tap(boxOf(form), QStringLiteral("sendButton"));
        ASSERT_TRUE(waitForAnswer(form));
        drain();
        // value(0) gives a default request when the list is empty, so a missing request fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(service.requests.value(0).value("username"), QStringLiteral("Zoë"));
        EXPECT_EQ(errorMessage(), c.message);
        EXPECT_EQ(form->isShowing(), c.staysOpen);
        EXPECT_EQ(windowsOpen->contains(form), c.staysOpen);
        if (login->errorPopUp()->isShowing())
            dismiss(login->errorPopUp());
        if (form->isShowing())
            tap(boxOf(form), QStringLiteral("cancelButton"));
        EXPECT_EQ(form->usernameText()->text(), QStringLiteral("Zoë")) << "kept between showings";
    }
}

TEST_F(LoginFormsTest, TheForcedChangeChecksItsRulesBeforeSendingAnything)
{
    ChangePasswordForcePanel *form = login->changePasswordForcePanel();
    form->setShown(true);
    settle();
    // The rows follow the order of the rules: empty fields, then length, then equality. abc12 has
    // five characters and matches its confirmation, so length alone stops it; abc123 against
    // abc124 is long enough and fails on equality.
    const struct
    {
        const char *password;
        const char *confirmation;
        QString message;
    } cases[] = {
        {"", "", "Error: You must fill in all fields"},
        {"abc123", "", "Error: You must fill in all fields"},
        {"abc12", "abc12", "Error: Your new password must be 6-20 characters, mixture of letters and numbers"},
        {"abc123", "abc124", "Error: Your passwords do not match"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.password);
        form->newPasswordText()->setText(QLatin1String(c.password));
        form->confirmNewPasswordText()->setText(QLatin1String(c.confirmation));
        tap(boxOf(form), QStringLiteral("changeButton"));
        EXPECT_EQ(message(login->changePasswordPopUp()), c.message);
        dismiss(login->changePasswordPopUp());
    }
    drain();
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(LoginFormsTest, AResetPasswordIsReplacedBeforeTheGameListOpens)
{
    // Differs from the typed mailed1, so the request further down shows which of the two was sent
    // as the old password.
    ServiceSettings::setResetStatePassword(QStringLiteral("qwertyui"));
    service.answer(LoginPanel::LOGIN_SCRIPT, "login/passwordReset");
    ChangePasswordForcePanel *form = login->changePasswordForcePanel();
    typeLogin(QStringLiteral("Ann"), QStringLiteral("mailed1"));
    tap(loginBox(), QStringLiteral("loginButton"));
    // The passwordReset part of the answer lets the player in but puts the forced form in front of
    // the game list.
    ASSERT_TRUE(waitForEvent(QStringLiteral("createFakePlayer")));
    settle();
    EXPECT_TRUE(form->isShowing());
    EXPECT_TRUE(form->newPasswordText()->hasInputFocus());
    EXPECT_TRUE(boxOf(form)->childAs<AdvancedClip>(QStringLiteral("cancelButton")) == nullptr) << "no way out";
    store->setCurrentPlayer(std::make_shared<PlayerRecord>(QStringLiteral("Ann")));

    service.fail(ChangePasswordForcePanel::SCRIPT);
    form->newPasswordText()->setText(QStringLiteral("newPass7"));
    form->confirmNewPasswordText()->setText(QStringLiteral("newPass7"));
    tap(boxOf(form), QStringLiteral("changeButton"));
    ASSERT_TRUE(waitForMessage(login->changePasswordPopUp()));
    EXPECT_EQ(message(login->changePasswordPopUp()),
              QStringLiteral("Error: Cannot connect to server. Please check your connection"));
    dismiss(login->changePasswordPopUp());
    EXPECT_TRUE(form->isShowing()) << "a failed change leaves it open";
    EXPECT_FALSE(form->passwordChanged());
    EXPECT_FALSE(events.contains(QStringLiteral("startGame")));

    // Failing is switched off and the requests cleared before the retry, so the one request
    // counted below is the successful one. The fields are not typed again: they kept their texts
    // through the failure.
    service.fail(ChangePasswordForcePanel::SCRIPT, false);
    service.answer(ChangePasswordForcePanel::SCRIPT, "updated");
    service.requests.clear();
    tap(boxOf(form), QStringLiteral("changeButton"));
    ASSERT_TRUE(waitForMessage(login->changePasswordPopUp()));
    settle();
    ASSERT_EQ(service.requests.size(), 1);
    const FakeWebService::Request &change = service.requests[0];
    EXPECT_EQ(change.names(), (QStringList{"username", "oldPassword", "newPassword"}));
    EXPECT_EQ(change.value("username"), QStringLiteral("Ann"));
    EXPECT_EQ(change.value("oldPassword"), QStringLiteral("qwertyui")) << "the reset-state password, not the typed one";
    EXPECT_EQ(change.value("newPassword"), QStringLiteral("newPass7"));
    EXPECT_TRUE(form->passwordChanged());
    EXPECT_FALSE(form->isShowing());
    EXPECT_EQ(message(login->changePasswordPopUp()), QStringLiteral("Success: Your password has been changed"));
    EXPECT_FALSE(events.contains(QStringLiteral("startGame"))) << "the list waits for the OK";
    // The order matters: startGame is absent before the OK and present once after it, so the
    // player reads the outcome before the game list appears.
    dismiss(login->changePasswordPopUp());
    EXPECT_EQ(events.count(QStringLiteral("startGame")), 1);
}

TEST_F(LoginFormsTest, OnlyTheAnswerUpdatedEndsTheForcedChange)
{
    ChangePasswordForcePanel *form = login->changePasswordForcePanel();
    // The answer must be exactly updated: a capital letter or a trailing line break is refused,
    // and so is a page of HTML, as a network's sign-in page would give in place of the service. An
    // empty answer is a refusal as well, while a failed connection gets its own message.
    const struct
    {
        QByteArray answer;
        bool fails;
        QString message;
    } cases[] = {
        {"incorrect", false, "Error: The server did not change your password. Please try again"},
        {"", false, "Error: The server did not change your password. Please try again"},
        {"<html><body>Sign in to this network</body></html>", false,
         "Error: The server did not change your password. Please try again"},
        {"Updated", false, "Error: The server did not change your password. Please try again"},
        {"updated\n", false, "Error: The server did not change your password. Please try again"},
        {"", true, "Error: Cannot connect to server. Please check your connection"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        service.answer(ChangePasswordForcePanel::SCRIPT, c.answer);
        service.fail(ChangePasswordForcePanel::SCRIPT, c.fails);
        form->setShown(true);
        settle();
        form->newPasswordText()->setText(QStringLiteral("newPass7"));
        form->confirmNewPasswordText()->setText(QStringLiteral("newPass7"));
        tap(boxOf(form), QStringLiteral("changeButton"));
        ASSERT_TRUE(waitForMessage(login->changePasswordPopUp()));
        EXPECT_EQ(message(login->changePasswordPopUp()), c.message);
        EXPECT_TRUE(form->isShowing()) << "the player stays to try again";
        EXPECT_FALSE(form->passwordChanged());
        dismiss(login->changePasswordPopUp());
        EXPECT_FALSE(events.contains(QStringLiteral("startGame"))) << "no game with a password the player does not know";
        EXPECT_EQ(form->newPasswordText()->text(), QStringLiteral("newPass7")) << "the fields keep their texts";
    }
}

TEST_F(LoginFormsTest, ARequestButtonDoesNothingWhileItsRequestRuns)
{
    // Each row is one form with one request. A row with a popUp ends in a message; the login row
    // has none and ends in an event, so its popUp is null and its event is set.
    const struct
    {
        const char *name;
        // Opens and fills in the form; gives its box and its request button.
        std::function<std::pair<AdvancedClip *, QString>()> open;
        QString script;
        QByteArray answer;
        QString event;
        OkPopUpPanel *popUp;
        QString message;
    } cases[] = {
        {"the login",
         [this] {
             typeLogin(QStringLiteral("Ann"), QStringLiteral("secret1"));
             return std::pair(loginBox(), QStringLiteral("loginButton"));
         },
         LoginPanel::LOGIN_SCRIPT, "login", "login", nullptr, "(none)"},
        {"the forgotten password",
         [this] {
             tap(loginBox(), QStringLiteral("forgotPasswordButton"));
             login->forgotPasswordPanel()->usernameText()->setText(QStringLiteral("Ann"));
             return std::pair(boxOf(login->forgotPasswordPanel()), QStringLiteral("sendButton"));
         },
         ForgotPasswordPanel::SCRIPT, "resetPassword", "", login->errorPopUp(),
         "Success: Your new password has been emailed to you"},
        {"the forced change",
         [this] {
             ChangePasswordForcePanel *form = login->changePasswordForcePanel();
             form->setShown(true);
             settle();
             form->newPasswordText()->setText(QStringLiteral("newPass7"));
             form->confirmNewPasswordText()->setText(QStringLiteral("newPass7"));
             return std::pair(boxOf(form), QStringLiteral("changeButton"));
         },
         ChangePasswordForcePanel::SCRIPT, "updated", "", login->changePasswordPopUp(),
         "Success: Your password has been changed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one service, one event list and one login box, so the first two are
        // cleared and the login panel is shown before a row begins.
        service.reset();
        events.clear();
        // Shown again after the login case let a player in.
        login->showLoginPanel();
        settle();
        // Holding comes before opening and pressing, so the request is still running when the
        // button is pressed again.
        service.hold(c.script);
        service.answer(c.script, c.answer);
        // The form is opened here and not when the table is built, so that this happens after the
        // reset and the hold.
        const auto [box, button] = c.open();
        tap(box, button);
        ASSERT_TRUE(service.waitForRequests(1));
        // Counted after the first tap, so its click is included and the next two taps may add
        // none.
        const qsizetype clicks = SoundPlayer::instance().played().count(SimplePanel::BUTTON_CLICK_SOUND);
        tap(box, button);
        tap(box, button);
        // Return in the password field is a second way to send the login, and it has to be blocked
        // as well.
        if (c.script == LoginPanel::LOGIN_SCRIPT)
            QTest::keyClick(login->loginPanel()->passwordText()->lineEdit(), Qt::Key_Return);
        drain();
        EXPECT_EQ(service.requests.size(), 1) << "the second press sent nothing";
        EXPECT_EQ(SoundPlayer::instance().played().count(SimplePanel::BUTTON_CLICK_SOUND), clicks) << "nor clicked";
        service.release(c.script);
        if (c.popUp) {
            ASSERT_TRUE(waitForMessage(c.popUp));
            EXPECT_EQ(message(c.popUp), c.message) << "the first request's answer is heard";
            dismiss(c.popUp);
        } else {
            ASSERT_TRUE(waitForEvent(c.event));
            // The whole list is compared, so a second login or a different event would fail too.
            EXPECT_EQ(events, QStringList{c.event}) << "once";
        }
    }
}

TEST_F(LoginFormsTest, PasswordFieldsAreMaskedAndTakeOnlyLettersAndDigits)
{
    ChangePasswordForcePanel *form = login->changePasswordForcePanel();
    form->setShown(true);
    settle();
    InputText *field = form->newPasswordText();
    EXPECT_TRUE(field->isMasked());
    EXPECT_TRUE(login->loginPanel()->passwordText()->isMasked());
    EXPECT_FALSE(login->loginPanel()->usernameText()->isMasked());
    field->takeFocus();
    // The underscore, space and hyphen are dropped and the rest is kept in order: ab_1 -9Z leaves
    // ab19Z.
    QTest::keyClicks(field->lineEdit(), QStringLiteral("ab_1 -9Z"));
    EXPECT_EQ(field->text(), QStringLiteral("ab19Z"));
    // insert puts the text in without key events, as a paste would, so a filter on keys alone
    // would let the letter through.
    field->lineEdit()->insert(QStringLiteral("é"));
    EXPECT_EQ(field->text(), QStringLiteral("ab19Z")) << "pasted text is held to the same characters";
}

// Starts each test with the registration form open. The helpers read a hint as its text plus its
// look, so one comparison covers both what it says and how it is shown.
class RegisterPanelTest : public LoginRegisterFixture
{
protected:
    RegisterPanelTest()
    {
        login->showRegisterPanel();
        settle();
        form = login->registerPanel();
    }

    void type(const char *field, const QString &text) { form->field(QLatin1String(field))->setText(text); }
    AdvancedClip *content() const { return form->content(); }
    void pressContinue() { tap(boxOf(form), QStringLiteral("bottomBar.continueButton")); }

    // A hint's text, and whether it shows failing (red, full) or passing (white, dim).
    QString hint(const char *name) const
    {
        const TextField *text = form->hint(QLatin1String(name));
        const bool red = text->color() == RegisterPanel::FAILING && text->opacity() == 1;
        const bool white = text->color() == QColor(Qt::white) && text->opacity() == 0.5;
        // Red at half opacity or white at full opacity fits neither state and gives (?), which
        // makes the comparison fail with the odd state in view.
        return text->text() + (red ? " (red)" : white ? " (white)" : " (?)");
    }
    QString termsLabel() const
    {
        const TextField *text = form->checkBox(QStringLiteral("termsAndConditionsCheckbox"))->optionText();
        const bool red = text->color() == RegisterPanel::FAILING && text->opacity() == 1;
        return text->text() + (red ? " (red)" : text->opacity() == 0.5 ? " (white)" : " (?)");
    }

    RegisterPanel *form = nullptr;
};

TEST_F(RegisterPanelTest, AnEmptyFormTurnsEveryHintRedAndSendsNothing)
{
    EXPECT_TRUE(form->field(QStringLiteral("usernameRegisterText"))->hasInputFocus());
    EXPECT_TRUE(form->checkBox(QStringLiteral("receiveGameUpdatesCheckbox"))->selected);
    EXPECT_TRUE(form->checkBox(QStringLiteral("receiveNewsletterCheckbox"))->selected);
    EXPECT_FALSE(form->checkBox(QStringLiteral("termsAndConditionsCheckbox"))->selected);
    EXPECT_EQ(hint("emailErrorText"), QStringLiteral("Please enter a valid email address (white)"));

    pressContinue();
    EXPECT_EQ(hint("usernameErrorText"), RegisterPanelContentDisplay::USERNAME_HINT + " (red)");
    EXPECT_EQ(hint("passwordErrorText"), RegisterPanelContentDisplay::PASSWORD_HINT + " (red)");
    // Both password fields are empty and so equal, yet the confirmation fails: equality alone does
    // not satisfy it.
    EXPECT_EQ(hint("confirmPasswordErrorText"), QStringLiteral("Your passwords do not match (red)"));
    EXPECT_EQ(hint("emailErrorText"), QStringLiteral("This is not a valid email address (red)"));
    EXPECT_EQ(hint("dateOfBirthErrorText"), QStringLiteral("This is not a valid date (red)"));
    EXPECT_EQ(termsLabel(), QStringLiteral("You must accept the terms & conditions (red)"));

    type("emailText", QStringLiteral("ann@example.com"));
    type("dayText", QStringLiteral("07"));
    type("monthText", QStringLiteral("03"));
    // Taken from today's date, so the case holds in any year. 7 March five years back is a valid
    // date at an age of four or five, which moves the hint from the date rule to the age rule.
    type("yearText", QString::number(QDate::currentDate().year() - 5));
    pressContinue();
    // The form is checked afresh on each press: the email hint goes back to white, while the
    // untouched username stays red.
    EXPECT_EQ(hint("emailErrorText"), QStringLiteral("Please enter a valid email address (white)"));
    EXPECT_EQ(hint("dateOfBirthErrorText"), QStringLiteral("You must be over 13 years old to register (red)"));
    EXPECT_EQ(hint("usernameErrorText"), RegisterPanelContentDisplay::USERNAME_HINT + " (red)");
    drain();
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(RegisterPanelTest, AFreeNameIsRegisteredWithWhatWasChecked)
{
    service.answer(RegisterPanel::CHECK_SCRIPT, "fine");
    // Holding the name check gives the test time to change the form while the request runs.
    service.hold(RegisterPanel::CHECK_SCRIPT);
    fillInRegisterForm();
    // A tap unticks the box, which was ticked when the form opened; it shows up below as f,
    // against the t of the box left alone.
    tap(content(), QStringLiteral("receiveNewsletterCheckbox"));
    pressContinue();
    EXPECT_EQ(termsLabel(), QStringLiteral("I ACCEPT THE TERMS & CONDITIONS (white)"));
    EXPECT_EQ(hint("confirmPasswordErrorText"), QStringLiteral("Retype password (white)"));
    ASSERT_TRUE(service.waitForRequests(1));
    // The name check carries the username and nothing else; the password goes out with the second
    // request.
    EXPECT_EQ(service.requests[0].rawQuery, "username=Ann_Lee");
    EXPECT_TRUE(boxOf(form)->childAs<AdvancedClip>(QStringLiteral("bottomBar.waitingForServerLoader"))->isVisible());
    // An invalid address typed now must neither stop the registration nor be sent, because the
    // values checked at the press are the ones used.
    type("emailText", QStringLiteral("not an address"));
    service.release(RegisterPanel::CHECK_SCRIPT);
    ASSERT_TRUE(waitForMessage(login->registrationCompletePopUp()));
    settle();

    ASSERT_EQ(service.scripts(), (QStringList{RegisterPanel::CHECK_SCRIPT, RegisterPanel::ADD_SCRIPT}));
    const FakeWebService::Request &add = service.requests[1];
    EXPECT_EQ(add.names(), (QStringList{"username", "password", "emailAddress", "dateOfBirth", "receiveGameUpdates",
                                        "receiveMonthlyNewsletter"}));
    EXPECT_EQ(add.value("username"), QStringLiteral("Ann_Lee"));
    EXPECT_EQ(add.value("password"), QStringLiteral("secret1"));
    EXPECT_EQ(add.value("emailAddress"), QStringLiteral("ann+cards@example.com")) << "as checked, not as changed since";
    EXPECT_EQ(add.value("dateOfBirth"), QStringLiteral("19840307000000"));
    EXPECT_EQ(add.value("receiveGameUpdates"), QStringLiteral("t"));
    EXPECT_EQ(add.value("receiveMonthlyNewsletter"), QStringLiteral("f"));
    EXPECT_FALSE(form->isShowing());
    EXPECT_TRUE(windowsOpen->isEmpty());
    EXPECT_EQ(message(login->registrationCompletePopUp()), QStringLiteral("SUCCESS: You are now registered with Quorbel."));
    dismiss(login->registrationCompletePopUp());
    EXPECT_TRUE(login->loginPanel()->usernameText()->hasInputFocus());
}

TEST_F(RegisterPanelTest, ATakenNameOrNoServiceLeavesTheFormAsItWas)
{
    // Filled in once for three presses. None of the three outcomes may clear or close the form, or
    // the next press would have nothing valid to send.
    fillInRegisterForm();
    service.answer(RegisterPanel::CHECK_SCRIPT, "usernameExists");
    pressContinue();
    ASSERT_TRUE(waitForMessage(login->errorPopUp()));
    EXPECT_EQ(errorMessage(), QStringLiteral("Error: This username already exists. Please try another one"));
    dismiss(login->errorPopUp());

    service.fail(RegisterPanel::CHECK_SCRIPT);
    pressContinue();
    ASSERT_TRUE(waitForMessage(login->errorPopUp()));
    EXPECT_EQ(errorMessage(), QStringLiteral("Error: Cannot connect to server. Please check your connection"));
    dismiss(login->errorPopUp());

    service.fail(RegisterPanel::CHECK_SCRIPT, false);
    service.answer(RegisterPanel::CHECK_SCRIPT, "fine");
    service.fail(RegisterPanel::ADD_SCRIPT);
    pressContinue();
    ASSERT_TRUE(waitForMessage(login->errorPopUp()));
    EXPECT_EQ(errorMessage(), QStringLiteral("Error: Cannot connect to server. Please check your connection"));
    EXPECT_TRUE(form->isShowing());
    EXPECT_EQ(form->field(QStringLiteral("usernameRegisterText"))->text(), QStringLiteral("Ann_Lee"));
    EXPECT_EQ(service.scripts().count(RegisterPanel::ADD_SCRIPT), 1);
}

TEST_F(RegisterPanelTest, ContinueDoesNothingWhileTheNameIsCheckedOrTheAccountMade)
{
    for (const QString &held : {RegisterPanel::CHECK_SCRIPT, RegisterPanel::ADD_SCRIPT}) {
        SCOPED_TRACE(held.toStdString());
        service.reset();
        service.answer(RegisterPanel::CHECK_SCRIPT, "fine");
        service.hold(held);
        // The first round ends with the account made and the form closed, so the second has to
        // open it again.
        if (!form->isShowing()) {
            login->showRegisterPanel();
            settle();
        }
        fillInRegisterForm();
        pressContinue();
        // Held at the name check, 1 request has gone out; held at the account request, the check
        // has already been answered and the count is 2.
        const qsizetype sent = held == RegisterPanel::CHECK_SCRIPT ? 1 : 2;
        ASSERT_TRUE(service.waitForRequests(sent));
        pressContinue();
        pressContinue();
        drain();
        EXPECT_EQ(service.requests.size(), sent) << "nothing sent again";
        service.release(held);
        // When the account request was the one held, it has arrived already and this returns at
        // once; in the first round it follows the released check.
        ASSERT_TRUE(QTest::qWaitFor([this] { return service.requestsTo(RegisterPanel::ADD_SCRIPT).size() == 1; },
                                    ANSWER_TIMEOUT));
        ASSERT_TRUE(waitForMessage(login->registrationCompletePopUp()));
        drain();
        EXPECT_EQ(service.requestsTo(RegisterPanel::CHECK_SCRIPT).size(), 1);
        EXPECT_EQ(service.requestsTo(RegisterPanel::ADD_SCRIPT).size(), 1) << "one account made";
        dismiss(login->registrationCompletePopUp());
    }
}

TEST_F(RegisterPanelTest, OnceTheAccountIsMadeContinueTakesNoFurtherPressUntilTheFormIsShownAgain)
{
    service.answer(RegisterPanel::CHECK_SCRIPT, "fine");
    service.hold(RegisterPanel::ADD_SCRIPT);
    fillInRegisterForm();
    const auto *continueButton = boxOf(form)->childAs<AdvancedClip>(QStringLiteral("bottomBar.continueButton"));
    // The point is worked out while the form is still shown, so the later presses hit the same
    // place even as the form goes away.
    const QPointF at = continueButton->mapToScene(continueButton->boundingRect().center());
    input.tap(at);
    ASSERT_TRUE(service.waitForRequests(2));
    // Pressed again 30 ms later, and let go 30 ms after the account was made.
    TimerService::instance().advance(30);
    // Pressed while the request runs and released after the account exists, so the click completes
    // in a new state: a block that lasted just as long as the request would not stop it.
    input.press(at);
    service.release(RegisterPanel::ADD_SCRIPT);
    // Waits until the message is showing and no longer, without settling, so the taps that follow
    // come right after the change.
    ASSERT_TRUE(QTest::qWaitFor([this] { return login->registrationCompletePopUp()->isShowing(); }, ANSWER_TIMEOUT));
    TimerService::instance().advance(30);
    input.release(at);
    for (int press = 0; press < 2; ++press) {
        TimerService::instance().advance(30);
        input.tap(at);
    }
    drain();
    EXPECT_EQ(service.scripts(), (QStringList{RegisterPanel::CHECK_SCRIPT, RegisterPanel::ADD_SCRIPT})) << "one account";
    settle();
    dismiss(login->registrationCompletePopUp());

    login->showRegisterPanel();
    settle();
    // The fields were not filled in again, so they kept valid texts, and the check going out shows
    // that the block ended with the new showing.
    pressContinue();
    ASSERT_TRUE(service.waitForRequests(3));
    EXPECT_EQ(service.requests[2].script, RegisterPanel::CHECK_SCRIPT) << "shown again, it takes Continue";
}

TEST_F(RegisterPanelTest, TheTermsOpenOverTheFormAndTheFieldsTakeTheirCharacters)
{
    tap(boxOf(form), QStringLiteral("bottomBar.termsAndConditionsButton"));
    EXPECT_TRUE(login->termsAndConditionsPanel()->isShowing());
    EXPECT_EQ(windowsOpen->length(), 2);
    EXPECT_EQ(windowsOpen->top(), login->termsAndConditionsPanel());
    tap(boxOf(login->termsAndConditionsPanel()), QStringLiteral("bottomBar.closeButton"));
    EXPECT_EQ(windowsOpen->top(), form);

    // Characters that are not allowed are dropped and do not use up the length: 0a7x3 gives 07,
    // with the 3 beyond the two places, and 198456 is cut to 1984. The username keeps its
    // underscore and loses the space and hyphen, the password loses the underscore too, and the
    // email keeps + and @.
    const struct
    {
        const char *field;
        QString typed;
        QString kept;
    } cases[] = {
        {"usernameRegisterText", QStringLiteral("Ann_L ee-1"), QStringLiteral("Ann_Lee1")},
        {"passwordRegisterText", QStringLiteral("se_cr et1"), QStringLiteral("secret1")},
        {"emailText", QStringLiteral("a+b@c.de"), QStringLiteral("a+b@c.de")},
        {"dayText", QStringLiteral("0a7x3"), QStringLiteral("07")},
        {"yearText", QStringLiteral("198456"), QStringLiteral("1984")},
    };
    for (const auto &c : cases) {
        InputText *field = form->field(QLatin1String(c.field));
        field->clear();
        field->takeFocus();
        QTest::keyClicks(field->lineEdit(), c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.field;
    }
    EXPECT_TRUE(form->field(QStringLiteral("confirmPasswordText"))->isMasked());
}

} // namespace
