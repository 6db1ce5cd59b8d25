/*
 * Checks that a new store reports its keys as absent until they are written, and that the current
 * player and the list of players share one record.
 */
#include "library/records/SharedObject.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedObjectTest, ANewStoreHasNoKeysUntilTheyAreWritten)
{
    SharedObject store;
    EXPECT_EQ(store.name(), QStringLiteral("Quorbel-velmora"));
    EXPECT_FALSE(store.hasPlayers());
    EXPECT_FALSE(store.hasLogMeInAutomatically());
    EXPECT_EQ(store.currentPlayer(), nullptr);
    EXPECT_FALSE(store.flush()) << "nothing is kept on the device yet, and it says so";

    auto ann = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    store.addPlayer(ann);
    store.setLogMeInAutomatically(true);
    EXPECT_TRUE(store.hasPlayers());
    EXPECT_TRUE(store.logMeInAutomatically());

    store.setCurrentPlayer(ann);
    // The changes are made through currentPlayer() and read back through players(), so they show
    // up there just when both hand out pointers to the same record.
    store.currentPlayer()->options->playSounds = false;
    store.currentPlayer()->gameData.insert(QStringLiteral("spider2Suits"), std::make_shared<GameRecord>());
    EXPECT_FALSE(store.players().first()->options->playSounds) << "one object, not a copy";
    EXPECT_TRUE(store.players().first()->gameData.contains(QStringLiteral("spider2Suits")));
}

} // namespace
