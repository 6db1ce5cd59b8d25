/*
 * Shows the help page of one game, from which the player can start it, mark it as a favourite or
 * go to a related game. displayGame() remembers the game; once onAddedToStage() has made the
 * parts, fill() writes the texts from the catalogue and the player's record and places each
 * section under the one before, so its steps depend on their order. The page is then laid out for
 * the stage's size. The start button and the shortcut buttons close the page before they send
 * their signals.
 */
#include "mainMenu/StartGamePanel.h"

#include "controllers/Config.h"
#include "library/display/AssetRegister.h"
#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "library/panels/PanelText.h"
#include "mainMenu/CribbageSquareHelpPanel.h"
#include "mainMenu/CustomBasicButton.h"
#include "mainMenu/CustomButton.h"
#include "mainMenu/DecksDisplay.h"
#include "mainMenu/PokerSquareHelpPanel.h"
#include "mainMenu/StartPanelMainMenuDisplay.h"
#include "mainMenu/StartPanelScrollableArea.h"

#include <QGraphicsScene>

namespace {
const QString SENTENCE_END = QStringLiteral(". ");
const QString POKER_SQUARE = QStringLiteral("Poker Square");
const QString POKER_SQUARE_AMERICAN = QStringLiteral("pokerSquareAmerican");
const QString CRIBBAGE_SQUARE = QStringLiteral("cribbageSquare");
constexpr qreal BUTTON_GAP = 4;

// The lower edge in the parent's coordinates. Clips and texts are asked for their own height() and
// other items for their bounding rectangle. The item must not be null.
qreal bottom(const QGraphicsObject *item)
{
    const auto *clip = qobject_cast<const AdvancedClip *>(item);
    const auto *text = qobject_cast<const TextField *>(item);
    return item->y() + (clip ? clip->height() : text ? text->height() : item->boundingRect().height());
}

} // namespace

StartGamePanel::StartGamePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : ScrollablePanel(std::move(sharedObject), parent)
{
}

AdvancedClip *StartGamePanel::createPanel()
{
    return AdvancedClip::create<StartPanelMainMenuDisplay>();
}

AdvancedClip *StartGamePanel::createScrollerContent()
{
    auto *area = AdvancedClip::create<StartPanelScrollableArea>();
    area->setObjectName(QStringLiteral("scrollerContent"));
    return area;
}

template<typename T>
T *StartGamePanel::content(const QString &name) const
{
    return scrollerContent()->childAs<T>(name);
}

void StartGamePanel::onAddedToStage()
{
    ScrollablePanel::onAddedToStage();
    AdvancedClip *area = scrollerContent();

    // Made once; a table is in the content while it shows.
    auto addTable = [area](auto *table) {
        table->setParentItem(area);
        table->setX(TABLE_X);
        table->setVisible(false);
        return table;
    };
    // The three tables wait hidden; fillScoringTable() gives the one that fits the game its y and
    // shows it.
    m_pokerSquareEnglishHelpPanel =
        addTable(AdvancedClip::create<PokerSquareHelpPanel>(sharedObject, SCORING_TABLE_WIDTH, true));
    m_pokerSquareAmericanHelpPanel =
        addTable(AdvancedClip::create<PokerSquareHelpPanel>(sharedObject, SCORING_TABLE_WIDTH, false));
    m_cribbageHelpPanel = addTable(AdvancedClip::create<CribbageSquareHelpPanel>(sharedObject, SCORING_TABLE_WIDTH));

    // displayGame() takes a set m_decks as the sign that the page is built, so nothing may call it
    // between here and the end of this method.
    m_decks = content<DecksDisplay>(QStringLiteral("decks"));
    wireShortcut(m_decks, &StartGamePanel::onDecksClick);
    // Only the y is fixed here. The x depends on the widths of the buttons to the left, which
    // change with each game's texts, so fillButtons() sets it.
    auto addCustomButton = [this, area](const QString &name, void (StartGamePanel::*event)()) {
        auto *button = area->addNamedChild(name, AdvancedClip::create<CustomButton>());
        button->setY(4);
        wireShortcut(button, event);
        return button;
    };
    m_typeButton = addCustomButton(QStringLiteral("typeButton"), &StartGamePanel::onTypeClick);
    m_timeButton = addCustomButton(QStringLiteral("timeButton"), &StartGamePanel::onTimeClick);
    m_skillButton = addCustomButton(QStringLiteral("skillButton"), &StartGamePanel::onSkillClick);

    // The layout texts have a fixed place under the buttons. The other two stages get only their
    // x, because fill() and fillSimilarGames() work out their y from the height of what stands
    // above.
    m_layoutTextStage = area->addNamedChild(QStringLiteral("layoutTextStage"), AdvancedClip::create<AdvancedClip>());
    m_layoutTextStage->setPos(7, 72);
    m_rulesTextStage = area->addNamedChild(QStringLiteral("rulesTextStage"), AdvancedClip::create<AdvancedClip>());
    m_rulesTextStage->setX(7);
    m_seriesGamesStage = area->addNamedChild(QStringLiteral("seriesGamesStage"), AdvancedClip::create<AdvancedClip>());
    m_seriesGamesStage->setX(4);

    // The star's frames are 1 for off, 2 for off under the pointer, 3 for on and 4 for on under
    // the pointer.
    m_favouriteStar = panelMiddle()->childAs<IconButton>(QStringLiteral("favouriteStar"));
    connect(m_favouriteStar, &ButtonClip::mouseOver, this,
            [this] { m_favouriteStar->gotoAndStop(isFavourite(m_currentGameName) ? 4 : 2); });
    connect(m_favouriteStar, &ButtonClip::mouseOut, this,
            [this] { m_favouriteStar->gotoAndStop(isFavourite(m_currentGameName) ? 3 : 1); });
    connect(m_favouriteStar, &ButtonClip::clicked, this, [this] {
        if (isShowing())
            onFavouriteStarPressed();
    });

    AdvancedClip *bar = bottomBar();
    wireButton(bar->childAs<ButtonClip>(QStringLiteral("terminologyButton")), [this] { emit showTerminologyPanel(); });
    wireButton(bar->childAs<ButtonClip>(QStringLiteral("hotkeysButton")), [this] { emit showHotkeysPanel(); });
    // The page is hidden before the signal goes out, so whoever starts the game finds it closed.
    wireButton(bar->childAs<ButtonClip>(QStringLiteral("startButton")), [this] {
        playButtonSound();
        setShown(false);
        emit startGame();
    });

    // A hidden page ignores stage changes; setShown() lays it out again when it opens.
    connect(scene(), &QGraphicsScene::sceneRectChanged, this, [this] {
        if (isVisible())
            layOutForStage();
    });
    // A game asked for before the page was built was only remembered, and is filled in now.
    if (!m_currentGameName.isNull())
        displayGame(m_currentGameName, m_showStartButton);
}

// Takes a pointer to one of the panel's signals and emits it on a click. The page closes first, so
// what the signal opens does not meet it, and clicks that arrive while it is not showing do
// nothing.
void StartGamePanel::wireShortcut(ButtonClip *button, void (StartGamePanel::*event)())
{
    connect(button, &ButtonClip::clicked, this, [this, event] {
        if (!isShowing())
            return;
        onCloseButtonPressed();
        emit(this->*event)();
    });
}

// Null both when there is no game data and when the game has no record; looking it up adds no
// record.
std::shared_ptr<GameRecord> StartGamePanel::gameRecord(const QString &nameCode) const
{
    GameData *gameData = sharedObjectGameData();
    return gameData ? gameData->value(nameCode) : nullptr;
}

bool StartGamePanel::isFavourite(const QString &nameCode) const
{
    std::shared_ptr<GameRecord> record = gameRecord(nameCode);
    return record && record->isFavourite;
}

void StartGamePanel::onFavouriteStarPressed()
{
    GameData *gameData = sharedObjectGameData();
    if (!gameData)
        return;
    playButtonSound();
    // From the record, not from the star's frame: a tap on a touch screen
    // brings no hover frame first, and the star must still turn on.
    const bool favourite = !isFavourite(m_currentGameName);
    // The index operator adds an empty entry for a game without a record, and the reference lets
    // the next lines fill that same entry, so no null record stays in the data.
    std::shared_ptr<GameRecord> &record = (*gameData)[m_currentGameName];
    if (!record)
        record = std::make_shared<GameRecord>();
    record->isFavourite = favourite;
    record->isFavouriteChanged = true;
    // The hover frames, since the pointer has just pressed the star; mouseOut later brings 3 or 1.
    m_favouriteStar->gotoAndStop(favourite ? 4 : 2);
    // Sent last, so that listeners read the new value from the record.
    emit updateFavourites();
}

// Splitting removes the full stop between sentences, so it is put back, while the last sentence
// may still have its own. "Deal four. Build up." gives "Deal four." and "Build up."; an empty text
// gives no bullets.
QStringList StartGamePanel::bulletTexts(const QString &text)
{
    QStringList bullets;
    for (QString piece : text.split(SENTENCE_END)) {
        if (piece.isEmpty())
            continue;
        if (!piece.endsWith(QLatin1Char('.')))
            piece += QLatin1Char('.');
        bullets << piece;
    }
    return bullets;
}

QStringList StartGamePanel::rulesBullets(const QDomElement &game)
{
    // The plus binds tighter than <<, so the auto complete sentence is joined first and added as
    // one bullet after the description's.
    return bulletTexts(Config::helpText(game, Config::DESCRIPTION))
           << QStringLiteral("Auto complete is ")
                  + (Config::isTrue(game, Config::AUTO_COMPLETE_ENABLED) ? QStringLiteral("supported.")
                                                                         : QStringLiteral("not supported."));
}

// The game's name, in capitals, goes before HELP_TITLE only if the page can start the game and the
// catalogue has it.
QString StartGamePanel::title(const QDomElement &game, bool showStartButton)
{
    if (!showStartButton || game.isNull())
        return HELP_TITLE;
    return Config::fullName(game).toUpper() + QStringLiteral(" - ") + HELP_TITLE;
}

QList<StartGamePanel::SimilarGame> StartGamePanel::getSimilarGames(const QString &nameCode, const QString &series)
{
    QList<SimilarGame> games;
    for (int index = 0; index < Config::numberOfGames(); ++index) {
        const QDomElement game = Config::gameAt(index);
        const QString code = Config::text(game, Config::NAME_CODE);
        // Requiring the SERIES element keeps games without one out, even if the given series is
        // empty. The game itself is skipped, and the rest stay in catalogue order.
        if (Config::hasChild(game, Config::SERIES) && Config::text(game, Config::SERIES) == series && code != nameCode)
            games.append({code, Config::fullName(game)});
    }
    return games;
}

void StartGamePanel::displayGame(const QString &nameCode, bool showStartButton)
{
    // Copied before anything else: nameCode can refer to the nameCode of a similar-game button,
    // which fillSimilarGames() overwrites during fill(). After that call only m_currentGameName is
    // reliable.
    m_currentGameName = nameCode;
    m_showStartButton = showStartButton;
    if (!m_decks)
        return; // not built yet: shown once the page is on the stage
    fill(Config::gameByCode(nameCode), showStartButton);
    scrollPane()->scrollToTop();
    // Comes after fill(), which changes the height of the scrolled content.
    layOutForStage();
}

void StartGamePanel::fill(const QDomElement &game, bool showStartButton)
{
    // A code the catalogue lacks gets a page that says so, and nothing to start or mark.
    const bool known = !game.isNull();
    bottomBar()->child(QStringLiteral("startButton"))->setVisible(showStartButton && known);
    for (QGraphicsObject *item : std::initializer_list<QGraphicsObject *>{
             m_favouriteStar, m_decks, m_typeButton, m_timeButton, m_skillButton,
             content<AdvancedClip>(QStringLiteral("stats")), content<AdvancedClip>(QStringLiteral("dividingLine"))})
        item->setVisible(known);

    m_favouriteStar->gotoAndStop(isFavourite(m_currentGameName) ? 3 : 1);
    fillButtons(game, showStartButton);

    // bottom() reads a clip's height, so each stage must be given the height of its bullets before
    // the next section is placed.
    m_layoutTextStage->setHeight(
        fillBullets(m_layoutTextStage, bulletTexts(Config::helpText(game, Config::LAYOUT))));
    fillStats(game);
    panelMiddle()->childAs<TextField>(QStringLiteral("gameNameText"))->setText(title(game, showStartButton));

    auto *goalHeader = content<TextField>(QStringLiteral("goalHeader"));
    auto *goalText = content<TextField>(QStringLiteral("goalText"));
    auto *stats = content<AdvancedClip>(QStringLiteral("stats"));
    // Stats and the dividing line hang from the goal header, not from the goal text: a layout that
    // ends at 150 puts the header at 156, the stats at 198 and the line at 202.
    goalHeader->setY(rounded(bottom(m_layoutTextStage) + 6));
    goalText->setY(bottom(goalHeader) + 6);
    stats->setY(goalHeader->y() + 42);
    content<AdvancedClip>(QStringLiteral("dividingLine"))->setY(goalHeader->y() + 46);
    goalText->setText(known ? Config::helpText(game, Config::GOAL)
                            : QStringLiteral("There is no help for the game \"%1\": it is not one of the games of "
                                             "this program.")
                                  .arg(m_currentGameName));

    auto *rulesHeader = content<TextField>(QStringLiteral("rulesHeader"));
    // Goal text and stats both start below the goal header, so the rules go under whichever
    // reaches lower: ends at 260 and 255 give 268 and 264, and 268 is used. The goal text must be
    // set by now, as its height counts.
    rulesHeader->setY(rounded(std::max(bottom(goalText) + 8, bottom(stats) + 9)));
    m_rulesTextStage->setY(bottom(rulesHeader) + 6);
    // An unknown game passes an empty list, which still clears the bullets of the game before it.
    m_rulesTextStage->setHeight(fillBullets(m_rulesTextStage, known ? rulesBullets(game) : QStringList()));

    const AdvancedClip *table = fillScoringTable(game);
    auto *controlsHeader = content<TextField>(QStringLiteral("controlsHeader"));
    auto *controlsText = content<TextField>(QStringLiteral("controlsText"));
    // Without a scoring table the controls follow directly on the rules.
    controlsHeader->setY(rounded(bottom(table ? table : m_rulesTextStage) + 5));
    controlsText->setY(bottom(controlsHeader) + 6);
    controlsText->setText(Config::controlsText(game));

    // Reads the lower edge of controlsText, so it has to run after that text is set.
    const bool hasSimilarGames = fillSimilarGames(game, showStartButton);
    scrollerContent()->setHeight(hasSimilarGames ? bottom(m_seriesGamesStage) + 4 : rounded(bottom(controlsText) + 7));
}

void StartGamePanel::fillButtons(const QDomElement &game, bool showStartButton)
{
    for (ChipDisplay *button : std::initializer_list<ChipDisplay *>{m_decks, m_typeButton, m_timeButton, m_skillButton})
        button->setTakesPointer(showStartButton);

    SvgClip *icon = m_decks->icon();
    // Frame 1 is the stripped pack and whole packs follow: 1 pack shows frame 2, 2 packs frame 3.
    // The frame is chosen before the icon's width is used for the background.
    icon->gotoAndStop(Config::isStrippedPack(game) ? 1 : Config::text(game, Config::NUMBER_OF_PACKS).toInt() + 1);
    m_decks->setBackgroundWidth(icon->x() + icon->width() + 9);

    m_typeButton->setText(QStringLiteral("TYPE"), Config::text(game, Config::TYPE));
    m_timeButton->setText(QStringLiteral("TIME"), Config::text(game, Config::TIME));
    m_skillButton->setText(QStringLiteral("SKILL"), Config::text(game, Config::SKILL));
    // Each button starts BUTTON_GAP after the one before, so the texts must be set first. If the
    // decks end at 60, the type button stands at 64; with a width of 80 it ends at 144, and the
    // time button stands at 148.
    qreal x = m_decks->x() + m_decks->width();
    for (CustomButton *button : {m_typeButton, m_timeButton, m_skillButton}) {
        button->setX(x + BUTTON_GAP);
        x = button->x() + button->width();
    }
}

qreal StartGamePanel::fillBullets(AdvancedClip *stage, const QStringList &texts)
{
    // childItems() returns a list of its own, so deleting the items, which takes them out of the
    // stage, does not disturb the loop.
    qDeleteAll(stage->childItems());
    qreal y = 0;
    for (const QString &text : texts) {
        // If the register makes no bullet, the text is still placed and the height stays right.
        if (AdvancedClip *bullet = AssetRegister::instance().create(QStringLiteral("BulletPoint"))) {
            bullet->setParentItem(stage);
            bullet->setPos(0, y + 8);
        }
        TextField *field = PanelText::paragraph(stage, text, 5, y, TEXT_WIDTH);
        field->setOpacity(StartPanelScrollableArea::TEXT_ALPHA);
        // Texts 20 and 40 high stand at 0 and 20, and 60 is returned; no texts return 0.
        y += field->height();
    }
    return y;
}

void StartGamePanel::fillStats(const QDomElement &game)
{
    std::shared_ptr<GameRecord> record = gameRecord(m_currentGameName);
    // A game without a record counts as no wins and no losses. The last argument below is the
    // number of plays, not of losses.
    const qsizetype wins = record ? record->stats->winsData.size() : 0;
    const qsizetype losses = record ? record->stats->lossesData.size() : 0;
    fillOddsAndWinRate(content<AdvancedClip>(QStringLiteral("stats")), Config::odds(game), wins, wins + losses);
}

AdvancedClip *StartGamePanel::fillScoringTable(const QDomElement &game)
{
    // m_pokerSquareHelpPanel points to the poker table on show, or is null. Whichever table the
    // last game used is hidden here, so at most one shows at a time.
    if (m_pokerSquareHelpPanel) {
        m_pokerSquareHelpPanel->setVisible(false);
        m_pokerSquareHelpPanel = nullptr;
    } else {
        m_cribbageHelpPanel->setVisible(false);
    }

    const QString nameCode = Config::text(game, Config::NAME_CODE);
    PokerSquareHelpPanel *table = nullptr;
    // The name picks out the Poker Square games and the code then picks the scores: any code but
    // the American one gets the English table.
    if (Config::text(game, Config::NAME) == POKER_SQUARE) {
        m_pokerSquareHelpPanel =
            nameCode == POKER_SQUARE_AMERICAN ? m_pokerSquareAmericanHelpPanel : m_pokerSquareEnglishHelpPanel;
        table = m_pokerSquareHelpPanel;
    } else if (nameCode == CRIBBAGE_SQUARE) {
        table = m_cribbageHelpPanel;
    }

    auto *header = content<TextField>(QStringLiteral("scoringHeader"));
    header->setVisible(table);
    // Needs the height of the rules stage, which fill() sets before this call.
    header->setY(table ? rounded(bottom(m_rulesTextStage) + 5) : 0);
    if (table) {
        table->setVisible(true);
        table->setY(bottom(header) + 6);
    }
    return table;
}

bool StartGamePanel::fillSimilarGames(const QDomElement &game, bool showStartButton)
{
    // Buttons are hidden and used again, never deleted here: the click that leads to this refill
    // comes from one of them and is still being handled.
    for (CustomBasicButton *button : std::as_const(m_seriesGameButtons))
        button->setVisible(false);
    auto *header = content<TextField>(QStringLiteral("similarGamesHeader"));
    const bool hasSeries = Config::hasChild(game, Config::SERIES);
    header->setVisible(hasSeries);
    if (!hasSeries) {
        // The hidden header moves up to the controls header, so it does not stay below the end of
        // a shorter page.
        header->setY(content<TextField>(QStringLiteral("controlsHeader"))->y());
        m_seriesGamesStage->setHeight(0);
        return false;
    }
    header->setY(rounded(bottom(content<TextField>(QStringLiteral("controlsText"))) + 7));
    m_seriesGamesStage->setY(bottom(header) + 4);

    qreal x = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    const QList<SimilarGame> games =
        getSimilarGames(Config::text(game, Config::NAME_CODE), Config::text(game, Config::SERIES));
    for (qsizetype index = 0; index < games.size(); ++index) {
        // The list never shrinks, so the index can at most equal its size, and one new button is
        // enough.
        if (index == m_seriesGameButtons.size()) {
            auto *button = AdvancedClip::create<CustomBasicButton>();
            button->setParentItem(m_seriesGamesStage);
            connect(button, &ButtonClip::clicked, this, [this, button] {
                if (!isShowing())
                    return;
                playButtonSound();
                // Reads the code at the click, not when the button was made, because a reused
                // button stands for another game each time.
                displayGame(button->nameCode, true);
            });
            m_seriesGameButtons.append(button);
        }
        CustomBasicButton *button = m_seriesGameButtons[index];
        button->nameCode = games[index].nameCode;
        button->setText(games[index].label);
        button->setTakesPointer(showStartButton);
        button->setVisible(true);
        // The label is set before this, so the width is that of the new text. At x 300 a button 96
        // wide needs a FLOW_WIDTH of at least 400, or it begins the next row.
        if (x + BUTTON_GAP + button->width() > FLOW_WIDTH) {
            y += button->height() + BUTTON_GAP;
            x = 0;
        }
        button->setPos(x, y);
        x += button->width() + BUTTON_GAP;
        rowHeight = button->height();
    }
    // y is the top of the last row, so one button height is added. A series with no other game
    // gives 0.
    m_seriesGamesStage->setHeight(y + rowHeight);
    return true;
}

void StartGamePanel::setShown(bool shown)
{
    ScrollablePanel::setShown(shown);
    // Catches up with size changes that came while the page was hidden.
    if (shown)
        layOutForStage();
}

QSizeF StartGamePanel::stageSize() const
{
    // Without a scene, or with one no more than 1 wide, the size last given to setSize() is used.
    if (scene() && scene()->sceneRect().width() > 1)
        return scene()->sceneRect().size();
    return m_givenSize;
}

void StartGamePanel::setSize(qreal width, qreal height)
{
    // Stored even while the page shows, because stageSize() falls back on it.
    m_givenSize = QSizeF(width, height);
    // While the page shows, the stage's own size holds, also over a size the
    // shell raised to its minimum: a box laid out for more room than the
    // window has would put the close button out of reach.
    layOut(isVisible() ? stageSize() : m_givenSize);
}

void StartGamePanel::layOutForStage()
{
    layOut(stageSize());
}

void StartGamePanel::layOut(QSizeF size)
{
    // Calls the base class by name. This class's own setSize() would store the stage's size as the
    // given one and call layOut() again without end.
    ScrollablePanel::setSize(size.width(), size.height());
}
