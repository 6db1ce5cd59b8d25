/*
 * Drives the login screens the way a player does, with text set in fields and taps sent through
 * the scene, then waits for what the service's answer brings about. The constructor leaves the
 * login panel faded in, so a test starts by typing or tapping. Two clocks are at work: answers are
 * awaited in real time through QTest, while fades are moved on by advancing TimerService in
 * settle(). That is why tap() and the waits both end by settling. What the screens signal collects
 * by name in `events`, in the order it came.
 */
#pragma once

#include "accounts/LoginPanel.h"
#include "accounts/LoginRegister.h"
#include "accounts/RegisterPanel.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/InputText.h"
#include "library/display/Stage.h"
#include "library/display/TextField.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "support/FakeWebService.h"
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include <QTest>

#include <gtest/gtest.h>

// The login screens on a stage of their own, over an in-memory store, with the login panel shown.
class LoginRegisterFixture : public ::testing::Test
{
public:
    // Milliseconds of real time one wait may take. qWaitFor returns as soon as its condition
    // holds, so a long limit costs time only when the answer fails to come.
    static constexpr int ANSWER_TIMEOUT = 5000;

protected:
    LoginRegisterFixture()
    {
        // The sound player is shared by the whole program, so what an earlier test played is
        // dropped first.
        SoundPlayer::instance().clearPlayed();
        stage.resize(1024, 600);
        login = AdvancedClip::create<LoginRegister>(store, windowsOpen);
        stage.scene()->addItem(login);
        login->setSize(1024, 600);
        stage.show();
        stage.activateWindow();
        // Fields take the focus only in an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage));
        // Connected before the panel is shown, so that a signal sent while showing it would be
        // recorded too.
        for (auto [signal, name] : {std::pair(&LoginRegister::login, "login"),
                                    std::pair(&LoginRegister::createFakePlayer, "createFakePlayer"),
                                    std::pair(&LoginRegister::startGame, "startGame"),
                                    std::pair(&LoginRegister::playAsGuest, "playAsGuest")})
            QObject::connect(login, signal, [this, name] { events << QString::fromLatin1(name); });
        login->showLoginPanel();
        settle();
    }

    // Lets the fades end.
    static void settle() { TimerService::instance().advance(200); }

    // The password goes into the record exactly as given; a test passes it in the form the store
    // is meant to hold.
    void addPlayer(const QString &name, const QString &storedPassword)
    {
        auto player = std::make_shared<PlayerRecord>(name);
        player->password = storedPassword;
        store->addPlayer(player);
    }

    // A missing button ends this helper alone, as ASSERT_TRUE returns from the function it stands
    // in; the test is marked failed and runs on.
    void tap(AdvancedClip *box, const QString &button)
    {
        auto *clip = box->childAs<ButtonClip>(button);
        ASSERT_TRUE(clip) << button.toStdString();
        input.tap(clip->mapToScene(clip->boundingRect().center()));
        settle();
    }
    AdvancedClip *loginBox() const { return login->loginPanel()->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
    static AdvancedClip *boxOf(Panel *panel) { return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }

    void typeLogin(const QString &name, const QString &password)
    {
        login->loginPanel()->usernameText()->setText(name);
        login->loginPanel()->passwordText()->setText(password);
    }

    // The registration form filled in as every rule of it passes.
    void fillInRegisterForm()
    {
        RegisterPanel *form = login->registerPanel();
        const auto type = [form](const char *field, const char *text) {
            form->field(QLatin1String(field))->setText(QString::fromUtf8(text));
        };
        type("usernameRegisterText", "Ann_Lee");
        type("passwordRegisterText", "secret1");
        type("confirmPasswordText", "secret1");
        type("emailText", "ann+cards@example.com");
        type("dayText", "07");
        type("monthText", "03");
        type("yearText", "1984");
        // Tapped only when clear, so that filling in the form a second time does not tap the box
        // again.
        if (!form->checkBox(QStringLiteral("termsAndConditionsCheckbox"))->selected)
            tap(form->content(), QStringLiteral("termsAndConditionsCheckbox"));
    }

    // Gives "header: description", or "(none)" for a hidden pop-up, so that one string comparison
    // checks both the showing and the wording.
    static QString message(const OkPopUpPanel *popUp)
    {
        if (!popUp->isShowing())
            return QStringLiteral("(none)");
        const auto *box = popUp->childAs<AdvancedClip>(QStringLiteral("panel.panel"));
        return box->childAs<TextField>(QStringLiteral("headerText"))->text() + QStringLiteral(": ")
               + box->childAs<TextField>(QStringLiteral("descriptionText"))->text();
    }
    QString errorMessage() const { return message(login->errorPopUp()); }
    void dismiss(OkPopUpPanel *popUp) { tap(boxOf(popUp)->childAs<AdvancedClip>(QStringLiteral("bottomBar")), QStringLiteral("okButton")); }

    // `path` is looked up inside the panel's box and must exist there, as the result is used
    // unchecked. A sign under a hidden parent counts as hidden too.
    bool loaderShows(Panel *panel, const QString &path = QStringLiteral("waitingForServerLoader")) const
    {
        return boxOf(panel)->childAs<AdvancedClip>(path)->isVisible();
    }
    // Each wait ends with what the answer began faded in, so that it takes taps.
    bool waitForMessage(const OkPopUpPanel *popUp) const
    {
        return settled(QTest::qWaitFor([popUp] { return popUp->isShowing(); }, ANSWER_TIMEOUT));
    }
    // `events` is not emptied between waits, so an event recorded earlier ends the wait at once.
    bool waitForEvent(const QString &event) const
    {
        return settled(QTest::qWaitFor([this, event] { return events.contains(event); }, ANSWER_TIMEOUT));
    }
    // Until the panel's waiting sign hides.
    bool waitForAnswer(Panel *panel) const
    {
        // Call it once the sign is up: with the sign still hidden the wait is over at once.
        return settled(QTest::qWaitFor([this, panel] { return !loaderShows(panel); }, ANSWER_TIMEOUT));
    }
    // The wait is this call's argument and so runs before the settling, which happens after a
    // timeout as well; the result passes through unchanged.
    static bool settled(bool done)
    {
        settle();
        return done;
    }
    // Lets any answer still on its way arrive.
    static void drain() { QTest::qWait(100); }

    // Built in this order and destroyed in reverse: the stage goes before the window stack, the
    // store, the styles and the service, and `input` needs the stage's scene to exist.
    FakeWebService service;
    StylesInstalled styles;
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<WindowStack> windowsOpen = std::make_shared<WindowStack>();
    Stage stage;
    SceneInput input{*stage.scene()};
    LoginRegister *login = nullptr;
    QStringList events;
};
