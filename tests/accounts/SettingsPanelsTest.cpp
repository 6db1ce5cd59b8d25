/*
 * Drives the settings dialogs with simulated taps, drags and hovers, and checks what they show,
 * what they keep in the player's options and what they send to a fake web service. The base
 * fixture builds a player, a store holding that player, a stage and a message pop-up; a dialog is
 * then created on the same store and shown under the pop-up. Two kinds of time are in play:
 * TimerService is advanced by hand for the dialogs' own timing, while answers of the service
 * arrive through Qt's event loop and need a real wait. A message has to be dismissed before the
 * next one is awaited, or the old one is taken for the new.
 */
#include "accounts/BackgroundThumbnail.h"
#include "accounts/ChangeBackgroundPanel.h"
#include "accounts/ChangeEmailPanel.h"
#include "accounts/ChangePasswordPanel.h"
#include "accounts/GameSettingsPanel.h"
#include "accounts/SettingsPanelDisplay.h"
#include "accounts/SliderKnob.h"
#include "accounts/UserSettingsPanel.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/InputText.h"
#include "library/display/Stage.h"
#include "library/display/TextField.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "support/FakeWebService.h"
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// In milliseconds, as qWaitFor takes it. The wait ends as soon as the pop-up shows, so only a
// failing test lasts this long.
constexpr int ANSWER_TIMEOUT = 5000;

// One settings dialog of a named player on a stage of its own, shown, with its message pop-up.
class SettingsPanelsTest : public ::testing::Test
{
protected:
    // The options are set before any derived constructor loads them into a panel. Their values
    // differ from one another on purpose of the checks: true, false, true, false for the four
    // boxes, so that a box bound to its neighbour's option would show.
    SettingsPanelsTest()
    {
        // The sound player is one instance for the whole process, so clicks of an earlier test
        // would otherwise be counted here.
        SoundPlayer::instance().clearPlayed();
        ann->options->showAnimations = true;
        ann->options->autoComplete = false;
        ann->options->playSounds = true;
        ann->options->showPlaceholderNumbers = false;
        ann->options->cardMoveSpeed = 7;
        ann->options->background = QStringLiteral("walnut");
        store->setCurrentPlayer(ann);
        stage.resize(1024, 600);
        // The callback captures this and reads popUp only when it is called, so it does not matter
        // that the member is still null while create runs.
        popUp = AdvancedClip::create<OkPopUpPanel>(store, [this] { popUp->setShown(false); });
        stage.scene()->addItem(popUp);
        stage.show();
        stage.activateWindow();
        // A non-fatal check, because the ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    // Puts the dialog on the stage under the pop-up, sized, and shows it.
    template<typename T>
    T *show(T *panel)
    {
        // Stacking works between siblings, so the panel has to be in the scene before it can be
        // placed behind the pop-up.
        stage.scene()->addItem(panel);
        panel->stackBefore(popUp);
        panel->setSize(1024, 600);
        popUp->setSize(1024, 600);
        panel->setShown(true);
        settle();
        // The spy starts after the panel has been shown and counts closings from here on. Tests
        // that reopen the panel with setShown(true) keep this spy, so their counts add up: 1 after
        // the first closing, 2 after the second.
        closed = std::make_unique<QSignalSpy>(panel, &SimplePanel::panelClosed);
        return panel;
    }

    // Moves the hand-driven clock on by 200 without waiting in real time. It does not wait for an
    // answer of the web service; waitForMessage() does that.
    static void settle() { TimerService::instance().advance(200); }
    // The dotted path walks down nested children, and names looked up in the result are relative
    // to it. The buttons of the background dialog lie one level deeper, in its bottomBar, so its
    // tests give the full path instead.
    static AdvancedClip *boxOf(Panel *panel) { return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
    void tapAt(QPointF at)
    {
        input.tap(at);
        settle();
    }
    // The centre is taken in the item's own coordinates and mapped to the scene, so the tap hits
    // the item wherever it has moved.
    void tap(QGraphicsItem *item) { tapAt(item->mapToScene(item->boundingRect().center())); }
    void tap(Panel *panel, const QString &child) { tap(boxOf(panel)->childAs<AdvancedClip>(child)); }

    // Joins header and description as "Success: ...", and gives "(none)" for a hidden pop-up. One
    // comparison thus checks both the text and whether it can be seen, and a text left from an
    // earlier message is not reported.
    QString message() const
    {
        if (!popUp->isShowing())
            return QStringLiteral("(none)");
        const AdvancedClip *box = boxOf(popUp);
        return box->childAs<TextField>(QStringLiteral("headerText"))->text() + QStringLiteral(": ")
               + box->childAs<TextField>(QStringLiteral("descriptionText"))->text();
    }
    bool waitForMessage()
    {
        // Runs the event loop, which lets the service's answer arrive, until the pop-up shows or
        // the time is up. The result is false on a timeout, so callers assert it before they read
        // the message.
        const bool shown = QTest::qWaitFor([this] { return popUp->isShowing(); }, ANSWER_TIMEOUT);
        settle();
        return shown;
    }
    // Hides the pop-up directly, without a tap on its button, so no click sound is added to the
    // count.
    void dismiss()
    {
        popUp->setShown(false);
        settle();
    }
    // Counts since the start of the test. A test that taps several things takes the count before
    // and compares the difference.
    int clicks() const { return int(SoundPlayer::instance().played().count(SimplePanel::BUTTON_CLICK_SOUND)); }

    // Members are built in this order and destroyed in reverse. The input needs the stage's scene,
    // so it comes after the stage; the spy goes first and the stage goes before the store and the
    // service that its panels work with.
    FakeWebService service;
    StylesInstalled styles;
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<PlayerRecord> ann = std::make_shared<PlayerRecord>(QStringLiteral("Ann"));
    Stage stage;
    SceneInput input{*stage.scene()};
    // A plain pointer, because the scene takes ownership of an item added to it.
    OkPopUpPanel *popUp = nullptr;
    std::unique_ptr<QSignalSpy> closed;
};

TEST_F(SettingsPanelsTest, ARequestButtonDoesNothingWhileItsRequestRuns)
{
    // Each case is a dialog with one button that sends a request. The loop below needs only the
    // dialog, the button's name, the script and the expected message, so what each dialog needs
    // before it will send is kept in its open function.
    const struct
    {
        const char *name;
        // Makes the dialog, shows it and fills it in; gives it with its request button.
        std::function<std::pair<Panel *, QString>()> open;
        QString script;
        QByteArray answer;
        QString message;
    } cases[] = {
        {"the change of password",
         [this] {
             auto *panel = show(AdvancedClip::create<ChangePasswordPanel>(store));
             panel->errorPopUp = popUp;
             panel->field(QStringLiteral("oldPasswordText"))->setText(QStringLiteral("old123"));
             panel->field(QStringLiteral("newPasswordText"))->setText(QStringLiteral("new123"));
             panel->field(QStringLiteral("confirmNewPasswordText"))->setText(QStringLiteral("new123"));
             return std::pair<Panel *, QString>(panel, QStringLiteral("changeButton"));
         },
         ChangePasswordPanel::SCRIPT, "updated", "Success: Your password has been changed"},
        {"the change of address",
         [this] {
             auto *panel = show(AdvancedClip::create<ChangeEmailPanel>(store));
             panel->errorPopUp = popUp;
             panel->field(QStringLiteral("passwordText"))->setText(QStringLiteral("pass12"));
             panel->field(QStringLiteral("emailText"))->setText(QStringLiteral("ann@example.com"));
             return std::pair<Panel *, QString>(panel, QStringLiteral("changeButton"));
         },
         ChangeEmailPanel::SCRIPT, "updated", "Success: Your email address has been changed"},
        {"the mail settings",
         [this] {
             auto *panel = AdvancedClip::create<UserSettingsPanel>(store);
             panel->errorPopUp = popUp;
             // Loads the player's options into the boxes before the panel is shown.
             panel->updateSettings();
             show(panel);
             // Saving unchanged mail settings closes the dialog without a request, so one box is
             // flipped to make the save button send.
             tap(panel->receiveNewsletterCheckbox());
             return std::pair<Panel *, QString>(panel, QStringLiteral("saveButton"));
         },
         UserSettingsPanel::SCRIPT, "", "Success: Your settings have been updated"},
        {"the game settings' sync",
         [this] {
             auto *panel = AdvancedClip::create<GameSettingsPanel>(store);
             panel->errorPopUp = popUp;
             panel->updateSettings();
             show(panel);
             // Nothing is flipped first: the sync sends the settings whether or not they were
             // changed.
             return std::pair<Panel *, QString>(panel, QStringLiteral("syncButton"));
         },
         GameSettingsPanel::SCRIPT, "", "Success: Your settings have been updated on the server"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with no recorded requests, so the count of 1 below belongs to this
        // dialog alone.
        service.reset();
        // Holding the answer keeps the first request running while the button is pressed again.
        // Without it the answer could come between the presses, and the later ones would rightly
        // send anew.
        service.hold(c.script);
        service.answer(c.script, c.answer);
        const auto [panel, button] = c.open();
        tap(panel, button);
        ASSERT_TRUE(service.waitForRequests(1));
        // Taken after the first press, whose own click is therefore not part of the comparison.
        const int clicksBefore = clicks();
        tap(panel, button);
        tap(panel, button);
        // A real wait, so that a request wrongly sent by the later presses has time to reach the
        // service and be counted.
        QTest::qWait(50);
        EXPECT_EQ(service.requests.size(), 1) << "the second press sent nothing";
        EXPECT_EQ(clicks(), clicksBefore) << "nor made a sound";
        EXPECT_EQ(message(), QStringLiteral("(none)"));
        service.release(c.script);
        ASSERT_TRUE(waitForMessage());
        EXPECT_EQ(message(), c.message) << "the first request's answer is heard";
        dismiss();
        panel->setShown(false);
        settle();
        // Deleting a graphics item also removes it from its scene, so the next case's dialog is
        // not shown together with this one.
        delete panel;
    }
}

class GameSettingsPanelTest : public SettingsPanelsTest
{
protected:
    // The base constructor has already run, so the pop-up and the player's options are ready. The
    // options are loaded before showing, since the boxes take them from updateSettings().
    GameSettingsPanelTest()
    {
        panel = AdvancedClip::create<GameSettingsPanel>(store);
        panel->errorPopUp = popUp;
        panel->updateSettings();
        show(panel);
    }

    // In box order: animations, auto-complete, sounds, placeholder numbers.
    QList<bool> boxes() const
    {
        QList<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown << panel->checkBox(i)->selected;
        return shown;
    }
    QString speedLabel() const
    {
        return boxOf(panel)->childAs<TextField>(QStringLiteral("cardMovementSpeedText"))->text();
    }
    // Read from the knob's present place, so a drag has to take it before it moves the knob and
    // measure its moves from that value.
    QPointF knobCentre() const { return panel->slider()->mapToScene(panel->slider()->boundingRect().center()); }

    GameSettingsPanel *panel = nullptr;
};

TEST_F(GameSettingsPanelTest, ItShowsThePlayersStoredOptions)
{
    EXPECT_EQ(boxes(), (QList<bool>{true, false, true, false}));
    // Away from the pointer a ticked box stands on frame 2 and a clear one on frame 1.
    EXPECT_EQ(panel->checkBox(0)->checkbox()->currentFrame(), 2);
    EXPECT_EQ(panel->checkBox(1)->checkbox()->currentFrame(), 1);
    EXPECT_EQ(panel->checkBox(0)->optionText()->text(), QStringLiteral("SHOW ANIMATIONS"));
    EXPECT_EQ(panel->checkBox(3)->optionText()->text(), QStringLiteral("SHOW PLACEHOLDER NUMBERS"));
    EXPECT_EQ(speedLabel(), QStringLiteral("CARD MOVEMENT SPEED (7)"));
    EXPECT_DOUBLE_EQ(panel->slider()->x(), GameSettingsPanel::knobXOf(7, panel->slider()->width()));
    EXPECT_TRUE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("userSettingsButton"))->isVisible());
    EXPECT_TRUE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("syncButton"))->isVisible());
    EXPECT_FALSE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader"))->isVisible());

    // A record made without a name stands for the guest. The two buttons that concern an account
    // on the server go, while the background can still be changed.
    store->setCurrentPlayer(std::make_shared<PlayerRecord>());
    panel->updateSettings();
    EXPECT_FALSE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("userSettingsButton"))->isVisible())
        << "the guest has no account to set";
    EXPECT_FALSE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("syncButton"))->isVisible());
    EXPECT_TRUE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("changeBackgroundButton"))->isVisible());
}

TEST_F(GameSettingsPanelTest, CheckBoxesFlipAndAllButThePlaceholderNumbersClick)
{
    // The fourth box flips like the others but plays no click.
    const struct
    {
        int box;
        bool clicks;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    for (const auto &c : cases) {
        const bool before = panel->checkBox(c.box)->selected;
        const int clicksBefore = clicks();
        tap(panel->checkBox(c.box));
        EXPECT_EQ(panel->checkBox(c.box)->selected, !before) << c.box;
        // Under the pointer the frames are 3 for clear and 4 for ticked. A box that was ticked
        // before the tap is now clear, hence 3.
        EXPECT_EQ(panel->checkBox(c.box)->checkbox()->currentFrame(), before ? 3 : 4) << "the pointer is over it";
        EXPECT_EQ(clicks() - clicksBefore, c.clicks ? 1 : 0) << c.box;
    }
    EXPECT_TRUE(ann->options->showAnimations) << "nothing saved yet";
}

TEST_F(GameSettingsPanelTest, OkKeepsTheOptionsAndCancelLeavesThem)
{
    // Boxes 1 and 3 start clear, so all four are ticked after these taps. Cancel closes the panel
    // but neither stores the boxes nor sets them back, which is why they are still ticked at the
    // next showing.
    tap(panel->checkBox(1));
    tap(panel->checkBox(3));
    tap(panel, QStringLiteral("cancelButton"));
    EXPECT_EQ(closed->size(), 1);
    EXPECT_FALSE(ann->options->autoComplete);
    EXPECT_FALSE(ann->options->showPlaceholderNumbers);
    panel->setShown(true);
    settle();
    EXPECT_EQ(boxes(), (QList<bool>{true, true, true, true})) << "the changes show until the panel is loaded again";

    tap(panel, QStringLiteral("okButton"));
    EXPECT_EQ(closed->size(), 2);
    EXPECT_TRUE(ann->options->autoComplete);
    EXPECT_TRUE(ann->options->showPlaceholderNumbers);
    EXPECT_EQ(ann->options->cardMoveSpeed, 7);
    EXPECT_TRUE(service.requests.isEmpty()) << "OK sends nothing";
}

TEST_F(GameSettingsPanelTest, TheSpeedFollowsTheKnobWithinItsTrack)
{
    const qreal knob = panel->slider()->width();
    const qreal left = SettingsPanelDisplay::TRACK_LEFT;
    // The knob's x is its left edge, so it can travel the track's width less its own. The speeds 4
    // to 20 are 17 places with 16 steps between them, each a sixteenth of that way.
    const qreal right = left + SettingsPanelDisplay::TRACK_WIDTH - knob;
    const qreal sixteenth = (right - left) / 16;
    const struct
    {
        qreal x;
        int speed;
    } positions[] = {{left, 4}, {left + sixteenth - 0.01, 4}, {left + sixteenth, 5},
                     {left + 8 * sixteenth, 12}, {right - 0.01, 19}, {right, 20}};
    // The speed is 4 plus the whole steps passed, rounded down. Just short of one step is still 4,
    // one full step is 5, eight steps are 12, and 20 is reached only at the very end: 0.01 before
    // it the speed is 19.
    for (const auto &p : positions)
        EXPECT_EQ(GameSettingsPanel::speedAt(p.x, knob), p.speed) << p.x;
    EXPECT_DOUBLE_EQ(GameSettingsPanel::knobXOf(4, knob), left);
    EXPECT_DOUBLE_EQ(GameSettingsPanel::knobXOf(20, knob), right);

    // Dragged beyond the right end: 20, the knob at the end of the track.
    const QPointF start = knobCentre();
    input.press(start);
    // The 30 downwards must have no effect, as the knob moves along its track only.
    input.moveTo(start + QPointF(400, 30));
    // While the knob is held, its place and the label are updated at each drag interval, so the
    // clock has to move on before they are checked.
    TimerService::instance().advance(GameSettingsPanel::DRAG_INTERVAL);
    EXPECT_EQ(speedLabel(), QStringLiteral("CARD MOVEMENT SPEED (20)"));
    EXPECT_DOUBLE_EQ(panel->slider()->x(), right);
    // Moves are measured from the first press, not from the last place. 600 to the left lies
    // beyond the track's other end, with the knob still held.
    input.moveTo(start + QPointF(-600, 0));
    TimerService::instance().advance(GameSettingsPanel::DRAG_INTERVAL);
    EXPECT_EQ(speedLabel(), QStringLiteral("CARD MOVEMENT SPEED (4)"));
    EXPECT_DOUBLE_EQ(panel->slider()->x(), left);

    // Released between two places: the knob snaps to the speed it shows.
    input.moveTo(start + QPointF(2.5 * sixteenth, 0));
    TimerService::instance().advance(GameSettingsPanel::DRAG_INTERVAL);
    input.release(start + QPointF(2.5 * sixteenth, 0));
    // The drag began at speed 7, three steps from the left. Two and a half more make 5.5 steps,
    // which round down to 5, so the speed is 4 + 5 = 9 and the knob snaps back to exactly five
    // steps.
    EXPECT_EQ(panel->cardMoveSpeed(), 9);
    EXPECT_DOUBLE_EQ(panel->slider()->x(), GameSettingsPanel::knobXOf(9, knob));
    // Further intervals pass to show that no timer still moves the knob after the release.
    TimerService::instance().advance(100);
    EXPECT_EQ(panel->cardMoveSpeed(), 9) << "the drag ended with the release";

    EXPECT_EQ(ann->options->cardMoveSpeed, 7);
    tap(panel, QStringLiteral("okButton"));
    EXPECT_EQ(ann->options->cardMoveSpeed, 9);
    // Loading the stored 9 again must give the same knob place and label as the drag did.
    panel->updateSettings();
    EXPECT_DOUBLE_EQ(panel->slider()->x(), GameSettingsPanel::knobXOf(9, knob));
    EXPECT_EQ(speedLabel(), QStringLiteral("CARD MOVEMENT SPEED (9)"));
}

TEST_F(GameSettingsPanelTest, SyncSendsTheBoxesAsShownAndTheSpeedAsKept)
{
    // Box 0 is cleared and the knob dragged to the right end, both without OK, so the shown and
    // the stored values differ when the sync is sent.
    tap(panel->checkBox(0));
    const QPointF start = knobCentre();
    input.press(start);
    input.moveTo(start + QPointF(400, 0));
    TimerService::instance().advance(GameSettingsPanel::DRAG_INTERVAL);
    input.release(start + QPointF(400, 0));
    tap(panel, QStringLiteral("syncButton"));
    EXPECT_TRUE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader"))->isVisible());
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(message(), QStringLiteral("Success: Your settings have been updated on the server"));
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_EQ(service.requests[0].script, GameSettingsPanel::SCRIPT);
    // showAnimations is 0 as the box shows it, although the stored option is still true.
    // cardMoveSpeed is the stored 7, not the dragged value, and background comes from the options
    // too. Flags go out as 1 and 0 here, while the mail settings use t and f.
    EXPECT_EQ(service.requests[0].rawQuery,
              "username=Ann&showAnimations=0&enableAutoComplete=0&playSounds=1&showPlaceholderNumbers=0"
              "&cardMoveSpeed=7&background=walnut");
    EXPECT_TRUE(panel->isShowing());
    EXPECT_TRUE(ann->options->showAnimations) << "nothing kept on the device";
    EXPECT_FALSE(boxOf(panel)->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader"))->isVisible());

    // The first message must be gone, or waitForMessage() would return at once and the old success
    // would be read.
    dismiss();
    service.fail(GameSettingsPanel::SCRIPT);
    tap(panel, QStringLiteral("syncButton"));
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(message(), QStringLiteral("Error: Cannot connect to server. Please check your connection"));
}

TEST_F(GameSettingsPanelTest, ItLeadsToTheMailSettingsAndTheBackgrounds)
{
    // The panel only signals where the player wants to go; opening the other dialog is left to
    // whoever listens. Each of the two taps clicks once.
    QSignalSpy user(panel, &GameSettingsPanel::showUserSettings);
    QSignalSpy background(panel, &GameSettingsPanel::showChangeBackgroundPanel);
    tap(panel, QStringLiteral("userSettingsButton"));
    tap(panel, QStringLiteral("changeBackgroundButton"));
    EXPECT_EQ(user.size(), 1);
    EXPECT_EQ(background.size(), 1);
    EXPECT_EQ(clicks(), 2);
}

class UserSettingsPanelTest : public SettingsPanelsTest
{
protected:
    UserSettingsPanelTest()
    {
        panel = AdvancedClip::create<UserSettingsPanel>(store);
        panel->errorPopUp = popUp;
        panel->updateSettings();
        show(panel);
    }
    UserSettingsPanel *panel = nullptr;
};

TEST_F(UserSettingsPanelTest, SavingWithoutAChangeJustCloses)
{
    // The fixture does not set the mail options, so this also shows that a new player record
    // starts with both of them on.
    EXPECT_TRUE(panel->receiveGameUpdatesCheckbox()->selected);
    EXPECT_EQ(panel->receiveNewsletterCheckbox()->checkbox()->currentFrame(), 2);
    // Two flips bring the box back to its loaded value. Whether there is something to save thus
    // depends on the values, not on whether a box was touched.
    tap(panel->receiveNewsletterCheckbox());
    tap(panel->receiveNewsletterCheckbox());
    tap(panel, QStringLiteral("saveButton"));
    EXPECT_EQ(closed->size(), 1);
    QTest::qWait(100);
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_EQ(message(), QStringLiteral("(none)"));
}

TEST_F(UserSettingsPanelTest, ChangedMailSettingsAreKeptAndSentWhateverTheServiceSays)
{
    const struct
    {
        bool fails;
        QString message;
    } cases[] = {{false, "Success: Your settings have been updated"},
                 {true, "Error: Cannot connect to server. Please check your connection"}};
    // The second turn builds on the first: the option goes from true to false and is kept, then is
    // loaded as false and flipped back to true. The queries therefore carry f, then t.
    for (const auto &c : cases) {
        // Leaves only this turn's request in the list, so it is found at index 0.
        service.requests.clear();
        service.fail(UserSettingsPanel::SCRIPT, c.fails);
        panel->updateSettings();
        // The save of the turn before has closed the panel.
        panel->setShown(true);
        settle();
        tap(panel->receiveGameUpdatesCheckbox());
        const bool updates = panel->receiveGameUpdatesCheckbox()->selected;
        tap(panel, QStringLiteral("saveButton"));
        EXPECT_EQ(ann->options->receiveGameUpdates, updates) << "kept at once";
        ASSERT_TRUE(waitForMessage());
        EXPECT_EQ(message(), c.message);
        EXPECT_FALSE(panel->isShowing()) << "closed either way";
        // value(0) gives an empty request when none was sent, so the comparison fails instead of
        // the index being out of range. The QByteArray around the first literal makes + join
        // texts; two plain literals cannot be added.
        EXPECT_EQ(service.requests.value(0).rawQuery, QByteArray("username=Ann&receiveGameUpdateAlerts=")
                                                          + (updates ? "t" : "f") + "&receiveNewsletter=t");
        // Checked again after the answer, since in the second turn the request has failed and the
        // kept option must not be taken back.
        EXPECT_EQ(ann->options->receiveGameUpdates, updates) << "whatever the service said";
        dismiss();
    }

    panel->setShown(true);
    settle();
    tap(panel->receiveNewsletterCheckbox());
    tap(panel, QStringLiteral("cancelButton"));
    EXPECT_TRUE(ann->options->receiveNewsletter) << "Cancel keeps nothing";
}

TEST_F(UserSettingsPanelTest, ItLeadsToTheChangeOfPasswordAndOfAddress)
{
    QSignalSpy password(panel, &UserSettingsPanel::changePassword);
    QSignalSpy email(panel, &UserSettingsPanel::changeEmail);
    tap(panel, QStringLiteral("changePasswordButton"));
    tap(panel, QStringLiteral("changeEmailButton"));
    EXPECT_EQ(password.size(), 1);
    EXPECT_EQ(email.size(), 1);
}

class ChangePanelsTest : public SettingsPanelsTest
{
protected:
    void type(AccountChangePanel *panel, const char *field, const QString &text)
    {
        // Sets the text directly, without key events, and replaces whatever the field held.
        panel->field(QLatin1String(field))->setText(text);
    }
    void change(AccountChangePanel *panel) { tap(panel, QStringLiteral("changeButton")); }
};

TEST_F(ChangePanelsTest, APasswordChangeSaysWhatCameOfIt)
{
    auto *panel = show(AdvancedClip::create<ChangePasswordPanel>(store));
    panel->errorPopUp = popUp;
    EXPECT_TRUE(panel->field(QStringLiteral("oldPasswordText"))->hasInputFocus());
    // Each row passes the checks that come before the one it is meant for: one empty field; five
    // characters, one under the minimum of six; then two passwords of allowed length that differ
    // in the last letter.
    const struct
    {
        QString old;
        QString fresh;
        QString confirmation;
        QString message;
    } refused[] = {
        {"", "abcdef", "abcdef", "Error: You must fill in all fields"},
        {"old123", "abcde", "abcde", "Error: Your new password must be 6-20 characters, mixture of letters and numbers"},
        {"old123", "abcdef", "abcdeg", "Error: Your passwords do not match"},
    };
    for (const auto &c : refused) {
        type(panel, "oldPasswordText", c.old);
        type(panel, "newPasswordText", c.fresh);
        type(panel, "confirmNewPasswordText", c.confirmation);
        change(panel);
        // Read without waiting, because these refusals are made in the dialog itself and no answer
        // is needed.
        EXPECT_EQ(message(), c.message);
        dismiss();
    }
    QTest::qWait(50);
    EXPECT_TRUE(service.requests.isEmpty());

    // From here the texts pass the dialog's own checks, and the verdict is the service's.
    service.answer(ChangePasswordPanel::SCRIPT, "incorrect");
    type(panel, "oldPasswordText", QStringLiteral("wrong1"));
    type(panel, "newPasswordText", QStringLiteral("abcdef"));
    type(panel, "confirmNewPasswordText", QStringLiteral("abcdef"));
    change(panel);
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(message(), QStringLiteral("Error: Your current password is incorrect. Please try again"));
    // The request is the first in the list because the refused tries sent none. The confirmation
    // is compared in the dialog and not sent.
    EXPECT_EQ(service.requests[0].rawQuery, "username=Ann&oldPassword=wrong1&newPassword=abcdef");
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->field(QStringLiteral("oldPasswordText"))->text(), QStringLiteral("wrong1")) << "texts kept";
    dismiss();

    tap(panel, QStringLiteral("cancelButton"));
    panel->setShown(true);
    settle();
    EXPECT_TRUE(panel->field(QStringLiteral("oldPasswordText"))->text().isEmpty()) << "empty at each showing";
    EXPECT_TRUE(panel->field(QStringLiteral("newPasswordText"))->text().isEmpty());

    service.answer(ChangePasswordPanel::SCRIPT, "updated");
    type(panel, "oldPasswordText", QStringLiteral("right1"));
    type(panel, "newPasswordText", QStringLiteral("abcdef"));
    type(panel, "confirmNewPasswordText", QStringLiteral("abcdef"));
    change(panel);
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(message(), QStringLiteral("Success: Your password has been changed"));
    EXPECT_FALSE(panel->isShowing());
    // One closing by Cancel and one by the successful change; the refused tries in between left
    // the panel open.
    EXPECT_EQ(closed->size(), 2);
    EXPECT_TRUE(ann->password.isEmpty()) << "the stored hash changes at the next login";
}

TEST_F(ChangePanelsTest, AnAddressChangeIsCheckedThenSent)
{
    auto *panel = show(AdvancedClip::create<ChangeEmailPanel>(store));
    panel->errorPopUp = popUp;
    EXPECT_TRUE(panel->field(QStringLiteral("passwordText"))->isMasked());
    // Either field being empty gives the same message, and the last address fails for want of an
    // @.
    const struct
    {
        QString password;
        QString address;
        QString message;
    } refused[] = {
        {"", "ann@example.com", "Error: You must fill in all fields"},
        {"secret1", "", "Error: You must fill in all fields"},
        {"secret1", "ann.example.com", "Error: This is not a valid email address"},
    };
    for (const auto &c : refused) {
        type(panel, "passwordText", c.password);
        type(panel, "emailText", c.address);
        change(panel);
        EXPECT_EQ(message(), c.message);
        dismiss();
    }
    QTest::qWait(50);
    EXPECT_TRUE(service.requests.isEmpty());

    const struct
    {
        QByteArray answer;
        QString message;
        bool closes;
    } answers[] = {
        {"incorrect", "Error: Your password is incorrect. Please try again", false},
        {"updated", "Success: Your email address has been changed", true},
    };
    // The order matters: the incorrect password leaves the dialog open, so the next turn can use
    // it without showing it again, and the successful change closes it.
    for (const auto &a : answers) {
        service.answer(ChangeEmailPanel::SCRIPT, a.answer);
        type(panel, "passwordText", QStringLiteral("secret1"));
        type(panel, "emailText", QStringLiteral("ann+new@example.com"));
        change(panel);
        ASSERT_TRUE(waitForMessage());
        EXPECT_EQ(message(), a.message);
        EXPECT_EQ(panel->isShowing(), !a.closes);
        dismiss();
    }
    // The plus and the @ are percent-encoded. A bare plus in form data would be read as a space,
    // and another address would be stored.
    EXPECT_EQ(service.requests[0].rawQuery, "username=Ann&password=secret1&emailAddress=ann%2Bnew%40example.com");
}

class ChangeBackgroundPanelTest : public SettingsPanelsTest
{
protected:
    ChangeBackgroundPanelTest()
    {
        panel = show(AdvancedClip::create<ChangeBackgroundPanel>(store));
        // The panel announces a choice and leaves storing it to the listener, so without this
        // connection the options would stay as they were. selectedBackground() already gives the
        // new thumbnail when the signal comes.
        QObject::connect(panel, &ChangeBackgroundPanel::changeBackground, [this] {
            // As the shell does: the chosen theme is stored.
            ann->options->background = panel->selectedBackground()->currentLabel();
            changes << ann->options->background;
        });
    }
    BackgroundThumbnail *thumbnail(const char *theme) const { return panel->backgrounds().value(QLatin1String(theme)); }
    // Collects every glowing thumbnail, so comparing with a list of one theme proves that it glows
    // and that no other does.
    QStringList glowing() const
    {
        QStringList themes;
        for (BackgroundThumbnail *thumbnail : panel->backgrounds()) {
            if (thumbnail->isGlowing())
                themes << thumbnail->currentLabel();
        }
        return themes;
    }

    ChangeBackgroundPanel *panel = nullptr;
    QStringList changes;
};

TEST_F(ChangeBackgroundPanelTest, TheThemesStandTwoARowInFrameOrder)
{
    const QStringList &themes = BackgroundDisplay::themes();
    ASSERT_EQ(panel->backgrounds().size(), themes.size());
    for (int i = 0; i < themes.size(); ++i) {
        const BackgroundThumbnail *shown = panel->backgrounds().value(themes[i]);
        // Thumbnails are 253 by 150 with gaps of 22, so columns are 275 apart and rows 172. Index
        // 3, for example, stands in the second column of the second row, at 297, 194.
        EXPECT_EQ(shown->pos(), QPointF(i % 2 == 0 ? 22 : 297, 22 + 172 * (i / 2))) << themes[i].toStdString();
        EXPECT_EQ(shown->currentLabel(), themes[i]);
        EXPECT_EQ(QSizeF(shown->width(), shown->height()), QSizeF(253, 150));
    }
    const AdvancedClip *content = qobject_cast<AdvancedClip *>(thumbnail("felt")->parentObject());
    // An odd number of themes still needs a whole last row, so the row count is rounded up: five
    // themes would make three rows and a height of 22 + 3 * 172 = 538.
    EXPECT_EQ(content->height(), 22 + 172 * ((themes.size() + 1) / 2)) << "a margin of 22 under a full last row";
    EXPECT_EQ(boxOf(panel)->childAs<TextField>(QStringLiteral("headerText"))->text(), QStringLiteral("CHANGE BACKGROUND"));
}

TEST_F(ChangeBackgroundPanelTest, TapsPreviewCancelGoesBackAndOkKeeps)
{
    EXPECT_EQ(panel->selectedBackground(), thumbnail("walnut"));
    EXPECT_EQ(glowing(), QStringList{"walnut"});
    const int clicksBefore = clicks();
    // Each tap stores its theme at once as a preview, so the options hold slate when Cancel is
    // tapped.
    for (const char *theme : {"ocean", "felt", "slate"})
        tap(thumbnail(theme));
    EXPECT_EQ(changes, (QStringList{"ocean", "felt", "slate"}));
    EXPECT_EQ(glowing(), QStringList{"slate"});
    EXPECT_EQ(clicks(), clicksBefore) << "a thumbnail makes no click";

    // Cancel announces walnut as one more change, and the same listener that stored the previews
    // puts it back.
    tap(panel->childAs<AdvancedClip>(QStringLiteral("panel.panel.bottomBar.cancelButton")));
    EXPECT_EQ(changes.last(), QStringLiteral("walnut")) << "the theme of the opening stored again";
    EXPECT_EQ(glowing(), QStringList{"walnut"});
    EXPECT_FALSE(panel->isShowing());

    // This opening starts from the restored walnut. After OK the preview of burgundy simply stays,
    // and the next opening takes it as the selected theme.
    panel->setShown(true);
    settle();
    tap(thumbnail("burgundy"));
    tap(panel->childAs<AdvancedClip>(QStringLiteral("panel.panel.bottomBar.okButton")));
    EXPECT_EQ(ann->options->background, QStringLiteral("burgundy"));
    EXPECT_EQ(closed->size(), 2);
    panel->setShown(true);
    settle();
    EXPECT_EQ(glowing(), QStringList{"burgundy"});
}

TEST_F(ChangeBackgroundPanelTest, ANewPlayersThemeIsSelectedAndAnUnknownOneFallsBackToTheDefault)
{
    // The selection is taken from the current player when the panel is shown, so it is hidden
    // before each change and shown again afterwards.
    panel->setShown(false);
    auto bob = std::make_shared<PlayerRecord>(QStringLiteral("Bob"));
    bob->options->background = QStringLiteral("ocean");
    store->setCurrentPlayer(bob);
    panel->setShown(true);
    settle();
    EXPECT_EQ(glowing(), QStringList{"ocean"});

    panel->setShown(false);
    // No theme has this name, so no thumbnail matches and felt is selected.
    bob->options->background = QStringLiteral("moon");
    panel->setShown(true);
    settle();
    EXPECT_EQ(glowing(), QStringList{"felt"});
}

TEST_F(ChangeBackgroundPanelTest, TheOverlayShowsUnderThePointer)
{
    BackgroundThumbnail *ocean = thumbnail("ocean");
    EXPECT_FALSE(ocean->overlayShows());
    input.hoverTo(ocean->mapToScene(QPointF(100, 70)));
    EXPECT_TRUE(ocean->overlayShows());
    // 11 to the left of the thumbnail is the middle of the 22 wide gap, clear of this thumbnail
    // and of any neighbour.
    input.hoverTo(ocean->mapToScene(QPointF(-11, 70)));
    EXPECT_FALSE(ocean->overlayShows());
}

} // namespace
