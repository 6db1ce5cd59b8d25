#include "support/RulesFixture.h"
#include "support/StylesInstalled.h"
#include "support/TestOutput.h"

#include "controllers/ControllerFactory.h"
#include "library/display/BackgroundDisplay.h"

#include <QGraphicsScene>
#include <QSet>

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

TEST_F(RulesScreenshotTest, DealtTablesStandInTheMiddleOfTheWindow)
{
    // Laid out for a table 970 wide; the Klondike games of three and four packs are wider.
    const QSet<QString> wider{QStringLiteral("klondikeThreeDecks"), QStringLiteral("klondikeFourDecks")};
    for (const char *name : {"klondikeDeal1", "klondikeThreeDecks", "klondikeFourDecks", "batsford", "whiteheadDeal1",
                             "freecell", "eightOffAnyCardInSpace", "seahavenTowers", "penguin", "beleagueredCastle",
                             "citadel", "fortress", "chessboard"}) {
        const QString code = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        dealOnStage(code);
        save(code);
        if (!wider.contains(code)) {
            EXPECT_EQ(driver->stock()->parentItem()->x() + 485, WIDTH / 2) << "the layout's middle";
        }
    }
}

} // namespace
