/*
 * Covers what every dialog inherits from Panel: fading in and out, closing once, click sounds, the
 * player's options, layout, hover frames and outside links. TestDialog is a small real dialog that
 * makes inherited handlers callable, and the fixture gives it a store whose current player the
 * tests change directly. Time passes only when a test advances TimerService. That service,
 * SoundPlayer and OutsideLinks are shared by the whole program, so the tests clear or restore what
 * they leave there.
 */
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogDisplay.h"
#include "library/effects/LayerPicture.h"
#include "library/panels/Panel.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "support/LinkCatcher.h"

#include <QDesktopServices>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog as every dialog is made: an editor clip with a close button in its bottom bar.
class TestDialog : public Panel
{
    Q_OBJECT

public:
    explicit TestDialog(std::shared_ptr<SharedObject> store) : Panel(std::move(store))
    {
        auto *look = AdvancedClip::create<DialogDisplay>(300, 120);
        AdvancedClip *bar = look->addBottomBar();
        bar->setY(87);
        closeButton = look->addButton(bar, QStringLiteral("closeButton"), QStringLiteral("Close"));
        checkBox = look->box()->addNamedChild(QStringLiteral("autoComplete"), AdvancedClip::create<CheckBox>());
        setPanel(look);
        // Wiring comes after the controls exist, and connects their hover and click signals to the
        // handlers of Panel.
        wireCloseButton(closeButton);
        wireCheckbox(checkBox);
    }

    using Panel::onCloseButtonPressed;
    using Panel::onEnquiriesEmailTextClick;
    using Panel::onQuorbelLogoPressed;
    using Panel::onTwitterLogoPressed;
    using Panel::onWebLogoPressed;
    using Panel::panelMiddle;
    using Panel::playButtonSound;
    using Panel::setCurrentPlayer;
    using Panel::sharedObjectGameData;
    using Panel::showAnimations;

    DialogButton *closeButton;
    CheckBox *checkBox;
};

class PanelTest : public ::testing::Test
{
protected:
    PanelTest()
    {
        store->setCurrentPlayer(player);
        dialog.reset(AdvancedClip::create<TestDialog>(store));
        watch();
        // This counts closings of the first dialog only. A test that replaces the dialog gets no
        // count for the new one, since watch() reconnects just the fade signal.
        QObject::connect(dialog.get(), &Panel::panelClosed, [this] { ++closedEvents; });
        // The list of played sounds outlives a test, so it starts empty here.
        SoundPlayer::instance().clearPlayed();
    }

    // Runs a script and traces the state after each step as alpha in fifths,
    // v (really visible) or h, and p while drawn from pictures: S show, H hide,
    // t one 10 ms tick, O and A animations off and on.
    QString run(const QString &script)
    {
        QStringList states;
        for (QChar step : script) {
            switch (step.toLatin1()) {
            case 'S': dialog->setShown(true); break;
            case 'H': dialog->setShown(false); break;
            // One tick is the smallest step at which a fade changes, so the trace misses no state
            // in between.
            case 't': TimerService::instance().advance(Panel::FADE_INTERVAL); break;
            case 'O': player->options->showAnimations = false; break;
            case 'A': player->options->showAnimations = true; break;
            default: ADD_FAILURE() << "unknown step " << step.toLatin1(); break;
            }
            // Rounding hides the small errors that repeated steps of 0.2 leave in the opacity. A
            // state such as "2vp" reads: alpha 0.4, visible, drawn from pictures.
            states << QString::number(qRound(dialog->opacity() * 5)) + (dialog->isVisible() ? "v" : "h")
                          + (LayerPicture::drawnFromPictures(dialog.get()) ? "p" : "") + (fadeCompleted ? "!" : "");
            // Cleared after each step, so that a "!" belongs to the step that caused it and does
            // not show up again on the following ones.
            fadeCompleted = false;
        }
        return states.join(QLatin1Char(' '));
    }

    void watch()
    {
        // The connection ends with the dialog it was made on. Whoever replaces the dialog must
        // call this again, or no "!" will appear in the traces.
        QObject::connect(dialog.get(), &Panel::fadeTimerComplete, [this] { fadeCompleted = true; });
    }

    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    // The test and the store hold the same record, so an option changed here is what the dialog
    // reads next.
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    std::unique_ptr<TestDialog> dialog;
    bool fadeCompleted = false;
    int closedEvents = 0;
};

// The expected trace has one state for each letter of the script, so "Stttttt" gives seven. The
// state before the first letter is not traced.
struct FadeCase
{
    const char *name;
    bool startShown;
    const char *script;
    const char *expected;
};

// The event is sent only when a fade-out reaches zero on a tick with animations on; a finished
// fade-in, an immediate change and a fade cut short by the option stay silent. In "OHASt" the
// immediate hide leaves alpha at 1. The next show therefore starts its fade at 1 and is complete
// after one tick, not five. In "SttHttt" the hide at alpha 2/5 starts from there, so two ticks are
// enough to hide it.
TEST_F(PanelTest, FadesInWholeFifthsOnTheTimerDrawnFromPicturesOnlyWhileItFades)
{
    // "!" marks "fadeTimerComplete", straight after the step that sent it.
    const FadeCase cases[] = {
        {"fade in takes five ticks", false, "Stttttt", "0vp 1vp 2vp 3vp 4vp 5v 5v"},
        {"fade out takes five ticks, hidden on the fifth", true, "Htttttt", "5vp 4vp 3vp 2vp 1vp 0h! 0h"},
        {"showing again while shown does nothing", true, "St", "5v 5v"},
        {"hiding again while fading out does nothing", true, "HtHtttt", "5vp 4vp 4vp 3vp 2vp 1vp 0h!"},
        {"a hide mid fade-in reverses from where it stands", false, "SttHttt", "0vp 1vp 2vp 2vp 1vp 0h! 0h"},
        {"a show mid fade-out reverses, with no event", true, "HttSttt", "5vp 4vp 3vp 3vp 4vp 5v 5v"},
        {"animations off: at once, alpha 1, no event", true, "OHtSH", "5v 5h 5h 5v 5h"},
        {"an immediate hide keeps alpha 1, so the next fade in ends on its first tick", true, "OHASt",
         "5v 5h 5h 5vp 5v"},
        {"animations off mid fade-out: a hide then stops the fade for good", true, "HttOHtttttt",
         "5vp 4vp 3vp 3vp 5h 5h 5h 5h 5h 5h 5h"},
        {"animations off mid fade-out: the next tick finishes it silently", true, "HttOttt", "5vp 4vp 3vp 3vp 5h 5h 5h"},
        {"animations off mid fade-in: the next tick shows it whole", false, "StOtt", "0vp 1vp 1vp 5v 5v"},
    };
    for (const FadeCase &fade : cases) {
        SCOPED_TRACE(fade.name);
        // Several scripts end with animations off, which would make the opening show of the next
        // case immediate.
        player->options->showAnimations = true;
        dialog.reset(AdvancedClip::create<TestDialog>(store));
        watch();
        if (fade.startShown) {
            dialog->setShown(true);
            // Ten ticks, twice what the fade needs, so the script starts from a dialog at rest.
            TimerService::instance().advance(100);
        }
        EXPECT_EQ(run(QString::fromLatin1(fade.script)), QString::fromLatin1(fade.expected));
        EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "the fade timer runs only during a fade";
        // The dialog goes before the next one is made, so no two of them share the timer service
        // at once.
        dialog.reset();
    }
}

TEST_F(PanelTest, ANewDialogIsHiddenAtAlphaZeroUnlessMadeShown)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->opacity(), 0);
    // The second argument shows the panel at once: it has alpha 1 without time being advanced.
    std::unique_ptr<Panel> shown(AdvancedClip::create<Panel>(store, true));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->opacity(), 1);
}

TEST_F(PanelTest, CloseButtonHidesThenSendsPanelClosedOnceEvenWhenPressedDuringTheFade)
{
    dialog->setShown(true);
    TimerService::instance().advance(100);
    bool visibleWhenClosed = false;
    // isShowing() turns false as soon as a hide is asked for, while isVisible() stays true until
    // the fade has ended. Owners that react to panelClosed have to ask the first.
    QObject::connect(dialog.get(), &Panel::panelClosed, [&] { visibleWhenClosed = dialog->isShowing(); });

    emit dialog->closeButton->clicked();
    EXPECT_EQ(closedEvents, 1);
    EXPECT_FALSE(visibleWhenClosed) << "hidden first, so the owner sees it on its way out";
    EXPECT_TRUE(dialog->isVisible()) << "still fading out";
    // One tick in, alpha is 4/5 and the button is still on the screen. The second press comes
    // through the signal and the third straight to the handler, and both must be ignored.
    TimerService::instance().advance(Panel::FADE_INTERVAL);
    emit dialog->closeButton->clicked();
    dialog->onCloseButtonPressed();
    TimerService::instance().advance(100);
    EXPECT_EQ(closedEvents, 1) << "a second pop of the window stack would close the wrong dialog";
    // The presses that were dropped make no sound either.
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{"ButtonClickSound"});
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PanelTest, ClickSoundFollowsThePlayersOption)
{
    dialog->playButtonSound();
    // Of the three presses the middle one is silent. Having no player counts as having sounds on.
    player->options->playSounds = false;
    dialog->playButtonSound();
    dialog->setCurrentPlayer(nullptr);
    dialog->playButtonSound();
    EXPECT_EQ(SoundPlayer::instance().played(), (QStringList{"ButtonClickSound", "ButtonClickSound"}))
        << "silent only for a player who turned sounds off";
}

TEST_F(PanelTest, PlayerAccessorsHandOutTheLiveStoredObjects)
{
    EXPECT_TRUE(dialog->showAnimations());
    player->options->showAnimations = false;
    EXPECT_FALSE(dialog->showAnimations()) << "read from the live options";
    auto record = std::make_shared<GameRecord>();
    // The dialog hands out a pointer to the player's own map, not a copy, so an insert through it
    // changes the record at once. Without a current player the pointer is null, as checked below,
    // and callers must test it.
    dialog->sharedObjectGameData()->insert(QStringLiteral("klondikeDeal1"), record);
    EXPECT_EQ(player->gameData.value(QStringLiteral("klondikeDeal1")), record) << "written into the store's record";

    auto other = std::make_shared<PlayerRecord>(QStringLiteral("bob"));
    // The dialog keeps no player of its own: setting one here changes the current player of the
    // store, for everyone who uses that store.
    dialog->setCurrentPlayer(other);
    EXPECT_EQ(store->currentPlayer(), other);
    dialog->setCurrentPlayer(nullptr);
    EXPECT_EQ(dialog->sharedObjectGameData(), nullptr);
    EXPECT_TRUE(dialog->showAnimations()) << "no current player: animations on";
}

TEST_F(PanelTest, SetSizeCentresTheBoxOnTheBackdropAndSetBackgroundPicksTheTheme)
{
    // The odd width makes the halves uneven: 400.5 - 150 is 250.5, which must be cut to 250. Whole
    // positions keep the box on the pixel grid.
    dialog->setSize(801, 600);
    EXPECT_EQ(dialog->panelMiddle()->pos(), QPointF(250, 240)) << "floor(400.5 - 150), floor(300 - 60)";
    auto *backdrop = dialog->childAs<AdvancedClip>(QStringLiteral("panel.background"));
    EXPECT_EQ(backdrop->width(), 801);
    EXPECT_EQ(backdrop->height(), 600);

    dialog->setBackground(QStringLiteral("walnut"));
    auto *theme = dialog->panelMiddle()->childAs<DialogBoxBackground>(QStringLiteral("background"));
    EXPECT_EQ(theme->currentLabel(), QStringLiteral("walnut"));
}

TEST_F(PanelTest, ButtonsAndCheckBoxesShowTheirHoverFrames)
{
    // A button has three frames: 1 at rest, 2 under the pointer, 3 disabled.
    emit dialog->closeButton->mouseOver();
    EXPECT_EQ(dialog->closeButton->currentFrame(), 2);
    emit dialog->closeButton->mouseOut();
    EXPECT_EQ(dialog->closeButton->currentFrame(), 1);
    dialog->closeButton->setEnabled(false);
    EXPECT_EQ(dialog->closeButton->currentFrame(), 3);

    CheckBoxDisplay *box = dialog->checkBox->checkbox();
    const struct
    {
        bool selected;
        int over, out;
    } frames[] = {{false, 3, 1}, {true, 4, 2}};
    // The tick chooses between frames 1 and 2, and the pointer adds 2 to either. The field is set
    // without a redraw, so the frame follows at the next pointer signal.
    for (const auto &expected : frames) {
        dialog->checkBox->selected = expected.selected;
        emit dialog->checkBox->mouseOver();
        EXPECT_EQ(box->currentFrame(), expected.over);
        emit dialog->checkBox->mouseOut();
        EXPECT_EQ(box->currentFrame(), expected.out);
    }
}

// Nothing tells a button that the pointer left when its dialog goes away under
// it, so the dialog puts its buttons at rest, each by its own rule, as it goes
// and as it comes back; a disabled one keeps its look.
TEST_F(PanelTest, ButtonsLitWhenTheDialogWentOrCameAreAtRestAfterwards)
{
    CheckBoxDisplay *box = dialog->checkBox->checkbox();
    // The first letter is the state to start from and the second the change under test. In "HS"
    // the buttons are lit while the dialog is hidden, as if left over from before.
    for (const char *change : {"SH", "HS"}) {
        for (bool animations : {false, true}) {
            SCOPED_TRACE(std::string(change) + (animations ? " fading" : " at once"));
            player->options->showAnimations = animations;
            dialog->setShown(change[0] == 'S');
            TimerService::instance().advance(100);
            dialog->checkBox->selected = true;
            emit dialog->closeButton->mouseOver();
            emit dialog->checkBox->mouseOver();
            // Without these two the checks below would also pass if the buttons had never been
            // lit.
            ASSERT_EQ(dialog->closeButton->currentFrame(), 2);
            ASSERT_EQ(box->currentFrame(), 4);
            dialog->setShown(change[1] == 'S');
            // Checked before any time passes: the buttons go to rest when the change is asked for,
            // not when the fade ends.
            EXPECT_EQ(dialog->closeButton->currentFrame(), 1);
            EXPECT_EQ(box->currentFrame(), 2) << "still ticked, no longer lit";
            // Lets the fade run out, so that the next round starts settled.
            TimerService::instance().advance(100);
        }
    }
    // Asked to show while it shows, as when a layer that covered it goes away.
    dialog->setShown(true);
    emit dialog->closeButton->mouseOver();
    // No fade starts for a dialog that is already shown, but its buttons are put at rest all the
    // same.
    dialog->setShown(true);
    EXPECT_EQ(dialog->closeButton->currentFrame(), 1);

    dialog->closeButton->setEnabled(false);
    dialog->setShown(true);
    EXPECT_EQ(dialog->closeButton->currentFrame(), 3);
}

class PanelLinkTest : public PanelTest
{
protected:
    // The addresses are shared by the whole program. Without this, one set by a test would still
    // be in use in the next.
    ~PanelLinkTest() override { OutsideLinks::restoreDefaults(); }

    LinkCatcher catcher;
};

TEST_F(PanelLinkTest, LinksPlayTheClickAndOpenTheirSetting)
{
    // The address already has a query, so the origin has to be added to it without losing "lang".
    OutsideLinks::setAddress(OutsideLinks::MakersSite, QStringLiteral("https://maker.example.org/home?lang=en"));
    dialog->onQuorbelLogoPressed();
    dialog->onEnquiriesEmailTextClick();
    dialog->onWebLogoPressed();
    ASSERT_EQ(catcher.opened.size(), 3);
    const QUrl site = catcher.opened[0];
    EXPECT_EQ(site.host(), QStringLiteral("maker.example.org"));
    EXPECT_EQ(QUrlQuery(site).queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
    EXPECT_TRUE(QUrlQuery(site).queryItemValue(QStringLiteral("linkedFrom")).startsWith("velmora"));
    EXPECT_EQ(catcher.opened[1].scheme(), QStringLiteral("mailto"));
    // The web edition's address is opened exactly as it is set, with nothing added to it.
    EXPECT_EQ(catcher.opened[2].toString(), OutsideLinks::address(OutsideLinks::WebEdition));
    EXPECT_EQ(SoundPlayer::instance().played().size(), 3);
}

TEST_F(PanelLinkTest, OnlyWebAndMailAddressesAreEverOpened)
{
    const struct
    {
        const char *address;
        bool opens;
    } cases[] = {
        {"https://www.example.com/", true},
        {"HTTP://www.example.com/a", true},
        {"mailto:help@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"mailto:", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto &link : cases) {
        SCOPED_TRACE(link.address);
        catcher.opened.clear();
        // One link is used for every case, so what decides is the address itself and not which
        // link it belongs to.
        OutsideLinks::setAddress(OutsideLinks::EnquiriesMail, QString::fromLatin1(link.address));
        EXPECT_EQ(OutsideLinks::open(OutsideLinks::EnquiriesMail), link.opens);
        EXPECT_EQ(catcher.opened.size(), link.opens ? 1 : 0);
    }
}

TEST_F(PanelLinkTest, EveryLinkIsASettingOfTheConfigurationFileWithItsPlaceholderAsDefault)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velmora.conf"));
    {
        // QSettings writes its values out when it is destroyed, so the inner block has to end
        // before the file is read below.
        QSettings settings(path, QSettings::IniFormat);
        // The spaces around the address are deliberate: loading has to trim them.
        settings.setValue(OutsideLinks::key(OutsideLinks::TwitterProfile), QStringLiteral(" https://micro.example.org/maker "));
        settings.setValue(OutsideLinks::key(OutsideLinks::EnquiriesMail), QStringLiteral("mailto:help@example.org"));
        settings.setValue(QStringLiteral("service/baseAddress"), QStringLiteral("https://accounts.example.org"));
    }
    // Read before the file is loaded, so it is the default to compare with afterwards.
    const QString placeholder = OutsideLinks::address(OutsideLinks::FacebookPage);
    OutsideLinks::load(QSettings(path, QSettings::IniFormat));
    EXPECT_EQ(OutsideLinks::address(OutsideLinks::TwitterProfile), QStringLiteral("https://micro.example.org/maker"));
    EXPECT_EQ(OutsideLinks::address(OutsideLinks::EnquiriesMail), QStringLiteral("mailto:help@example.org"));
    EXPECT_EQ(OutsideLinks::address(OutsideLinks::FacebookPage), placeholder) << "not configured: the default";
    dialog->onTwitterLogoPressed();
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].host(), QStringLiteral("micro.example.org"));

    QStringList keys;
    for (OutsideLinks::Link link : {OutsideLinks::MakersSite, OutsideLinks::FacebookPage, OutsideLinks::TwitterProfile,
                                    OutsideLinks::GooglePlusSearch, OutsideLinks::WebEdition,
                                    OutsideLinks::AndroidInstaller, OutsideLinks::DesktopInstaller,
                                    OutsideLinks::EnquiriesMail}) {
        EXPECT_TRUE(OutsideLinks::key(link).startsWith(QLatin1String("links/")));
        keys << OutsideLinks::key(link);
    }
    // Two links with the same key would overwrite each other in the file, and would leave fewer
    // than eight here.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 8) << "a key of its own for every link";
}

} // namespace

#include "PanelTest.moc"
