#include "support/RulesFixture.h"
#include "support/StylesInstalled.h"
#include "support/TestOutput.h"

#include "controllers/ControllerFactory.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"

#include <QGraphicsScene>
#include <QSet>

#include <cmath>

namespace {

// What a player sees of a dealt table in a window of 1000 by 700, saved for a
// reviewer: one game of each layout.
class RulesScreenshotTest : public RulesFixture
{
protected:
    static constexpr int WIDTH = 1000;
    static constexpr int HEIGHT = 700;

    void SetUp() override
    {
        RulesFixture::SetUp();
        scene.setSceneRect(0, 0, WIDTH, HEIGHT);
        felt = AdvancedClip::create<BackgroundDisplay>();
        felt->setActualSize(WIDTH, HEIGHT);
        scene.addItem(felt);
    }

    void TearDown() override
    {
        if (engine)
            scene.removeItem(engine.get());
        RulesFixture::TearDown();
    }

    // Sets the table up on the stage, as the game screen does, and deals it.
    CardEngine *dealOnStage(const QString &code)
    {
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(code);
        scene.addItem(made.get());
        CardEngine *table = made.release();
        adopt(table);
        table->setSize(WIDTH, HEIGHT);
        return table;
    }

    void save(const QString &code)
    {
        EXPECT_FALSE(saveSceneShot(scene, QSize(WIDTH, HEIGHT), QStringLiteral("rules-%1.png").arg(code)).isNull());
    }

    StylesInstalled styles;
    QGraphicsScene scene;
    BackgroundDisplay *felt = nullptr;
};

// The piles' slots from the leftmost to the rightmost, in window coordinates.
QRectF slotsOnScreen(const TableDriver &driver)
{
    QRectF extent;
    for (const LineOfCardPlaceholders *line : driver.lines())
        extent |= line->parentItem()->mapRectToScene(line->slotsExtent());
    return extent;
}

TEST_F(RulesScreenshotTest, DealtTablesStandInTheMiddleOfTheWindow)
{
    // Laid out for a table 970 wide, whose middle is the window's; these reach past that frame
    // on one side, or stand off its middle, and stand with their piles' middle at the window's.
    // The fan rows start at the table's left edge, so the fan games stand where their layouts'
    // own centring puts them.
    const QSet<QString> offTheFrame{QStringLiteral("klondikeThreeDecks"), QStringLiteral("klondikeFourDecks"),
                                    QStringLiteral("duchess"), QStringLiteral("eagleWing"), QStringLiteral("jubilee"),
                                    QStringLiteral("americanToad"), QStringLiteral("variegatedCanfield"),
                                    QStringLiteral("limited"), QStringLiteral("square"), QStringLiteral("faerieQueen"),
                                    QStringLiteral("salicLaw"), QStringLiteral("glencoe"),
                                    QStringLiteral("yukon2Decks9Columns"), QStringLiteral("sevenDevils"),
                                    QStringLiteral("monteCarlo"),
                                    QStringLiteral("auldLangSyne"), QStringLiteral("amazons"), QStringLiteral("fly")};
    const QSet<QString> fans{QStringLiteral("laBelleLucieWithADraw"), QStringLiteral("trefoil"), QStringLiteral("fan")};
    for (const char *name : {"klondikeDeal1", "klondikeThreeDecks", "klondikeFourDecks", "batsford", "whiteheadDeal1",
                             "freecell", "eightOffAnyCardInSpace", "seahavenTowers", "penguin", "beleagueredCastle",
                             "citadel", "fortress", "chessboard", "simplicity", "duchess", "eagleWing", "sirTommy",
                             "strategy", "jubilee", "americanToad", "variegatedCanfield", "limited", "square",
                             "canfield", "chameleon", "fortyThieves", "fortyAndEight", "lucas", "bakersDozen",
                             "goodMeasure", "martha", "faerieQueen", "salicLaw", "glencoe", "yukon2Decks9Columns",
                             "yukon", "sevenDevils", "agnesSorel", "agnesBernauer", "pyramid", "thirteens",
                             "fourteenOut", "triPeaksOnlyFirstRowFaceUp", "golfAceKingWrap", "blackHole", "monteCarlo",
                             "nestor", "vertical", "perpetualMotion", "accordionDealAll", "accordionDealDuringGame",
                             "spider4Suits", "simpleSimonKeepsSetsOnTableau", "mrsMop", "spiderette",
                             "scorpionMoveSetsToFoundations", "scorpion2Decks", "laBelleLucieWithADraw", "trefoil",
                             "fan",
                             "stalactites", "bristolFoundationsSuit", "calculation", "auldLangSyne", "amazons",
                             "cruel", "maze", "gaps", "fly"}) {
        const QString code = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        dealOnStage(code);
        save(code);
        if (fans.contains(code))
            continue;
        if (offTheFrame.contains(code)) {
            EXPECT_NEAR(slotsOnScreen(*driver).center().x(), WIDTH / 2, 1) << "the piles' middle";
        } else {
            // Within a unit: a layout whose extent is an odd number of units wide is centred on a half unit.
            EXPECT_NEAR(driver->stock()->parentItem()->x() + 485, WIDTH / 2, 1) << "the layout's middle";
        }
    }
}

TEST_F(RulesScreenshotTest, BuilderTablesStandInTheMiddleOfTheWindow)
{
    // These layouts are not balanced about the middle of the 970-wide frame: they stand with their
    // piles' middle at the window's.
    const QSet<QString> offTheFrame{
        QStringLiteral("theSpark"),  QStringLiteral("mountOlympus"),    QStringLiteral("contradance"),
        QStringLiteral("germanPatienceOneRedeal"), QStringLiteral("missMilligan"), QStringLiteral("giant"),
        QStringLiteral("westcliff"), QStringLiteral("easthaven2Decks"), QStringLiteral("busyAces"),
        QStringLiteral("pasSeul")};
    for (const char *name :
         {"betsyRoss", "following", "theSpark", "mountOlympus", "contradance", "fourSeasons", "corners",
          "germanPatienceOneRedeal", "flowerGarden", "brigade", "stonewall", "kingAlbert", "raglan",
          "somerset", "missMilligan", "giant", "sixBySix", "thirtySix", "pasSeul", "westcliff", "easthaven",
          "easthaven2Decks", "busyAces", "fortunesFavor", "carpetAcesNotFoundations", "alhambra"}) {
        const QString code = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        dealOnStage(code);
        save(code);
        if (code == QLatin1String("following")) // centred with its suit chart, which is no pile
            EXPECT_EQ(driver->stock()->parentItem()->x(), std::floor(WIDTH / 2.0 - 763 / 2.0)) << "chart and piles";
        else if (offTheFrame.contains(code))
            EXPECT_NEAR(slotsOnScreen(*driver).center().x(), WIDTH / 2, 1) << "the piles' middle";
        else
            EXPECT_EQ(driver->stock()->parentItem()->x() + 485, WIDTH / 2) << "the layout's middle";
    }
}

} // namespace

namespace {

// The builder games of one pack or two with their own tables: each dealt, and
// the player-choice games with a base card chosen, so a reviewer sees both states.
TEST_F(RulesScreenshotTest, BuilderTablesAsDealt)
{
    for (const char *name : {"blondesAndBrunettes", "queenOfItaly", "littleSpider", "osmosisDeal1", "peekDeal3",
                             "grandfathersClock", "moojub", "bisley12Columns", "bisley13Columns", "windmill", "sultan"}) {
        const QString code = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        CardEngine *table = dealOnStage(code);
        save(code);
        EXPECT_EQ(driver->invariantViolations(), QString());
        if (code == QLatin1String("queenOfItaly")) {
            driver->click(driver->card(driver->columns(), 0));
            driver->settle();
            save(code + QStringLiteral("-chosen"));
        }
        EXPECT_TRUE(table->allowInteraction());
    }
}

// The scorer games with their point texts and score sheet, dealt and part played.
TEST_F(RulesScreenshotTest, ScorerTablesShowTheirPoints)
{
    for (const char *name : {"bowling", "pokerSquareEnglish", "cribbageSquare"}) {
        const QString code = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        dealOnStage(code);
        save(code);
        if (code == QLatin1String("bowling")) {
            // A ball on each pile's top card's own club, then the second ball rolled.
            for (const char *knock : {"AC AS", "3C 3S", "5C 5S"}) {
                const QStringList cards = QString::fromLatin1(knock).split(QLatin1Char(' '));
                driver->click(faceUpCard(cards.at(0)));
                driver->click(faceUpCard(cards.at(1)));
            }
            for (QGraphicsItem *item : driver->stock()->parentItem()->childItems()) {
                if (auto *clip = dynamic_cast<AdvancedClip *>(item)) {
                    if (auto *roll = clip->childAs<ButtonClip>(QStringLiteral("rollBallButton")))
                        emit roll->clicked();
                }
            }
        } else {
            // Every place of the first two rows filled.
            const int places = code == QLatin1String("cribbageSquare") ? 8 : 10;
            for (int place = 0; place < places; ++place)
                driver->drag(driver->card(driver->waste()), driver->temporaryLine(place / (places / 2)), place % (places / 2));
        }
        driver->settle();
        save(code + QStringLiteral("-played"));
    }
}

} // namespace
