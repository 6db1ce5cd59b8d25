/*
 * Runs games through the whole game screen instead of a bare table: a test starts a game by its
 * code, then asks the screen for the engine, the table driver and the play record that come with
 * it. One test deals a list of layouts and measures where the cards lie, the other makes a move
 * with the mouse and takes it back with the keyboard.
 */
#include "support/GameFixture.h"
#include "support/TestOutput.h"

#include "cardLibrary/Card.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/records/PlayRecord.h"

namespace {

// The games of these rules classes on the game screen, made by the game
// registry as the main menu starts them.
class RulesOnTheGameScreenTest : public GameFixture
{
protected:
    RulesOnTheGameScreenTest() : GameFixture(Rules::Registry) {}
};

TEST_F(RulesOnTheGameScreenTest, EachLayoutIsDealtBetweenTheBars)
{
    for (const char *name : {"klondikeDeal3", "gargantua", "freecell", "penguin", "beleagueredCastle", "chessboard",
                             "canfield", "americanToad", "fortyThieves", "lucas", "square", "bakersDozen",
                             "goodMeasure", "martha", "faerieQueen", "salicLaw", "glencoe", "yukon",
                             "yukon2Decks9Columns", "agnesBernauer", "sevenDevils", "bowling", "pokerSquareEnglish",
                             "cribbageSquare", "spider4Suits", "mrsMop", "scorpion2Decks", "laBelleLucieWithADraw",
                             "trefoil"}) {
        const QString code = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        start(code);
        // The driver below needs an engine; a failure here ends the whole test, not just this
        // game's turn.
        ASSERT_NE(engine(), nullptr);
        EXPECT_FALSE(game->noRulesPopUp()->isVisible());
        EXPECT_FALSE(saveSceneShot(scene, QSize(WIDTH, HEIGHT), QStringLiteral("GameScreen-%1.png").arg(code)).isNull());
        // One bar's height is taken off at the top and one at the bottom.
        const QRectF table(0, Game::BAR_HEIGHT, WIDTH, HEIGHT - 2 * Game::BAR_HEIGHT);
        // The whole rectangle of a card must fit, so a card partly under a bar fails too.
        for (const Card *card : driver().allCards())
            EXPECT_TRUE(table.contains(card->sceneBoundingRect())) << "a card outside the table between the bars";
    }
}

TEST_F(RulesOnTheGameScreenTest, TheChessboardChoiceIsThePlaysFirstMoveAndItsUndoKeyTakesItBack)
{
    start(QStringLiteral("chessboard"));
    TableDriver table = driver();
    Card *chosen = table.card(table.columns(), 0);
    table.click(chosen);
    ASSERT_NE(game->currentGameData(), nullptr) << "the first move begins the play record";
    EXPECT_EQ(game->currentGameData()->moves, 1);
    // The group is compared, so the check does not depend on which foundation took the card.
    EXPECT_EQ(chosen->lineOfPlaceholders, table.foundation(0)->groupOfPlaceholders);
    key(Qt::Key_Z);
    EXPECT_EQ(chosen->placeholders, table.columns()) << "back on its column";
}

} // namespace
