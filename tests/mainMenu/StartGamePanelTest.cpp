/*
 * Drives the game help page as a player would: a game is displayed by its code, the page is shown
 * on a graphics scene, and taps, hovers, drags and wheel notches are sent through that scene. The
 * results are read from the page's child items, found by dotted names, and from its signals, the
 * played sounds and the player's record. Many expected texts come from the same catalogue the page
 * reads, so those tests cover every game, while positions are checked as distances between
 * neighbouring items. The running edition, the sound player and the timer service are shared by
 * the whole process, so the tests set or clear them around their own work.
 */
#include "controllers/Config.h"
#include "library/core/GlobalVars.h"
#include "library/display/ScrollableClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "library/records/PlayerRecord.h"
#include "library/records/SharedObject.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "mainMenu/ButtonBackgroundDisplay.h"
#include "mainMenu/CribbageSquareHelpPanel.h"
#include "mainMenu/CustomBasicButton.h"
#include "mainMenu/CustomButton.h"
#include "mainMenu/DecksDisplay.h"
#include "mainMenu/StartGamePanel.h"
#include "support/SceneInput.h"
#include "support/ScrollProbe.h"
#include "support/StylesInstalled.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Gives each test a fresh scene, player and page. Tests that need a page on screen call show();
// those that only read its contents call displayGame() directly, which fills the page while it is
// still hidden.
class StartGamePanelTest : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 1600; // tall enough to reach every button of a page without scrolling

    // The edition is saved in the initialiser list, before the body overwrites the global.
    StartGamePanelTest() : m_edition(GlobalVars::VERSION)
    {
        GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
        scene.setSceneRect(0, 0, WIDTH, HEIGHT);
        store->setCurrentPlayer(player);
        // The player is put into the store before the page is made from it. Once added, the page
        // belongs to the scene, which deletes it, so the fixture keeps a plain pointer.
        page = AdvancedClip::create<StartGamePanel>(store);
        scene.addItem(page);
        SoundPlayer::instance().clearPlayed();
    }
    ~StartGamePanelTest() override
    {
        // Hides the page and moves the timer service on while the page still exists; the scene
        // deletes it only after this body has run.
        page->setShown(false);
        TimerService::instance().advance(100);
        // The edition is a global, so it has to go back for the tests that run after this one.
        GlobalVars::VERSION = m_edition;
    }

    void show(const QString &nameCode, bool showStartButton = true)
    {
        // The order matters: the game is set, the page is shown, the timers move on by 100, and
        // the sounds are cleared last. A test then finds only the sounds of its own taps in
        // played().
        page->displayGame(nameCode, showStartButton);
        page->setShown(true);
        TimerService::instance().advance(100);
        SoundPlayer::instance().clearPlayed();
    }

    // Names are paths from the item they are asked of, with dots between the levels. The helpers
    // below start from this box or from the scrolled content, so a change in the nesting is made
    // here once.
    AdvancedClip *box() const { return page->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
    AdvancedClip *content() const
    {
        return box()->childAs<AdvancedClip>(QStringLiteral("scrollStage.scrollerContent"));
    }
    template<typename T>
    T *part(const QString &name) const
    {
        // A missing part is recorded as a failure under its name, and the null is then handed on,
        // because an ASSERT cannot be used in a function that returns a value.
        T *found = content()->childAs<T>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    TextField *text(const QString &name) const { return part<TextField>(name); }
    ScrollableClip *scrollPane() const
    {
        // The pane is looked for by type among the children of the scroll stage; null means there
        // is none.
        for (QGraphicsItem *item : box()->childAs<AdvancedClip>(QStringLiteral("scrollStage"))->childItems()) {
            if (auto *pane = qobject_cast<ScrollableClip *>(item->toGraphicsObject()))
                return pane;
        }
        return nullptr;
    }
    // Finds hidden buttons as well, so a test asks isVisibleTo(page) when it matters whether the
    // player can see one.
    QGraphicsObject *barButton(const QString &name) const { return box()->child(QStringLiteral("bottomBar.") + name); }
    QString title() const { return box()->childAs<TextField>(QStringLiteral("gameNameText"))->text(); }

    // The texts of a bullet stage from the top down, after checking each has its mark.
    QStringList bullets(const QString &stageName) const
    {
        QList<TextField *> texts;
        int marks = 0;
        // Every child that is not a text counts as a mark, so a stray item in the stage would
        // upset the count below.
        for (QGraphicsItem *item : part<AdvancedClip>(stageName)->childItems()) {
            if (auto *field = qobject_cast<TextField *>(item->toGraphicsObject()))
                texts << field;
            else
                ++marks;
        }
        EXPECT_EQ(marks, texts.size()) << "one mark per bullet";
        // Sorted by y so that the result follows what is seen and not the order in which the
        // children were added.
        std::sort(texts.begin(), texts.end(), [](TextField *a, TextField *b) { return a->y() < b->y(); });
        QStringList result;
        for (TextField *field : texts)
            result << field->text();
        return result;
    }
    QList<CustomBasicButton *> similarGameButtons() const
    {
        QList<CustomBasicButton *> buttons;
        for (QGraphicsItem *item : part<AdvancedClip>(QStringLiteral("seriesGamesStage"))->childItems()) {
            auto *button = qobject_cast<CustomBasicButton *>(item->toGraphicsObject());
            // isVisibleTo(page) looks only at the items between the button and the page. It
            // therefore works while the page itself is hidden, and a button that is hidden in its
            // stage does not count.
            if (button && button->isVisibleTo(page))
                buttons << button;
        }
        return buttons;
    }
    QList<PokerSquareHelpPanel *> shownTables() const
    {
        QList<PokerSquareHelpPanel *> tables;
        for (QGraphicsItem *item : content()->childItems()) {
            // The Cribbage table derives from this type, so the cast finds all three kinds of
            // table.
            auto *table = qobject_cast<PokerSquareHelpPanel *>(item->toGraphicsObject());
            if (table && table->isVisibleTo(page))
                tables << table;
        }
        return tables;
    }

    static QPointF middleOf(const QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); }
    // Both bottoms are in the coordinates of the item's parent, so they can be compared only
    // between items with the same parent, unless one is mapped first.
    static qreal bottom(const TextField *field) { return field->y() + field->height(); }
    static qreal bottom(const AdvancedClip *clip) { return clip->y() + clip->height(); }

    // Builds a record with the given numbers of won and lost plays and puts it in place of any
    // earlier record of that game. The page has to display the game again before a test reads the
    // new figures.
    std::shared_ptr<GameRecord> addRecord(const QString &nameCode, int wins, int losses)
    {
        auto record = std::make_shared<GameRecord>();
        for (int i = 0; i < wins; ++i)
            record->stats->winsData << std::make_shared<PlayRecord>(10, 60, 0, PlayRecord::STATUS_ON_SERVER);
        for (int i = 0; i < losses; ++i)
            record->stats->lossesData << std::make_shared<PlayRecord>();
        player->gameData.insert(nameCode, record);
        return record;
    }

    // Declared before the scene so that it is set up before the page is built and is still there
    // when the scene deletes the page.
    StylesInstalled styles;
    QGraphicsScene scene;
    SceneInput input{scene};
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    StartGamePanel *page;

private:
    QString m_edition;
};

TEST(StartGamePanelBulletTest, HelpTextsAreCutAtEverySentenceEnd)
{
    // A bullet ends at a full stop followed by a blank, so the stop within "2.0" cuts nothing. A
    // missing final stop is added, and an empty text gives no bullets, not one empty bullet.
    const struct
    {
        const char *text;
        QStringList bullets;
    } cases[] = {
        {"One sentence.", {"One sentence."}},
        {"No full stop at the end", {"No full stop at the end."}},
        {"First. Second. Third.", {"First.", "Second.", "Third."}},
        {"Version 2.0 is new. Aces rank 1.", {"Version 2.0 is new.", "Aces rank 1."}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StartGamePanel::bulletTexts(QString::fromLatin1(c.text)), c.bullets);
    }
}

TEST_F(StartGamePanelTest, EveryGameShowsItsLayoutAndRulesAsBulletsEndingWithAutomaticCompletion)
{
    for (int index = 0; index < Config::numberOfGames(); ++index) {
        const QDomElement game = Config::gameAt(index);
        const QString code = Config::text(game, Config::NAME_CODE);
        SCOPED_TRACE(code.toStdString());
        page->displayGame(code, true);

        const QString layout = Config::helpText(game, Config::LAYOUT);
        const QStringList layoutBullets = bullets(QStringLiteral("layoutTextStage"));
        // The blanks after full stops separate the sentences, so a layout text with two of them
        // must give three bullets.
        EXPECT_EQ(layoutBullets.size(), layout.count(QStringLiteral(". ")) + 1);
        EXPECT_EQ(layoutBullets.join(QLatin1Char(' ')), layout) << "nothing lost, and no second full stop";

        QStringList rules = bullets(QStringLiteral("rulesTextStage"));
        // takeLast() needs a list that is not empty, so this has to stop the test. Taking the
        // completion line off leaves exactly the sentences of the catalogue's description for the
        // comparison further down.
        ASSERT_FALSE(rules.isEmpty());
        EXPECT_EQ(rules.takeLast(), Config::isTrue(game, Config::AUTO_COMPLETE_ENABLED)
                                        ? QStringLiteral("Auto complete is supported.")
                                        : QStringLiteral("Auto complete is not supported."));
        EXPECT_EQ(rules.join(QLatin1Char(' ')), Config::helpText(game, Config::DESCRIPTION));
        EXPECT_EQ(text(QStringLiteral("goalText"))->text(), Config::helpText(game, Config::GOAL));
    }
}

// What a player reads, for every game: a title that fits its header, sections
// that follow one another without overlapping, and buttons inside the page.
TEST_F(StartGamePanelTest, EveryGamesPageIsLaidOutInReadingOrder)
{
    // The title and the start button depend on this flag, so each game is laid out both ways.
    for (bool showStartButton : {true, false}) {
        for (int index = 0; index < Config::numberOfGames(); ++index) {
            const QString code = Config::text(Config::gameAt(index), Config::NAME_CODE);
            SCOPED_TRACE(code.toStdString());
            page->displayGame(code, showStartButton);

            auto *titleField = box()->childAs<TextField>(QStringLiteral("gameNameText"));
            // The text needs a gutter on each side, hence twice the gutter on top of its own
            // width.
            EXPECT_LE(titleField->textWidth() + 2 * TextField::GUTTER, titleField->width()) << "the title fits";
            // The skill button is the last in its row, so its right edge is the end of the whole
            // row.
            const qreal skillEnd = part<CustomButton>(QStringLiteral("skillButton"))->x()
                                   + part<CustomButton>(QStringLiteral("skillButton"))->width();
            EXPECT_LE(skillEnd, StartGamePanel::FLOW_WIDTH);

            auto *layout = part<AdvancedClip>(QStringLiteral("layoutTextStage"));
            auto *rules = part<AdvancedClip>(QStringLiteral("rulesTextStage"));
            auto *stats = part<AdvancedClip>(QStringLiteral("stats"));
            EXPECT_GE(text(QStringLiteral("goalHeader"))->y(), bottom(layout));
            // The statistics box and the goal text both lie above the rules header, and either may
            // reach further down, so the header has to clear both.
            EXPECT_GE(text(QStringLiteral("rulesHeader"))->y(), bottom(text(QStringLiteral("goalText"))));
            EXPECT_GE(text(QStringLiteral("rulesHeader"))->y(), bottom(stats));
            EXPECT_GE(text(QStringLiteral("controlsHeader"))->y(), bottom(rules));
            EXPECT_GE(content()->height(), bottom(text(QStringLiteral("controlsText"))));
            for (CustomBasicButton *button : similarGameButtons()) {
                EXPECT_LE(button->x() + button->width(), StartGamePanel::FLOW_WIDTH);
                // A button's y counts from its own stage, so its lower edge is mapped to the
                // content before it is compared with the content's height.
                EXPECT_LE(button->mapToItem(content(), 0, button->height()).y(), content()->height());
            }
        }
    }
}

TEST_F(StartGamePanelTest, SimilarGamesAreTheOtherGamesOfTheSeriesInCatalogueOrder)
{
    using Similar = std::vector<std::pair<QString, QString>>;
    // Turns each result into a pair of code and label, which can be compared as a whole list and
    // printed when it differs.
    auto similar = [](const QString &code, const QString &series) {
        Similar pairs;
        for (const StartGamePanel::SimilarGame &game : StartGamePanel::getSimilarGames(code, series))
            pairs.emplace_back(game.nameCode, game.label);
        return pairs;
    };
    // The game asked about is left out of its own list, and the labels carry the variant only
    // where there is one.
    EXPECT_EQ(similar(QStringLiteral("pokerSquareEnglish"), QStringLiteral("Poker Square")),
              Similar({{"cribbageSquare", "Cribbage Square"}, {"pokerSquareAmerican", "Poker Square (American)"}}));
    EXPECT_EQ(similar(QStringLiteral("gaps"), QStringLiteral("Gaps")), Similar({{"maze", "Maze"}}));
    EXPECT_EQ(similar(QStringLiteral("acesUp"), QString()), Similar()) << "no series, no similar games";

    show(QStringLiteral("klondikeDeal1"));
    QStringList labels;
    for (CustomBasicButton *button : similarGameButtons())
        labels << button->text();
    // The Klondike game on show, one deck and deal 1, is missing from the list. Gargantua stands
    // at index 1, which is the button tapped below.
    EXPECT_EQ(labels, QStringList({"Batsford", "Gargantua", "Klondike (1 Deck, Deal 3)", "Klondike (2 Decks)",
                                   "Klondike (3 Decks)", "Klondike (4 Decks)"}));
    EXPECT_TRUE(text(QStringLiteral("similarGamesHeader"))->isVisibleTo(page));
    auto *stage = part<AdvancedClip>(QStringLiteral("seriesGamesStage"));
    EXPECT_EQ(content()->height(), bottom(stage) + 4);

    // Tapping a similar game must change the page in place: the new game and title appear with one
    // click sound, and panelClosed is not sent.
    QSignalSpy closed(page, &Panel::panelClosed);
    input.tap(middleOf(similarGameButtons().at(1)));
    EXPECT_EQ(page->currentGameName(), QStringLiteral("gargantua"));
    EXPECT_EQ(title(), QStringLiteral("GARGANTUA - HELP"));
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList({SimplePanel::BUTTON_CLICK_SOUND}));
    EXPECT_TRUE(page->isShowing());
    EXPECT_EQ(closed.count(), 0);
    // Seen from Gargantua the list is Batsford and then the first Klondike, so the same index now
    // leads back to the game the tap came from.
    EXPECT_EQ(similarGameButtons().at(1)->text(), QStringLiteral("Klondike (1 Deck, Deal 1)"))
        << "the page now shows the other games of the series as seen from Gargantua";

    show(QStringLiteral("acesUp"));
    EXPECT_TRUE(similarGameButtons().isEmpty());
    auto *header = text(QStringLiteral("similarGamesHeader"));
    EXPECT_FALSE(header->isVisibleTo(page));
    // With no similar games the hidden header is put at the height of the controls header, so it
    // cannot lengthen the page.
    EXPECT_EQ(header->y(), text(QStringLiteral("controlsHeader"))->y());
    // The height is rounded to a whole number by adding 0.5 and cutting down: if the text ends at
    // 400.4, then 407.4 gives 407, and if it ends at 400.5, then 407.5 gives 408.
    EXPECT_EQ(content()->height(), std::floor(bottom(text(QStringLiteral("controlsText"))) + 7 + 0.5));
}

TEST_F(StartGamePanelTest, TheTitleNamesTheGameOnlyWithTheStartButton)
{
    const struct
    {
        const char *nameCode;
        bool showStartButton;
        const char *title;
    } cases[] = {
        {"klondikeDeal1", true, "KLONDIKE (1 DECK, DEAL 1) - HELP"},
        {"tamOShanter", true, "TAM O' SHANTER - HELP"},
        {"klondikeDeal1", false, "HELP"},
        {"batsford", false, "HELP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        show(QString::fromLatin1(c.nameCode), c.showStartButton);
        EXPECT_EQ(title(), QString::fromLatin1(c.title));
        EXPECT_EQ(barButton(QStringLiteral("startButton"))->isVisibleTo(page), c.showStartButton);
        // The page still knows its game when the title shows only HELP.
        EXPECT_EQ(page->currentGameName(), QString::fromLatin1(c.nameCode));
    }
}

TEST_F(StartGamePanelTest, PacksTypeTimeAndSkillShowTheCataloguesValues)
{
    const struct
    {
        const char *nameCode;
        // Half a pack, as for amazons, is frame 1; one pack is frame 2 and four packs are frame 5.
        // For whole packs the frame is thus one more than the number.
        int iconFrame;
        const char *type, *time, *skill;
    } cases[] = {
        {"amazons", 1, "Builder", "Medium", "Chance only"},
        {"klondikeDeal1", 2, "Klondike", "Medium", "Moderate"},
        {"spider2Suits", 3, "Spider", "Medium", "Moderate"},
        {"klondikeFourDecks", 5, "Klondike", "Long", "Moderate"},
        {"bakersDozen", 2, "Baker's Dozen", "Medium", "Mostly skill"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nameCode);
        show(QString::fromLatin1(c.nameCode));
        auto *decks = part<DecksDisplay>(QStringLiteral("decks"));
        EXPECT_EQ(decks->icon()->currentFrame(), c.iconFrame);
        // The backgrounds must follow their contents: this one ends 9 past the icon, and those of
        // the three buttons end 7 past their value text.
        EXPECT_EQ(decks->background()->width(), decks->icon()->x() + decks->icon()->width() + 9);
        auto *type = part<CustomButton>(QStringLiteral("typeButton"));
        auto *time = part<CustomButton>(QStringLiteral("timeButton"));
        auto *skill = part<CustomButton>(QStringLiteral("skillButton"));
        EXPECT_EQ(type->value(), QString::fromLatin1(c.type));
        EXPECT_EQ(time->value(), QString::fromLatin1(c.time));
        EXPECT_EQ(skill->value(), QString::fromLatin1(c.skill));
        EXPECT_EQ(type->caption(), QStringLiteral("TYPE"));
        // Each button starts 4 after the one before it ends, so a longer value in one moves all
        // those to its right.
        EXPECT_EQ(type->x(), decks->x() + decks->width() + 4);
        EXPECT_EQ(time->x(), type->x() + type->width() + 4);
        EXPECT_EQ(skill->x(), time->x() + time->width() + 4);
        for (CustomButton *button : {type, time, skill}) {
            EXPECT_EQ(button->y(), 4);
            auto *info = button->childAs<TextField>(QStringLiteral("infoText"));
            auto *caption = button->childAs<TextField>(QStringLiteral("typeText"));
            EXPECT_EQ(info->x(), caption->x() + caption->width() + 1);
            EXPECT_EQ(button->background()->width(), info->x() + info->width() + 7);
        }
    }
}

TEST_F(StartGamePanelTest, ShortcutButtonsCloseThePageThenAskForTheFilterOnlyWithTheStartButton)
{
    const struct
    {
        const char *button;
        void (StartGamePanel::*event)();
    } cases[] = {
        {"decks", &StartGamePanel::onDecksClick},
        {"typeButton", &StartGamePanel::onTypeClick},
        {"timeButton", &StartGamePanel::onTimeClick},
        {"skillButton", &StartGamePanel::onSkillClick},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // All four shortcuts are handled through this common type, the packs display included,
        // because only the background and the position are needed.
        auto *button = part<ChipDisplay>(QString::fromLatin1(c.button));
        // Both signals write into one list, which shows their order; two separate spies would give
        // only the counts. The page must report that it closed before it asks for the filter.
        QStringList events;
        QObject::connect(page, &Panel::panelClosed, page, [&events] { events << QStringLiteral("panelClosed"); });
        QObject::connect(page, c.event, page, [&events] { events << QStringLiteral("filter"); });

        show(QStringLiteral("spider2Suits"), false);
        input.hoverTo(middleOf(button));
        EXPECT_EQ(button->background()->currentFrame(), 1) << "the game screen's help: no hover";
        input.tap(middleOf(button));
        EXPECT_TRUE(events.isEmpty()) << "and no click";
        EXPECT_TRUE(page->isShowing());
        // Takes the pointer off the button, so that the next hover enters it anew and the frame
        // change belongs to the second half.
        input.hoverTo(QPointF(1, 1));

        show(QStringLiteral("spider2Suits"), true);
        input.hoverTo(middleOf(button));
        EXPECT_EQ(button->background()->currentFrame(), 2);
        input.tap(middleOf(button));
        EXPECT_EQ(events, QStringList({"panelClosed", "filter"}));
        EXPECT_FALSE(page->isShowing());
        // show() cleared the earlier sounds, so this is the single click of the tap that closed
        // the page.
        EXPECT_EQ(SoundPlayer::instance().played(), QStringList({SimplePanel::BUTTON_CLICK_SOUND}));
        input.hoverTo(QPointF(1, 1));
        EXPECT_EQ(button->background()->currentFrame(), 1);
        // The lambdas refer to this pass's events list, which ends with the pass. They must be
        // gone before the next button is tried, or a later signal would write to a list that no
        // longer exists.
        QObject::disconnect(page, nullptr, page, nullptr);
    }
}

TEST_F(StartGamePanelTest, BottomBarButtons)
{
    // The spies count through all three parts of the test, so the later checks give running
    // totals: start stays at 1 when the close button is tapped.
    QSignalSpy start(page, &StartGamePanel::startGame);
    QSignalSpy closed(page, &Panel::panelClosed);
    QSignalSpy terminology(page, &StartGamePanel::showTerminologyPanel);
    QSignalSpy hotkeys(page, &StartGamePanel::showHotkeysPanel);

    show(QStringLiteral("freecell"), false);
    input.tap(middleOf(barButton(QStringLiteral("terminologyButton"))));
    input.tap(middleOf(barButton(QStringLiteral("hotkeysButton"))));
    EXPECT_EQ(terminology.count(), 1) << "also in the game screen's help";
    EXPECT_EQ(hotkeys.count(), 1);
    EXPECT_TRUE(page->isShowing()) << "the page stays open under them";

    // Showing the page again also clears the sounds of the two taps above, which leaves one click
    // for the start button.
    show(QStringLiteral("freecell"), true);
    input.tap(middleOf(barButton(QStringLiteral("startButton"))));
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(closed.count(), 0) << "starting is not closing";
    EXPECT_FALSE(page->isShowing());
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList({SimplePanel::BUTTON_CLICK_SOUND}));

    show(QStringLiteral("freecell"), true);
    input.tap(middleOf(barButton(QStringLiteral("closeButton"))));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(start.count(), 1);
    EXPECT_FALSE(page->isShowing());
}

TEST_F(StartGamePanelTest, TheScoringTableFollowsTheGameShown)
{
    const struct
    {
        const char *nameCode;
        int table; // 0 none, 1 English, 2 American, 3 Cribbage
    } steps[] = {
        {"pokerSquareEnglish", 1}, {"pokerSquareAmerican", 2}, {"cribbageSquare", 3}, {"pokerSquareEnglish", 1},
        {"klondikeDeal1", 0},      {"cribbageSquare", 3},      {"bowling", 0},        {"pokerSquareAmerican", 2},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.nameCode);
        show(QString::fromLatin1(step.nameCode));
        const QList<PokerSquareHelpPanel *> tables = shownTables();
        auto *header = text(QStringLiteral("scoringHeader"));
        auto *rules = part<AdvancedClip>(QStringLiteral("rulesTextStage"));
        auto *controlsHeader = text(QStringLiteral("controlsHeader"));
        if (step.table == 0) {
            EXPECT_TRUE(tables.isEmpty());
            EXPECT_FALSE(header->isVisibleTo(page));
            // Without a table the header is hidden and rests at 0, and the controls header follows
            // the rules directly, 5 below them and rounded to a whole number.
            EXPECT_EQ(header->y(), 0);
            EXPECT_EQ(controlsHeader->y(), std::floor(bottom(rules) + 5 + 0.5));
            continue;
        }
        // Exactly one table may be visible, and first() below needs one to be there.
        ASSERT_EQ(tables.size(), 1);
        PokerSquareHelpPanel *table = tables.first();
        const bool cribbage = qobject_cast<CribbageSquareHelpPanel *>(table) != nullptr;
        EXPECT_EQ(cribbage, step.table == 3);
        if (!cribbage) {
            // The American table alone has a royal flush row: one more row, so taller.
            const qreal rowsHeight = table->height();
            show(step.table == 1 ? QStringLiteral("pokerSquareAmerican") : QStringLiteral("pokerSquareEnglish"));
            PokerSquareHelpPanel *other = shownTables().value(0);
            ASSERT_NE(other, nullptr);
            // The English and American tables must be two separate objects. The first one is used
            // again after its game comes back, so it has to live on while the other is shown.
            EXPECT_NE(other, table);
            // Must hold from both sides: in an American step this table is the taller one, in an
            // English step it is not.
            EXPECT_EQ(step.table == 2, rowsHeight > other->height());
            show(QString::fromLatin1(step.nameCode));
        }
        EXPECT_TRUE(header->isVisibleTo(page));
        EXPECT_EQ(header->y(), std::floor(bottom(rules) + 5 + 0.5));
        EXPECT_EQ(table->x(), 4);
        EXPECT_EQ(table->y(), bottom(header) + 6);
        // Every text of the table, the score column's too, ends left of the content's scroll bar.
        const ScrollableClip *pane = scrollPane();
        ASSERT_NE(pane, nullptr);
        // The scroll bar's position counts from the pane, and the cells count from the table. Both
        // are mapped to the content so that their x values can be compared.
        const qreal barX = pane->mapToItem(content(), pane->scrollBar()->pos()).x();
        for (QGraphicsItem *item : table->childItems()) {
            const QRectF cell = item->mapRectToItem(content(), item->boundingRect());
            EXPECT_LT(cell.right(), barX) << qobject_cast<TextField *>(item->toGraphicsObject())->text().toStdString();
        }
        EXPECT_EQ(controlsHeader->y(), std::floor(bottom(table) + 5 + 0.5));
    }
}

TEST_F(StartGamePanelTest, OddsAndThePlayersOwnWinRate)
{
    const struct
    {
        const char *name;
        // No record and a record with 0 plays are separate cases that must look the same; a
        // favourite that was never played has the second kind.
        int wins, losses; // -1: no record at all
        const char *wonText;
        bool wonShown;
        qreal wonBar;
        const char *plays;
    } cases[] = {
        {"never played", -1, -1, "-", false, 0, "0"},
        {"a record with no plays (a favourite)", 0, 0, "-", false, 0, "0"},
        {"played, never won", 0, 3, "0%", true, 0, "3"},
        {"1 win in 8 plays: 12.5 rounds up", 1, 7, "13%", true, 13, "8"},
        {"1 win in 3 plays", 1, 2, "33%", true, 33, "3"},
        {"2 wins in 3 plays", 2, 1, "67%", true, 67, "3"},
        {"every play won", 4, 0, "100%", true, 100, "4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the record of the case before, since the first case needs a player without any.
        player->gameData.clear();
        if (c.wins >= 0)
            addRecord(QStringLiteral("freecell"), c.wins, c.losses);
        show(QStringLiteral("freecell"));
        auto *wonText = text(QStringLiteral("stats.wonPercentageText"));
        auto *wonBar = part<AdvancedClip>(QStringLiteral("stats.wonPercentageBar"));
        EXPECT_EQ(wonText->text(), QString::fromLatin1(c.wonText));
        EXPECT_EQ(wonText->isVisibleTo(page), c.wonShown);
        EXPECT_EQ(wonBar->width(), c.wonBar);
        EXPECT_EQ(text(QStringLiteral("stats.playsText"))->text(), QString::fromLatin1(c.plays));
        const qreal end = wonBar->x() + wonBar->width();
        // The bar is as wide as its percentage. The text goes to its right while both together fit
        // in 100, and otherwise moves inside: at 100% it ends at 97. At 0% the bar has no width,
        // so the text starts where the bar does.
        if (wonBar->width() + wonText->width() > 100)
            EXPECT_EQ(wonText->x() + wonText->width(), end - 3) << "inside the bar, ending 3 short";
        else
            EXPECT_EQ(wonText->x(), end) << "right after the bar";
    }

    const struct
    {
        const char *nameCode;
        int odds;
        // Whether the text is inside the bar is written out here and not worked out, which ties
        // the rule to fixed cases: at 90 the text ends at 87, while at 50 and at 1 it starts where
        // the bar ends.
        bool inside;
    } odds[] = {{"westcliff", 90, true}, {"freecell", 50, false}, {"accordionDealAll", 1, false}};
    for (const auto &c : odds) {
        SCOPED_TRACE(c.nameCode);
        show(QString::fromLatin1(c.nameCode));
        auto *oddsText = text(QStringLiteral("stats.oddsPercentageText"));
        auto *oddsBar = part<AdvancedClip>(QStringLiteral("stats.oddsPercentageBar"));
        EXPECT_EQ(oddsText->text(), QString::number(c.odds) + QLatin1Char('%'));
        EXPECT_EQ(oddsBar->width(), c.odds);
        const qreal end = oddsBar->x() + oddsBar->width();
        EXPECT_EQ(oddsText->x(), c.inside ? end - 3 - oddsText->width() : end);
    }
}

// A touch screen brings no hover before a tap: the star must still turn a
// game into a favourite and back.
TEST_F(StartGamePanelTest, TheFavouriteStarTogglesTheRecordWithOrWithoutHoverFirst)
{
    QSignalSpy favourites(page, &StartGamePanel::updateFavourites);
    show(QStringLiteral("yukon"));
    auto *star = box()->childAs<AdvancedClip>(QStringLiteral("favouriteStar"));
    ASSERT_NE(star, nullptr);
    // The star has four frames: 1 plain and 2 plain under the pointer, 3 marked and 4 marked under
    // the pointer.
    EXPECT_EQ(star->currentFrame(), 1);
    EXPECT_FALSE(player->gameData.contains(QStringLiteral("yukon")));

    input.tap(middleOf(star));
    std::shared_ptr<GameRecord> record = player->gameData.value(QStringLiteral("yukon"));
    ASSERT_NE(record, nullptr) << "a tap on a game never played makes its record";
    EXPECT_TRUE(record->isFavourite);
    EXPECT_TRUE(record->isFavouriteChanged);
    EXPECT_TRUE(record->stats->winsData.isEmpty());
    EXPECT_TRUE(record->stats->lossesData.isEmpty());
    // The tap leaves the pointer on the star, so the marked star shows its hover frame until the
    // pointer moves away.
    EXPECT_EQ(star->currentFrame(), 4);
    EXPECT_EQ(favourites.count(), 1);
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList({SimplePanel::BUTTON_CLICK_SOUND}));

    input.hoverTo(QPointF(1, 1));
    EXPECT_EQ(star->currentFrame(), 3);
    // Cleared by hand so that the check after the second tap proves that this tap set it again.
    record->isFavouriteChanged = false;
    input.tap(middleOf(star));
    EXPECT_FALSE(record->isFavourite) << "a second tap takes the mark away";
    EXPECT_TRUE(record->isFavouriteChanged);
    EXPECT_EQ(star->currentFrame(), 2);
    EXPECT_EQ(favourites.count(), 2);
    EXPECT_EQ(player->gameData.value(QStringLiteral("yukon")), record) << "the same record, not a new one";

    input.hoverTo(QPointF(1, 1));
    EXPECT_EQ(star->currentFrame(), 1);
    input.hoverTo(middleOf(star));
    EXPECT_EQ(star->currentFrame(), 2);
    input.tap(middleOf(star));
    EXPECT_TRUE(record->isFavourite) << "and with the pointer over it first, as a mouse brings it";
    EXPECT_EQ(star->currentFrame(), 4);
    input.hoverTo(QPointF(1, 1));

    show(QStringLiteral("yukon"), false);
    EXPECT_EQ(star->currentFrame(), 3) << "a favourite shows frame 3, also in the game screen's help";
    input.tap(middleOf(star));
    EXPECT_FALSE(record->isFavourite) << "the star works in the game screen's help as well";
}

TEST_F(StartGamePanelTest, ControlsOfTheRunningEdition)
{
    const struct
    {
        // Refers to the global edition names themselves. A null controls text stands for the
        // default, which cannot be written here because it depends on the edition in force.
        const QString &edition;
        const char *nameCode;
        const char *controls; // none: the catalogue's default for the edition
    } cases[] = {
        {GlobalVars::MOBILE_VERSION, "klondikeDeal1", nullptr},
        {GlobalVars::MOBILE_VERSION, "maze", "Tap a card and then a space."},
        {GlobalVars::MOBILE_VERSION, "bowling", "Tap the pins and then the ball."},
        {GlobalVars::DESKTOP_VERSION, "pyramid", "Click one card and then another card."},
        {GlobalVars::DESKTOP_VERSION, "freecell", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nameCode);
        // Has to be set before show(), which picks the text for the game, and before the default
        // text is read for the comparison.
        GlobalVars::VERSION = c.edition;
        show(QString::fromLatin1(c.nameCode));
        const QString expected = c.controls ? QString::fromLatin1(c.controls) : Config::defaultControlsText();
        EXPECT_EQ(text(QStringLiteral("controlsText"))->text(), expected);
    }
    GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
    EXPECT_TRUE(Config::defaultControlsText().contains(QStringLiteral("tap")));
}

TEST_F(StartGamePanelTest, ThePageFitsTheStageItReallyHasWhileItShows)
{
    auto *bar = box()->childAs<AdvancedClip>(QStringLiteral("bottomBar"));
    auto *view = box()->childAs<ViewRectClip>(QStringLiteral("scrollStage"));
    // Asks whether the bar is visible within its scroller, which leaves out the state of
    // everything above it.
    auto scrollBarShown = [view] {
        for (QGraphicsItem *item : view->childItems()) {
            if (auto *scroller = qobject_cast<ScrollableClip *>(item->toGraphicsObject()))
                return scroller->scrollBar()->isVisibleTo(scroller);
        }
        return false;
    };

    show(QStringLiteral("thirteens"));
    // The page needs 86 of the stage's height for what surrounds the content. This first check
    // makes sure the game is short enough for the bar to follow the content, which begins at 33.
    EXPECT_LT(content()->height(), HEIGHT - 86);
    EXPECT_EQ(bar->y(), 33 + content()->height()) << "a short page: the bar right under the content";
    EXPECT_FALSE(scrollBarShown());

    // Only the scene changes here and nothing is called on the page, so the new layout shows that
    // the page follows the stage by itself. The view keeps 360 - 86 = 274 of the height, too
    // little for the content, so the scroll bar appears.
    scene.setSceneRect(0, 0, 640, 360);
    EXPECT_EQ(bar->y(), 360 - bar->height() - 20) << "a resize of the stage lays the page out again";
    EXPECT_EQ(view->viewRect(), QRectF(0, 0, 573, 360 - 86));
    EXPECT_TRUE(scrollBarShown());
    page->setSize(640, 400); // what the shell passes for that stage: its minimum height
    // With the given height of 400 the bar would stand 40 lower; the scene's 360 still decides.
    EXPECT_EQ(bar->y(), 360 - bar->height() - 20) << "the stage's own height holds while the page shows";
    EXPECT_EQ(box()->y(), 10);

    page->setShown(false);
    TimerService::instance().advance(100);
    // While hidden, the page is laid out from the size passed in, here 500. Showing it again
    // brings back the stage's 360 without another setSize().
    page->setSize(700, 500);
    EXPECT_EQ(bar->y(), 500 - bar->height() - 20) << "hidden, the page takes the size it is given";
    page->setShown(true);
    TimerService::instance().advance(100);
    EXPECT_EQ(bar->y(), 360 - bar->height() - 20) << "and fits the stage again when shown";
    scene.setSceneRect(0, 0, WIDTH, HEIGHT);
}

TEST_F(StartGamePanelTest, AnUnknownGameCodeGetsAPageThatSaysSo)
{
    show(QStringLiteral("noSuchGame"));
    EXPECT_EQ(page->currentGameName(), QStringLiteral("noSuchGame"));
    EXPECT_EQ(title(), QStringLiteral("HELP"));
    // The goal text names the code that was not found, in quotes, so the player sees which game
    // was asked for.
    EXPECT_TRUE(text(QStringLiteral("goalText"))->text().contains(QStringLiteral("\"noSuchGame\"")));
    EXPECT_FALSE(barButton(QStringLiteral("startButton"))->isVisibleTo(page)) << "nothing to start";
    EXPECT_FALSE(box()->child(QStringLiteral("favouriteStar"))->isVisibleTo(page)) << "nothing to mark";
    EXPECT_TRUE(bullets(QStringLiteral("layoutTextStage")).isEmpty());
    EXPECT_TRUE(bullets(QStringLiteral("rulesTextStage")).isEmpty());
    EXPECT_TRUE(shownTables().isEmpty());
    EXPECT_TRUE(similarGameButtons().isEmpty());
    // Displaying an unknown code must not add a record to the player's data.
    EXPECT_TRUE(player->gameData.isEmpty());

    // A known game afterwards has to bring back the start button and the star that the unknown one
    // had hidden.
    show(QStringLiteral("freecell"));
    EXPECT_TRUE(barButton(QStringLiteral("startButton"))->isVisibleTo(page));
    EXPECT_TRUE(box()->child(QStringLiteral("favouriteStar"))->isVisibleTo(page));
}

TEST_F(StartGamePanelTest, AGameGivenBeforeThePageIsOnTheStageShowsOnceItIs)
{
    auto *early = AdvancedClip::create<StartGamePanel>(store);
    // The game is given before the page has a scene, and the page is never shown in this test. The
    // name must be known at once, and the texts are checked after the page has joined the scene.
    early->displayGame(QStringLiteral("freecell"), false);
    EXPECT_EQ(early->currentGameName(), QStringLiteral("freecell"));
    scene.addItem(early);
    EXPECT_EQ(early->childAs<TextField>(QStringLiteral("panel.panel.gameNameText"))->text(), QStringLiteral("HELP"));
    EXPECT_EQ(early->childAs<TextField>(QStringLiteral("panel.panel.scrollStage.scrollerContent.goalText"))->text(),
              Config::helpText(Config::gameByCode(QStringLiteral("freecell")), Config::GOAL));
}

TEST_F(StartGamePanelTest, ADragFromAnyPartOfThePageScrollsItByTheDistanceDragged)
{
    for (const QSize size : {QSize(600, 400), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        show(QStringLiteral("pokerSquareEnglish"));
        AdvancedClip *area = content();
        // Places are given in the content's own coordinates, so they keep their meaning while the
        // content is scrolled up and down.
        const auto centre = [area](const QGraphicsItem *item) { return area->mapFromItem(item, item->boundingRect().center()); };
        const auto right = [area](const QGraphicsItem *item) { return area->mapFromItem(item, item->boundingRect().topRight()).x(); };
        const auto *layoutStage = part<AdvancedClip>(QStringLiteral("layoutTextStage"));
        const QGraphicsItem *bulletText = nullptr;
        const QGraphicsItem *bulletMark = nullptr;
        for (const QGraphicsItem *item : layoutStage->childItems())
            (qobject_cast<const TextField *>(item->toGraphicsObject()) ? bulletText : bulletMark) = item;
        ASSERT_TRUE(bulletText && bulletMark);
        const TextField *layoutHeader = text(QStringLiteral("layoutHeader"));
        const TextField *goalText = text(QStringLiteral("goalText"));
        const auto *stats = part<AdvancedClip>(QStringLiteral("stats"));
        const QGraphicsObject *chip = part<QGraphicsObject>(QStringLiteral("typeButton"));
        ASSERT_EQ(shownTables().size(), 1);

        const struct
        {
            const char *name;
            QPointF place;
            // True for places where no item of the content lies. A drag has to work there too,
            // although nothing in the content is under the pointer to take the press.
            bool bare;
        } places[] = {
            {"a caption", centre(text(QStringLiteral("rulesHeader"))), false},
            {"beside a caption", {right(layoutHeader) + 150, centre(layoutHeader).y()}, true},
            {"under the chips", {300, (bottom(qobject_cast<const AdvancedClip *>(chip)) + layoutHeader->y()) / 2}, true},
            {"between blocks", {300, (bottom(layoutStage) + text(QStringLiteral("goalHeader"))->y()) / 2}, true},
            {"beside the goal text", {(right(goalText) + stats->x()) / 2, centre(goalText).y()}, true},
            {"below the goal text", {centre(goalText).x(), bottom(goalText) + 3}, true},
            {"the margin beside a bullet", {2, centre(bulletText).y()}, true},
            {"a bullet line", centre(bulletText), false},
            {"a bullet's mark", centre(bulletMark), false},
            {"the goal text", centre(goalText), false},
            {"the statistics box", centre(stats), false},
            {"the scoring table", centre(shownTables().first()), false},
        };
        ScrollProbe probe(input, area);
        for (const auto &p : places) {
            SCOPED_TRACE(p.name);
            if (p.bare) {
                // Puts the content back at the top, so the place maps to where it is seen on an
                // unscrolled page. The ASSERT then proves the spot is bare; otherwise the drag
                // would only test some item again.
                area->setY(0);
                const QGraphicsItem *top = scene.itemAt(area->mapToScene(p.place), QTransform());
                ASSERT_TRUE(top != area && !area->isAncestorOf(top)) << "nothing of the page is there";
            }
            // The content must move by the same 40 as the pointer, with nothing lost at the start
            // of the drag.
            EXPECT_EQ(probe.dragFrom(p.place, 40), 40);
        }
    }
    scene.setSceneRect(0, 0, WIDTH, HEIGHT);
}

TEST_F(StartGamePanelTest, AWheelNotchMovesThePageAlikeAtEverySize)
{
    for (const QSize size : {QSize(600, 400), QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        show(QStringLiteral("pokerSquareAmerican"));
        ScrollProbe probe(input, content());
        // bottomY() is the content's y when scrolled to the end, so it is negative when there is
        // something to scroll: -250 means 250 are hidden. At 0 the wheel check below would prove
        // nothing.
        ASSERT_LT(probe.bottomY(), 0) << "the page scrolls at this size";
        // One notch moves a fixed step whatever the stage's size, but not past the end: with only
        // 20 left, 20 is expected.
        EXPECT_EQ(probe.notch(), std::min(ScrollableClip::PAGE_WHEEL_STEP, -probe.bottomY()))
            << "three lines, or what is left of the page";
    }
    scene.setSceneRect(0, 0, WIDTH, HEIGHT);
}

} // namespace
