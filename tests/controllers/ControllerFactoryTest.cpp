/*
 * Checks the registry that turns a game code into a rules object, using one handwritten table of
 * codes, class names and argument texts as the reference. The first tests compare that table with
 * the registered codes, the waiting codes and the game catalogue, without making an object. The
 * later ones ask the factory for objects, compare the dynamic class name with the table, then run
 * a check looked up by that class name. Many of these checks set up and deal a real table and read
 * the arguments back from its layout, so they change the object they are given. Dealing depends on
 * a global edition setting, which the dealing helper switches and puts back.
 */
#include "controllers/ControllerFactory.h"

#include "controllers/GolfController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "controllers/Config.h"
#include "library/core/GlobalVars.h"
#include "support/TableDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <typeinfo>

namespace {

// Which group of rules classes plays a game, as its catalogue type tells.
enum class Family { Packing, Builder, Other };

// One row of the reference table. The arguments are kept as source text, so that they can be
// compared with the waiting rows letter for letter and parsed again by the argument checks.
struct Expected
{
    const char *nameCode;
    const char *className;
    // Empty for a constructor without arguments. Otherwise the values are separated by a comma and
    // one space, exactly the separator argumentsOf splits on; "9,7" would stay a single piece.
    const char *arguments;
    // Compared only for codes that the catalogue lists. For the variants outside the catalogue no
    // test reads it.
    Family family;
};

// Every code the registry knows, with the class and the constructor arguments
// that the registry passes: the 158 catalogue games and four variants.
const std::vector<Expected> EXPECTED = {
    {"accordionDealAll", "AccordionController", "true", Family::Other},
    {"accordionDealDuringGame", "AccordionController", "false", Family::Other},
    {"acesUp", "AcesUpController", "", Family::Other},
    {"agnesBernauer", "AgnesBernauerController", "", Family::Builder},
    {"agnesSorel", "AgnesSorelController", "", Family::Builder},
    {"alhambra", "AlhambraController", "", Family::Builder},
    {"aliBaba", "FortyThievesController", "false, false, 10", Family::Packing},
    {"amazons", "AmazonsController", "", Family::Builder},
    {"americanToad", "AmericanToadController", "", Family::Packing},
    {"auldLangSyne", "AuldLangSyneController", "true", Family::Builder},
    {"bakersDozen", "BakersDozenController", "true, false", Family::Packing},
    {"bakersGame", "FreecellController", "false", Family::Packing},
    {"batsford", "GargantuaController", "true", Family::Packing},
    {"beleagueredCastle", "BeleagueredCastleController", "false", Family::Packing},
    {"betsyRoss", "BetsyRossController", "", Family::Builder},
    {"bisley12Columns", "BisleyController", "12", Family::Builder},
    {"bisley13Columns", "BisleyController", "13", Family::Builder},
    {"blackHole", "BlackHoleController", "", Family::Other},
    {"blindPatience", "BlindPatienceController", "", Family::Packing},
    {"blondesAndBrunettes", "QueenOfItalyController", "true, 9, 10, true", Family::Builder},
    {"bowling", "BowlingController", "", Family::Other},
    {"brigade", "FlowerGardenController", "7", Family::Builder},
    {"bristolFoundationsNotSuit", "BristolController", "false", Family::Builder},
    {"bristolFoundationsSuit", "BristolController", "true", Family::Builder},
    {"busyAces", "BusyAcesController", "", Family::Builder},
    {"calculation", "CalculationController", "", Family::Builder},
    {"canfield", "CanfieldController", "3", Family::Packing},
    {"canfield2Decks", "VariegatedCanfieldController", "-1", Family::Packing},
    {"carpetAcesFoundations", "CarpetController", "true", Family::Builder},
    {"carpetAcesNotFoundations", "CarpetController", "false", Family::Builder},
    {"castlesInSpain", "BakersDozenController", "false, true", Family::Packing},
    {"chameleon", "ChameleonController", "", Family::Packing},
    {"chessboard", "FortressController", "true", Family::Packing},
    {"citadel", "CitadelController", "", Family::Packing},
    {"colours", "ColoursController", "", Family::Other},
    {"contradance", "ContradanceController", "", Family::Builder},
    {"corners", "FourSeasonsController", "true, false", Family::Builder},
    {"cribbageSquare", "CribbageSquareController", "", Family::Other},
    {"cruel", "CruelController", "", Family::Builder},
    {"czarina", "FourSeasonsController", "true, true", Family::Builder},
    {"deuces", "DeucesController", "true", Family::Packing},
    {"duchess", "DuchessController", "", Family::Builder},
    {"eagleWing", "EagleWingController", "", Family::Builder},
    {"easthaven", "EasthavenController", "1", Family::Builder},
    {"easthaven2Decks", "EasthavenController", "2", Family::Builder},
    {"eightOffAnyCardInSpace", "EightOffController", "false", Family::Packing},
    {"eightOffOnlyKingInSpace", "EightOffController", "true", Family::Packing},
    {"faerieQueen", "FaerieQueenController", "false", Family::Packing},
    {"fallingStar", "QueenOfItalyController", "true, 8, 11, true", Family::Builder},
    {"fan", "FanController", "", Family::Packing},
    {"flowerGarden", "FlowerGardenController", "6", Family::Builder},
    {"fly", "FrogController", "true", Family::Other},
    {"following", "FollowingController", "", Family::Builder},
    {"fortress", "FortressController", "false", Family::Packing},
    {"fortunesFavor", "FortunesFavorController", "", Family::Builder},
    {"fortyAndEight", "FortyThievesController", "false, true, 8", Family::Packing},
    {"fortyThieves", "FortyThievesController", "false, true, 10", Family::Packing},
    {"fourSeasons", "FourSeasonsController", "false, true", Family::Builder},
    {"fourteenOut", "FourteenOutController", "", Family::Other},
    {"freecell", "FreecellController", "true", Family::Packing},
    {"frog", "FrogController", "false", Family::Other},
    {"gaps", "GapsController", "", Family::Other},
    {"gargantua", "GargantuaController", "false", Family::Packing},
    {"generalsPatience", "QueenOfItalyController", "false, 9, 13, false", Family::Builder},
    {"germanPatienceNoRedeal", "GermanPatienceController", "0", Family::Builder},
    {"germanPatienceOneRedeal", "GermanPatienceController", "1", Family::Builder},
    {"giant", "MissMilliganController", "false", Family::Builder},
    {"glencoe", "IntrigueController", "IntrigueController::ONLY_MOVE_WHEN_SAME_SUIT_QUEEN_BELOW", Family::Packing},
    {"golfAceKingWrap", "GolfController", "GolfController::ALLOW", Family::Other},
    {"golfKingEndsSequence", "GolfController", "GolfController::KING_ENDS_SEQUENCE", Family::Other},
    {"golfNoAceKingWrap", "GolfController", "GolfController::DO_NOT_ALLOW", Family::Other},
    {"goodMeasure", "GoodMeasureController", "", Family::Packing},
    {"grandfathersClock", "GrandfathersClockController", "", Family::Builder},
    {"indian", "IndianController", "", Family::Packing},
    {"intrigue", "IntrigueController", "IntrigueController::ALWAYS_MOVE_TO_FOUNDATIONS", Family::Packing},
    {"jubilee", "JubileeController", "", Family::Other},
    {"kingAlbert", "KingAlbertController", "9, 7", Family::Builder},
    {"klondikeDeal1", "KlondikeController", "1, 1", Family::Packing},
    {"klondikeDeal3", "KlondikeController", "3, 1", Family::Packing},
    {"klondikeFourDecks", "KlondikeController", "1, 4", Family::Packing},
    {"klondikeThreeDecks", "KlondikeController", "1, 3", Family::Packing},
    {"klondikeTwoDecks", "KlondikeController", "1, 2", Family::Packing},
    {"laBelleLucieStandard", "LaBelleLucieController", "false, false, true", Family::Packing},
    {"laBelleLucieWithADraw", "LaBelleLucieController", "false, true, true", Family::Packing},
    {"ladyBetty", "LadyBettyController", "", Family::Other},
    {"laggardLady", "IntrigueController", "IntrigueController::ONLY_MOVE_WHEN_QUEEN_BELOW", Family::Packing},
    {"limited", "LimitedController", "", Family::Packing},
    {"littleSpider", "LittleSpiderController", "", Family::Builder},
    {"lucas", "LucasController", "", Family::Packing},
    {"maria", "MariaController", "true", Family::Packing},
    {"martha", "MarthaController", "", Family::Packing},
    {"maze", "MazeController", "", Family::Other},
    {"midshipman", "MariaController", "false", Family::Packing},
    {"missMilligan", "MissMilliganController", "true", Family::Builder},
    {"monteCarlo", "MonteCarloController", "", Family::Other},
    {"moojub", "MoojubController", "", Family::Builder},
    {"mountOlympus", "MountOlympusController", "", Family::Builder},
    {"mrsMop", "MrsMopController", "", Family::Packing},
    {"nestor", "NestorController", "8", Family::Other},
    {"numberTen", "RankAndFileController", "2", Family::Packing},
    {"osmosisDeal1", "OsmosisController", "false, 1", Family::Builder},
    {"osmosisDeal3", "OsmosisController", "false, 3", Family::Builder},
    {"pasSeul", "PasSeulController", "", Family::Builder},
    {"peekDeal1", "OsmosisController", "true, 1", Family::Builder},
    {"peekDeal3", "OsmosisController", "true, 3", Family::Builder},
    {"penguin", "PenguinController", "", Family::Packing},
    {"perpetualMotion", "PerpetualMotionController", "", Family::Other},
    {"pokerSquareAmerican", "PokerSquareController", "false", Family::Other},
    {"pokerSquareEnglish", "PokerSquareController", "true", Family::Other},
    {"pyramid", "PyramidController", "2", Family::Other},
    {"queenOfItaly", "QueenOfItalyController", "false, 9, 11, true", Family::Builder},
    {"raglan", "KingAlbertController", "9, 6", Family::Builder},
    {"rainbow", "CanfieldController", "1", Family::Packing},
    {"rankAndFile", "RankAndFileController", "1", Family::Packing},
    {"russianRozavaruz", "YukonController", "false, 1, 7", Family::Builder},
    {"salicLaw", "FaerieQueenController", "true", Family::Packing},
    {"scorpion2Decks", "ScorpionController", "true, 2", Family::Packing},
    {"scorpionKeepsSetsOnTableau", "ScorpionController", "true, 1", Family::Packing},
    {"scorpionMoveSetsToFoundations", "ScorpionController", "false, 1", Family::Packing},
    {"scotchPatience", "ScotchPatienceController", "", Family::Packing},
    {"seahavenTowers", "SeahavenTowersController", "", Family::Packing},
    {"sevenDevils", "SevenDevilsController", "", Family::Builder},
    {"shamrocks", "ShamrocksController", "", Family::Packing},
    {"shifting", "ShiftingController", "", Family::Other},
    {"simpleSimonKeepsSetsOnTableau", "SimpleSimonController", "true", Family::Packing},
    {"simpleSimonMoveSetsToFoundations", "SimpleSimonController", "false", Family::Packing},
    {"simplicity", "SimplicityController", "", Family::Builder},
    {"sirTommy", "SirTommyController", "", Family::Other},
    {"sixBySix", "SixBySixController", "", Family::Builder},
    {"somerset", "KingAlbertController", "10, 0", Family::Builder},
    {"spanishPatience", "BakersDozenController", "true, true", Family::Packing},
    {"spider1Suit", "SpiderController", "1", Family::Packing},
    {"spider2Suits", "SpiderController", "2", Family::Packing},
    {"spider4Suits", "SpiderController", "4", Family::Packing},
    {"spiderette", "SpideretteController", "", Family::Packing},
    {"square", "DeucesController", "false", Family::Packing},
    {"stalactites", "StalactitesController", "", Family::Builder},
    {"stonewall", "StonewallController", "", Family::Builder},
    {"storehouse", "StorehouseController", "", Family::Packing},
    {"strategy", "StrategyController", "", Family::Other},
    {"streets", "FortyThievesController", "true, true, 10", Family::Packing},
    {"streetsAndAlleys", "BeleagueredCastleController", "true", Family::Packing},
    {"sultan", "SultanController", "", Family::Builder},
    {"superFlowerGarden", "LaBelleLucieController", "false, false, false", Family::Packing},
    {"tamOShanter", "AuldLangSyneController", "false", Family::Builder},
    {"theSpark", "TheSparkController", "", Family::Builder},
    {"thirteens", "ThirteensController", "", Family::Other},
    {"thirtySix", "ThirtySixController", "", Family::Builder},
    {"thumbAndPouch", "ThumbAndPouchController", "", Family::Packing},
    {"trefoil", "LaBelleLucieController", "true, false, true", Family::Packing},
    {"triPeaksAllCardsFaceUp", "TriPeaksController", "true", Family::Other},
    {"triPeaksOnlyFirstRowFaceUp", "TriPeaksController", "false", Family::Other},
    {"variegatedCanfield", "VariegatedCanfieldController", "2", Family::Packing},
    {"vertical", "NestorController", "7", Family::Other},
    {"westcliff", "WestcliffController", "", Family::Builder},
    {"whiteheadDeal1", "WhiteheadController", "1", Family::Packing},
    {"whiteheadDeal3", "WhiteheadController", "3", Family::Packing},
    {"willOTheWisp", "WillOTheWispController", "", Family::Packing},
    {"windmill", "WindmillController", "", Family::Builder},
    {"yukon", "YukonController", "true, 1, 7", Family::Builder},
    {"yukon2Decks10Columns", "YukonController", "true, 2, 10", Family::Builder},
    {"yukon2Decks9Columns", "YukonController", "true, 2, 9", Family::Builder},
};

// These codes have a row in EXPECTED but no entry in the catalogue. The catalogue test crosses off
// each code it meets and must be left with exactly this set, so a variant that gains a catalogue
// entry has to be removed here.
const QSet<QString> VARIANTS_OUTSIDE_THE_CATALOGUE = {"bisley13Columns", "carpetAcesFoundations", "whiteheadDeal3",
                                                      "yukon2Decks10Columns"};

// Maps the catalogue's type text to a family. The comparison is exact, so "Klondike" gives Packing
// and "Builder" gives Builder, while a type that is not listed, or is spelt differently, falls
// through to Other.
Family familyOfType(const QString &type)
{
    // Static, so the set is built on the first call and shared by the later ones, which come once
    // per catalogue game.
    static const QSet<QString> packing = {"Baker's Dozen", "Canfield", "Castle", "Faerie Queen", "Fan",
                                          "Forty Thieves", "Freecell", "Klondike", "Spider"};
    if (packing.contains(type))
        return Family::Packing;
    return type == QStringLiteral("Builder") ? Family::Builder : Family::Other;
}

// Searches the rows in order and returns the first whose code matches exactly, including case. The
// pointer goes into the constant table, so it stays valid and nobody frees it. An unknown code
// gives nullptr, which callers have to rule out before reading the row.
const Expected *expectedFor(const QString &nameCode)
{
    for (const Expected &row : EXPECTED)
        if (nameCode == QLatin1String(row.nameCode))
            return &row;
    return nullptr;
}

// Returns a list rather than a set, so that a code waiting twice is still there twice when its
// size is compared with that of the set.
QStringList pendingCodes()
{
    QStringList codes;
    for (const ControllerFactory::PendingRules &row : ControllerFactory::notBuiltYet())
        codes.append(QString::fromLatin1(row.nameCode));
    return codes;
}

QStringList registeredCodes()
{
    // The result is held in a named vector because the list is built from a begin and an end that
    // must belong to the same container; two separate calls could hand back iterators of two
    // different vectors.
    const std::vector<QString> codes = ControllerFactory::registeredCodes();
    return QStringList(codes.begin(), codes.end());
}

} // namespace

// The registered and the waiting codes must split the reference table between them: no repeats
// within either list, no code in both, and together exactly the codes of EXPECTED. A new game
// therefore needs a row here and a place in one of the two lists.
TEST(ControllerFactoryTest, EveryCodeIsRegisteredOrWaitsForItsRulesClass)
{
    const QStringList registered = registeredCodes();
    const QStringList pending = pendingCodes();
    const QSet<QString> registeredSet(registered.begin(), registered.end());
    const QSet<QString> pendingSet(pending.begin(), pending.end());
    // A set drops repeats, so it comes out smaller than its list when a code occurs twice: three
    // entries with one repeat give a set of two.
    EXPECT_EQ(registeredSet.size(), registered.size()) << "a code is registered twice";
    EXPECT_EQ(pendingSet.size(), pending.size()) << "a code waits twice";
    // intersect changes the set it is called on, so it works on a temporary copy. The original is
    // still needed whole for the union at the end.
    EXPECT_TRUE(QSet<QString>(registeredSet).intersect(pendingSet).isEmpty()) << "a code is both made and waiting";

    QSet<QString> expected;
    for (const Expected &row : EXPECTED)
        expected.insert(QString::fromLatin1(row.nameCode));
    // 158 catalogue games and four variants make 162 distinct codes. This stops the test before
    // the union is compared with a reference table that has lost a row or had one code typed over
    // another.
    ASSERT_EQ(expected.size(), 162);
    EXPECT_EQ(registeredSet + pendingSet, expected);
}

// The waiting rows must already carry the class name and argument text of the reference table. The
// texts are compared character by character, so a different spacing between arguments counts as a
// difference. With no rows waiting, the loop has nothing to do and the test passes.
TEST(ControllerFactoryTest, WaitingRowsKeepTheClassAndArgumentsOfTheirFutureRow)
{
    for (const ControllerFactory::PendingRules &row : ControllerFactory::notBuiltYet()) {
        // Adds the code to each failure message from this pass of the loop, since the assertions
        // below print only the class or argument text.
        SCOPED_TRACE(row.nameCode);
        const Expected *expected = expectedFor(QString::fromLatin1(row.nameCode));
        ASSERT_NE(expected, nullptr);
        EXPECT_STREQ(row.className, expected->className);
        EXPECT_STREQ(row.arguments, expected->arguments);
    }
}

// A consistency rule of the reference table alone; the factory is not asked. A class made without
// arguments can make only one kind of game, so its name without the ending, and with a small first
// letter, must be that game's code.
TEST(ControllerFactoryTest, ClassesWithoutArgumentsServeTheCodeOfTheirName)
{
    for (const Expected &row : EXPECTED) {
        if (*row.arguments != '\0')
            continue;
        // Cuts ten characters off the end without looking at them, so a class name with another
        // ending shows up as a mismatch below. "AcesUpController" becomes "AcesUp", and then
        // "acesUp" once the first letter is lowered.
        QString name = QString::fromLatin1(row.className).chopped(int(qstrlen("Controller")));
        name[0] = name[0].toLower();
        EXPECT_EQ(name, QString::fromLatin1(row.nameCode));
    }
}

TEST(ControllerFactoryTest, OnlyClassesNotWrittenYetWait)
{
    // Once a rules class exists, its codes must move into the table.
    const QDir controllers(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../src/controllers")));
    // Guards the loop that follows. The path is built from this source file's own location as the
    // compiler saw it; if it led nowhere, no header would be found and each waiting class would
    // seem to be unwritten.
    ASSERT_TRUE(controllers.exists(QStringLiteral("ControllerFactory.h"))) << controllers.path().toStdString();
    // A waiting class is recognised as written by its header alone: "<class name>.h" in the
    // controllers directory is enough to fail the row.
    for (const ControllerFactory::PendingRules &row : ControllerFactory::notBuiltYet())
        EXPECT_FALSE(controllers.exists(QString::fromLatin1(row.className) + QStringLiteral(".h")))
            << row.className << " exists, so " << row.nameCode << " belongs in the table";
}

// Walks the catalogue and compares each game's type with the family in the reference table. It
// checks both directions: each catalogue code must have a row, and the rows left over must be the
// known variants.
TEST(ControllerFactoryTest, CatalogueGamesAreMadeByTheRulesOfTheirType)
{
    // Starts with all the codes of the reference table; the loop below takes out those the
    // catalogue lists.
    QSet<QString> outside;
    for (const Expected &row : EXPECTED)
        outside.insert(QString::fromLatin1(row.nameCode));
    for (int index = 0; index < Config::numberOfGames(); ++index) {
        const QDomElement game = Config::gameAt(index);
        const QString code = Config::text(game, Config::NAME_CODE);
        const Expected *expected = expectedFor(code);
        // Without a row there is no family to compare, so the test ends here and names the code
        // instead of reading through a null pointer.
        ASSERT_NE(expected, nullptr) << code.toStdString();
        EXPECT_EQ(expected->family, familyOfType(Config::text(game, Config::TYPE))) << code.toStdString();
        outside.remove(code);
    }
    // With 162 codes at the start and 158 catalogue games crossed off, four must remain. The sets
    // are compared by content, so four other leftovers would fail too.
    EXPECT_EQ(outside, VARIANTS_OUTSIDE_THE_CATALOGUE);
}

namespace {

using Line = LineOfCardPlaceholders;

// A made rules object, set up and dealt without animations in the mobile
// edition (a tap picks a card up), seen through the table driver.
struct Dealt
{
    // The old edition is saved in the initialiser list, before the body overwrites it. The new
    // edition is set before setup and the deal, so both of them run under it. The driver refers to
    // the engine it is given, so the engine must outlive this object.
    explicit Dealt(CardEngine &engine) : driver(engine), edition(GlobalVars::VERSION)
    {
        GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
        engine.setup();
        engine.dealCards();
    }
    // Puts the global back when the check leaves its scope, by whichever return, so the next
    // object is not made or dealt under an edition left behind by this one.
    ~Dealt() { GlobalVars::VERSION = edition; }
    // Recognises a foundation by asking back: the line must belong to a group, and the driver must
    // return that same line as the foundation with the line's own group number. A grouped line of
    // another kind fails the second test. Each comparison adds 0 or 1.
    int foundations() const
    {
        int count = 0;
        for (Line *line : driver.lines())
            count += line->groupOfPlaceholders && line == driver.foundation(line->currentGroupPlaceholderNumber);
        return count;
    }
    // Works by elimination: all lines, less the foundations, the waste and the columns where
    // present, and less one more line taken for granted. Ten lines with four foundations, a waste
    // and columns give 10 - 4 - 1 - 1 - 1 = 3. The size is cast to int first so that the
    // subtraction is signed.
    int temporaryLines() const
    {
        return static_cast<int>(driver.lines().size()) - foundations() - (driver.waste() ? 1 : 0)
               - (driver.columns() ? 1 : 0) - 1;
    }
    // Goes through all cards and counts those whose line is the columns line and whose face shows.
    // Cards in temporary lines are not included, even on tables that lay their columns out there.
    int faceUpInColumns() const
    {
        int count = 0;
        for (const Card *card : driver.allCards())
            count += card->placeholders == driver.columns() && !card->showingBack();
        return count;
    }
    // Adds up the cards in place 0 of each foundation. It relies on the foundations being numbered
    // from 0 without gaps, as it uses their count as the upper limit.
    int cardsOnFoundations() const
    {
        int count = 0;
        for (int index = 0; index < foundations(); ++index)
            count += driver.foundation(index)->getPlaceholder(0).length();
        return count;
    }
    // How many cards one click on the stock turns onto the waste.
    int cardsPerStockClick()
    {
        driver.clickStock();
        driver.engine().pause(); // the click started the clock
        return driver.waste()->getPlaceholder(0).length();
    }
    TableDriver driver;
    QString edition;
};

// Splits the argument text into its values: "false, true, 8" gives three pieces. Empty parts are
// skipped so that an empty text gives an empty list and not a list with one empty string. Checks
// read the pieces with value(), which returns an empty string for a missing position.
QStringList argumentsOf(const QString &arguments)
{
    return arguments.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// Only the exact word counts as true. A missing argument arrives as an empty string and so reads
// as false.
bool flag(const QString &argument)
{
    return argument == QLatin1String("true");
}

// A planner game without arguments: after the deal the waste holds one card
// and the stock the rest of one pack (but the aces Strategy sends up at once),
// never to be turned back.
bool plannerCheck(CardEngine &engine, const QString &arguments)
{
    Dealt table(engine);
    // One card on the waste and 51 others make a full pack. Cards sent up during the deal have
    // left the stock, so they are added back: with two aces up, a stock of 49 still gives 51.
    return arguments.isEmpty() && engine.maxRedeals == 0 && table.driver.waste()->getPlaceholder(0).length() == 1
           && table.driver.stock()->getPlaceholder(0).length() + table.cardsOnFoundations() == 51;
}
// Golf's wrap rule, read through the class's own protected field, named as its constant.
struct GolfRule : GolfController
{
    // Turns the stored rule back into the name of its constant, so that it can be compared with
    // the argument text of the reference table. No GolfRule object is ever made; the type exists
    // only to gain access to the protected field.
    static QString constantOf(const GolfController &golf)
    {
        // Inside a derived class a protected field cannot be read through a plain base object, so
        // golf.kingAceWrap would not compile. A pointer to the member, named through the derived
        // class, is allowed and can then be applied to the base object.
        const QString &rule = golf.*(&GolfRule::kingAceWrap);
        if (rule == ALLOW)
            return QStringLiteral("ALLOW");
        if (rule == DO_NOT_ALLOW)
            return QStringLiteral("DO_NOT_ALLOW");
        // A value that matches none of the three constants is returned as it is, so the comparison
        // with the expected name fails instead of passing for one of them.
        return rule == KING_ENDS_SEQUENCE ? QStringLiteral("KING_ENDS_SEQUENCE") : rule;
    }
};

// One entry per rules class in the table: whether the object was made with the
// arguments the registry row passes (as written in EXPECTED), told by the table it lays out and deals.
using ArgumentCheck = std::function<bool(CardEngine &engine, const QString &arguments)>;
// Keyed by class, so a single check has to tell apart all the argument texts that the class has in
// EXPECTED. The checks for classes without arguments require the text to be empty; giving such a
// class an argument fails until its check is extended. A class missing from the map is caught by
// the test that uses it.
const QMap<QString, ArgumentCheck> ARGUMENT_CHECKS = {
    {"KlondikeController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         const int perClick = given.value(0).toInt();
         const int packs = given.value(1).toInt();
         Dealt table(engine);
         // "1, 2" expects 8 foundations, 104 cards, 5 + 2 * 2 = 9 columns and one card per click;
         // "3, 1" expects 4, 52, 7 and three cards. The click comes last because it alters the
         // table.
         return table.foundations() == 4 * packs && engine.allCardsRandom->size() == 52 * packs
                && table.driver.columns()->numberOfPlaceholders == 5 + 2 * packs && engine.maxRedeals == -1
                && table.cardsPerStockClick() == perClick;
     }},
    {"GargantuaController",
     [](CardEngine &engine, const QString &arguments) {
         const bool kingSlots = flag(arguments);
         Dealt table(engine);
         // The argument changes two things at once: true adds a temporary line and takes away the
         // redeal, false leaves out the line and allows one redeal.
         return table.temporaryLines() == (kingSlots ? 1 : 0) && engine.maxRedeals == (kingSlots ? 0 : 1)
                && engine.allCardsRandom->size() == 104;
     }},
    {"WhiteheadController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The click gives 1 or 3, the same number that is passed to the constructor, so the text
         // is simply converted and compared.
         return engine.maxRedeals == 0 && table.cardsPerStockClick() == arguments.toInt();
     }},
    {"FreecellController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The only difference looked for is the building rule of the columns: alternating colours
         // for "freecell", same suit for "bakersGame".
         return table.driver.columns()->buildStackOption
                == (flag(arguments) ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT);
     }},
    {"EightOffController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The argument decides what an empty column accepts: only a king, or any card.
         return table.driver.columns()->cardInSpace()
                == (flag(arguments) ? Line::ALLOW_ONLY_KING_AT_POSITION : Line::ALLOW_ALL_CARDS_AT_POSITION);
     }},
    {"BeleagueredCastleController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return table.cardsOnFoundations() == (flag(arguments) ? 4 : 0);
     }},
    {"FortressController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return table.driver.columns()->moveStackOption
                == (flag(arguments) ? Line::CANNOT_MOVE_CARDS : Line::SAME_SUIT);
     }},
    {"GrandfathersClockController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.foundations() == 12 && table.temporaryLines() == 2;
     }},
    {"BisleyController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // This layout spreads its columns over two temporary lines, so neither line alone shows
         // the constructor's number; their places together must give 12 or 13.
         const int columns = table.driver.temporaryLine(0)->numberOfPlaceholders
                             + table.driver.temporaryLine(1)->numberOfPlaceholders;
         return columns == arguments.toInt() && table.foundations() == 8 && table.cardsOnFoundations() == 4;
     }},
    {"MoojubController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 0 && table.foundations() == 0
                && table.temporaryLines() == 4 && table.driver.stock()->getPlaceholder(0).length() == 48;
     }},
    {"WindmillController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 0 && engine.allCardsRandom->size() == 104
                && table.foundations() == 5 && table.cardsPerStockClick() == 1;
     }},
    {"SultanController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 2 && engine.allCardsRandom->size() == 104
                && table.cardsOnFoundations() == 8 && table.cardsPerStockClick() == 1;
     }},
    {"LittleSpiderController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 0 && table.temporaryLines() == 2
                && table.driver.stock()->getPlaceholder(0).length() == 44;
     }},
    {"OsmosisController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         Dealt table(engine);
         // The pile is held by reference and read before the stock is clicked. Its head card shows
         // whether the covered cards lie open, which is what the first argument decides; its tail
         // card must be face up in either case.
         const auto &pile = table.driver.temporaryLine(0)->getPlaceholder(0);
         const bool faceUp = !pile.headItem()->showingBack();
         return faceUp == flag(given.value(0)) && !pile.tailItem()->showingBack()
                && table.cardsPerStockClick() == given.value(1).toInt();
     }},
    {"QueenOfItalyController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         const bool dealtBaseCard = flag(given.value(0));
         Dealt table(engine);
         const TableDriver &d = table.driver;
         // Each of the four arguments has its own trace. For "false, 9, 13, false" the table must
         // have nine columns, thirteen cards in the temporary pile, no card on the foundations,
         // columns whose cards cannot be moved, and foundations built in suit. A true first
         // argument means one base card is dealt and single cards may move.
         return engine.maxRedeals == 0 && engine.allCardsRandom->size() == 104
                && d.columns()->numberOfPlaceholders == given.value(1).toInt()
                && d.temporaryLine(0)->getPlaceholder(0).length() == given.value(2).toInt()
                && table.cardsOnFoundations() == (dealtBaseCard ? 1 : 0)
                && d.columns()->moveStackOption
                       == (dealtBaseCard ? Line::CANNOT_MOVE_MORE_THAN_ONE_CARD : Line::CANNOT_MOVE_CARDS)
                && d.foundation(0)->buildStackOption
                       == (flag(given.value(3)) ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT);
     }},
    {"FaerieQueenController",
     [](CardEngine &engine, const QString &arguments) {
         const bool queenRow = flag(arguments);
         Dealt table(engine);
         // True doubles the foundations to sixteen and lets the first one open with a 12; false
         // keeps eight, the first opening with a 1.
         return table.foundations() == (queenRow ? 16 : 8) && engine.allCardsRandom->size() == 104
                && engine.maxRedeals == 0 && table.driver.foundation(0)->cardInSpace() == (queenRow ? 12 : 1);
     }},
    // The mode shows when a 5 of the first queen's suit goes onto the empty foundation above the
    // still empty column 1: Laggard Lady refuses it; Glencoe's first pair takes only that suit.
    {"IntrigueController",
     [](CardEngine &engine, const QString &arguments) {
         // Three modes have to be told apart, so the check makes one move and looks at two
         // results: whether the five was accepted, and whether the first foundation became bound
         // to the queen's suit.
         Dealt table(engine);
         TableDriver &d = table.driver;
         const QString queenSuit = d.card(d.columns(), 0)->suit;
         Card *five = nullptr;
         // Runs through all the cards and keeps the last one that fits. If several cards share the
         // number and suit, it does not matter which is used.
         for (Card *card : d.allCards())
             five = card->number == 5 && card->suit == queenSuit ? card : five;
         // After a random deal the five may be in any line, so it is taken out of the line it
         // reports as its own.
         five->placeholders->removeCards({five});
         five->turnover();
         // The five is laid on the queen's own column, place 0, so that column 1 stays empty. The
         // target, foundation 9, stands above that empty column, so whether a queen lies below
         // makes the difference.
         d.columns()->addCard(five, 0, false, -1, true, false);
         const bool taken = d.drag(five, d.foundation(9), 0);
         const bool claimed = d.foundation(0)->restrictedSuits == QStringList{queenSuit};
         // Always moving accepts the five and binds no suit; needing a queen below refuses it;
         // needing the queen of the same suit accepts it and also binds the first foundation. Any
         // other text reaches the last line and gives false.
         if (arguments == QLatin1String("IntrigueController::ALWAYS_MOVE_TO_FOUNDATIONS"))
             return taken && !claimed;
         if (arguments == QLatin1String("IntrigueController::ONLY_MOVE_WHEN_QUEEN_BELOW"))
             return !taken && !claimed;
         return arguments == QLatin1String("IntrigueController::ONLY_MOVE_WHEN_SAME_SUIT_QUEEN_BELOW") && taken
                && claimed;
     }},
    {"YukonController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         Dealt table(engine);
         // "false, 1, 7" expects building in suit with 52 cards in 7 columns; "true, 2, 10"
         // expects alternating colours with 104 cards in 10 columns.
         return table.driver.columns()->buildStackOption
                    == (flag(given.value(0)) ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT)
                && engine.allCardsRandom->size() == 52 * given.value(1).toInt()
                && table.driver.columns()->numberOfPlaceholders == given.value(2).toInt();
     }},
    // The stock deals one card onto each column, or onto each reserve pile, at a time.
    {"AgnesSorelController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The stock is clicked directly because cardsPerStockClick measures the waste, and here
         // the cards go elsewhere. The effect is read from what is left in the stock.
         table.driver.clickStock();
         return arguments.isEmpty() && engine.maxRedeals == 0 && table.driver.stock()->getPlaceholder(0).length() == 16;
     }},
    {"AgnesBernauerController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         table.driver.clickStock();
         // Place 6 is the seventh reserve pile. Finding two cards there shows that the click
         // reached the far end of the row.
         return arguments.isEmpty() && engine.maxRedeals == 0 && table.driver.stock()->getPlaceholder(0).length() == 9
                && table.driver.temporaryLine(0)->getPlaceholder(6).length() == 2;
     }},
    {"SevenDevilsController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 0 && engine.allCardsRandom->size() == 104
                && table.cardsPerStockClick() == 1;
     }},
    {"ThumbAndPouchController", [](CardEngine &engine, const QString &arguments) {
         // No table is dealt here, so the redeal limit must already be right when the constructor
         // has finished. The other checks that read it without a Dealt object rely on the same
         // thing; moving the value into setup would break them.
         return arguments.isEmpty() && engine.maxRedeals == 0;
     }},
    {"SimplicityController", [](CardEngine &engine, const QString &arguments) {
         return arguments.isEmpty() && engine.maxRedeals == 0;
     }},
    {"DuchessController", [](CardEngine &engine, const QString &arguments) {
         return arguments.isEmpty() && engine.maxRedeals == 1;
     }},
    {"EagleWingController", [](CardEngine &engine, const QString &arguments) {
         return arguments.isEmpty() && engine.maxRedeals == 2;
     }},
    {"StalactitesController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"BristolController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         const Line *first = table.driver.foundation(0);
         // The number of suits that the first foundation accepts shows the argument: one if
         // foundations are tied to a suit, all four if not.
         return engine.maxRedeals == 0 && table.driver.columns()->numberOfPlaceholders == 3
                && first->restrictedSuits.size() == (flag(arguments) ? 1 : 4);
     }},
    {"CalculationController", [](CardEngine &engine, const QString &arguments) {
         return arguments.isEmpty() && engine.maxRedeals == 0;
     }},
    {"AuldLangSyneController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The argument shows in the deal: four cards on the foundations for "auldLangSyne", none
         // for "tamOShanter". Neither game has a redeal.
         return engine.maxRedeals == 0 && table.cardsOnFoundations() == (flag(arguments) ? 4 : 0);
     }},
    {"AmazonsController", [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.allCardsRandom->size() == 28;
     }},
    {"CruelController", [](CardEngine &engine, const QString &arguments) {
         return arguments.isEmpty() && engine.maxRedeals == -1;
     }},
    {"SeahavenTowersController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    // Twenty cards, the ace to ten of spades and of clubs: ten pins, ten balls.
    {"BowlingController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         int pins = 0;
         // The number of temporary lines is not assumed: the loop goes on until the driver returns
         // no line for the index, and adds up the places in each.
         for (int line = 0; table.driver.temporaryLine(line); ++line)
             pins += table.driver.temporaryLine(line)->numberOfPlaceholders;
         // Twenty cards, none above ten and none red, narrow the deck to the two black suits. The
         // lambda looks at suit and number only, so repeated cards would not be noticed.
         const QList<CardRecord> &deck = *engine.allCardsRandom;
         return arguments.isEmpty() && deck.size() == 20 && pins == 10
                && std::all_of(deck.begin(), deck.end(), [](const CardRecord &card) {
                       return card.number <= 10 && card.suit != Line::HEART && card.suit != Line::DIAMOND;
                   });
     }},
    // The first two cards, a pair, placed in one row: one point by the English table, two by the American.
    {"PokerSquareController",
     [](CardEngine &engine, const QString &arguments) {
         // Builds the 25 cards in a fixed order, because with a shuffled deck the score of two
         // cards could not be foretold. The order is read from the end: the two nines appended
         // last are the first to be played.
         QList<CardRecord> order;
         // Numbers 2 to 14 give all thirteen clubs: 2 % 13 + 2 = 4 up to 14, then 13 gives 2 and
         // 14 gives 3. Numbers 15 to 24 give the diamonds 4 to 13. That makes 23 cards, none of
         // them a spade or a heart, so the two nines below repeat no card.
         for (int number = 2; order.size() < 23; ++number)
             order.append({number % 13 + 2, number < 15 ? Line::CLUB : Line::DIAMOND, number < 15 ? Line::BLACK : Line::RED});
         order.append({9, Line::SPADE, Line::BLACK});
         order.append({9, Line::HEART, Line::RED});
         // Must come before the Dealt object, whose constructor already sets up and deals the
         // table.
         engine.allCardsRandom = order;
         Dealt table(engine);
         // Each pass takes the card then lying on the waste and drops it into the next place of
         // the first row, so the nines end up side by side and form the only pair.
         for (int place = 0; place < 2; ++place)
             table.driver.drag(table.driver.card(table.driver.waste()), table.driver.temporaryLine(0), place);
         return engine.score == (flag(arguments) ? 1 : 2);
     }},
    {"CribbageSquareController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.allCardsRandom->size() == 17;
     }},
    {"SpiderController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The pack always has 104 cards, so its size does not show the argument. Collecting the
         // suits in a set does: one, two or four different ones.
         QSet<QString> suits;
         for (const CardRecord &card : *engine.allCardsRandom)
             suits.insert(card.suit);
         return engine.allCardsRandom->size() == 104 && table.foundations() == 8
                && suits.size() == arguments.toInt() && engine.maxRedeals == 0;
     }},
    {"SimpleSimonController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // Sets that stay on the tableau need no foundations, so true expects none and false
         // expects four.
         return table.foundations() == (flag(arguments) ? 0 : 4);
     }},
    {"ScorpionController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         const int packs = given.value(1).toInt();
         Dealt table(engine);
         // "true, 2" expects no foundations and 104 cards; "false, 1" expects four foundations and
         // 52 cards.
         return table.foundations() == (flag(given.value(0)) ? 0 : 4) && engine.allCardsRandom->size() == 52 * packs;
     }},
    {"MrsMopController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.allCardsRandom->size() == 104
                && table.driver.columns()->numberOfPlaceholders == 13;
     }},
    {"SpideretteController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The size of the stock tells how much the layout took. The stock here is seven cards
         // smaller than the 31 of Will o' the Wisp, the next check.
         return arguments.isEmpty() && table.driver.stock()->getPlaceholder(0).length() == 24;
     }},
    {"WillOTheWispController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.driver.stock()->getPlaceholder(0).length() == 31;
     }},
    {"LaBelleLucieController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         Dealt table(engine);
         const QString fanBuild = flag(given.value(2)) ? Line::SAME_SUIT : Line::ANY_COLOUR;
         // "true, false, true" expects four cards on the foundations, no loose slot and fans built
         // in suit; "false, false, false" expects neither cards nor slot, and fans built in any
         // colour. The slot counts are written as unsigned to match the type of size().
         return table.cardsOnFoundations() == (flag(given.value(0)) ? 4 : 0)
                && table.driver.looseSlots().size() == (flag(given.value(1)) ? 1u : 0u)
                && table.driver.temporaryLine(0)->buildStackOption == fanBuild && engine.maxRedeals == 2;
     }},
    {"ScotchPatienceController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"ShamrocksController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"FanController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"PenguinController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    // The planner games: the stock is dealt once, by itself, onto the empty waste.
    {"SirTommyController", plannerCheck},
    {"LadyBettyController", plannerCheck},
    {"ShiftingController", plannerCheck},
    {"StrategyController", plannerCheck},
    {"ColoursController", plannerCheck},
    {"JubileeController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 2 && table.cardsOnFoundations() == 8
                && engine.allCardsRandom->size() == 104;
     }},
    {"PyramidController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The redeal limit is the argument itself. The seven temporary lines are the rows of the
         // pyramid.
         return engine.maxRedeals == arguments.toInt() && table.temporaryLines() == 7;
     }},
    {"ThirteensController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"TriPeaksController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The exclamation mark applies to the card before the comparison is made, so this reads:
         // the card in the first temporary line is face up exactly when the argument is true.
         return !table.driver.card(table.driver.temporaryLine(0))->showingBack() == flag(arguments);
     }},
    {"GolfController",
     [](CardEngine &engine, const QString &arguments) {
         // The cast gives null if the object is of another class, and the check then answers false
         // instead of reading a field that is not there. No deal is needed, since the rule is
         // stored in the object.
         const auto *golf = dynamic_cast<GolfController *>(&engine);
         return golf && QStringLiteral("GolfController::") + GolfRule::constantOf(*golf) == arguments;
     }},
    {"BlackHoleController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"MonteCarloController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"PerpetualMotionController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"AccordionController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // With true the whole pack is laid out at once: the stock is empty and its outline is not
         // shown. With false two cards of a 52-card pack are on the table, 50 remain, and the
         // outline is shown.
         return table.driver.stock()->getPlaceholder(0).length() == (flag(arguments) ? 0 : 50)
                && table.driver.stock()->showPlaceholders != flag(arguments);
     }},
    {"AcesUpController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // All numbers must lie between 2 and 14. In this deck the ace is therefore the highest
         // card, 14, and not 1.
         return arguments.isEmpty() && engine.maxRedeals == 0 && engine.allCardsRandom->size() == 52
                && std::all_of(engine.allCardsRandom->begin(), engine.allCardsRandom->end(),
                               [](const CardRecord &card) { return card.number >= 2 && card.number <= 14; });
     }},
    {"NestorController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The two variants differ in columns and reserve together: 8 columns go with 4 reserve
         // places, 7 columns with 9.
         return table.driver.columns()->numberOfPlaceholders == arguments.toInt()
                && table.driver.temporaryLine(0)->numberOfPlaceholders == (arguments.toInt() == 8 ? 4 : 9);
     }},
    {"FourteenOutController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"MazeController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.temporaryLines() == 6 && table.driver.waste()->getPlaceholder(0).length() == 4;
     }},
    {"GapsController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 2 && table.temporaryLines() == 4
                && table.driver.waste()->getPlaceholder(0).length() == 4;
     }},
    // Fly deals all eight aces up, Frog at least one (all eight only by a rare shuffle).
    {"FrogController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         const int aces = table.cardsOnFoundations();
         // Of the 104 cards, 14 go to places other than stock and foundations, whatever the
         // shuffle, which leaves 90 less the aces dealt up. Fly, with eight aces, keeps 82; Frog
         // with a single ace keeps 89.
         return engine.allCardsRandom->size() == 104 && (flag(arguments) ? aces == 8 : aces >= 1 && aces < 8)
                && table.driver.stock()->getPlaceholder(0).length() == 90 - aces;
     }},
    // Citadel passes true to its base: the aces, and what follows them in suit, go up as they are dealt.
    {"CitadelController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // A lower limit and not an exact number, because how many cards follow the four aces
         // depends on the shuffle.
         return arguments.isEmpty() && table.cardsOnFoundations() >= 4;
     }},
    {"CanfieldController",
     [](CardEngine &engine, const QString &arguments) {
         const int perClick = arguments.toInt();
         Dealt table(engine);
         // One card per click goes with two redeals, three cards per click with a limit of -1, so
         // the single argument decides both values.
         return engine.maxRedeals == (perClick == 1 ? 2 : -1) && table.cardsPerStockClick() == perClick;
     }},
    // Variegated Canfield (two turn-backs) deals its eight aces up, the two-pack Canfield one base card.
    {"VariegatedCanfieldController",
     [](CardEngine &engine, const QString &arguments) {
         const int redeals = arguments.toInt();
         Dealt table(engine);
         // "-1" expects one card on the foundations, "2" expects eight. Both variants turn three
         // cards per click, which is read last because it changes the waste.
         return engine.maxRedeals == redeals && table.cardsOnFoundations() == (redeals == 2 ? 8 : 1)
                && table.cardsPerStockClick() == 3;
     }},
    {"StorehouseController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 2 && table.cardsOnFoundations() == 4;
     }},
    {"ChameleonController", [](CardEngine &engine, const QString &arguments) {
         return arguments.isEmpty() && engine.maxRedeals == 0;
     }},
    {"AmericanToadController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && engine.maxRedeals == 1 && engine.allCardsRandom->size() == 104;
     }},
    {"FortyThievesController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         Dealt table(engine);
         const Line *columns = table.driver.columns();
         // The columns show all three arguments. "false, true, 8" expects building in suit, free
         // space needed to move several cards, and 8 columns; "false, false, 10" drops the need
         // for space and has 10 columns.
         return columns->buildStackOption == (flag(given.value(0)) ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT)
                && columns->needSpaceToMoveCards == flag(given.value(1))
                && columns->numberOfPlaceholders == given.value(2).toInt();
     }},
    {"IndianController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"BlindPatienceController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"LucasController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"LimitedController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"MariaController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The number of cards is not what differs here but how many lie open in the columns: 36
         // with true, half as many with false.
         return table.faceUpInColumns() == (flag(arguments) ? 36 : 18);
     }},
    {"RankAndFileController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The argument sets how many rows of ten lie open: "1" expects 10 face-up cards in the
         // columns, "2" expects 20.
         return table.faceUpInColumns() == 10 * arguments.toInt();
     }},
    {"DeucesController",
     [](CardEngine &engine, const QString &arguments) {
         const bool twosUp = flag(arguments);
         Dealt table(engine);
         // With the eight twos dealt to the foundations there are 10 columns; without them the
         // foundations start empty and there are 12.
         return table.cardsOnFoundations() == (twosUp ? 8 : 0)
                && table.driver.columns()->numberOfPlaceholders == (twosUp ? 10 : 12);
     }},
    {"BakersDozenController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         Dealt table(engine);
         const Line *upper = table.driver.temporaryLine(0);
         // The first temporary line is enough to show both arguments: the first sets the building
         // rule, the second whether an empty column may be filled again. "true, false" expects any
         // colour and columns that stay empty.
         return upper->buildStackOption == (flag(given.value(0)) ? Line::ANY_COLOUR : Line::ALTERNATING_COLOURS)
                && upper->cardInSpace()
                       == (flag(given.value(1)) ? Line::ALLOW_ALL_CARDS_AT_POSITION : Line::ALLOW_NO_CARDS_AT_POSITION);
     }},
    {"GoodMeasureController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    {"MarthaController", [](CardEngine &, const QString &arguments) { return arguments.isEmpty(); }},
    // Betsy Ross deals its four foundation bases, Following none.
    {"BetsyRossController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.cardsOnFoundations() == 4 && engine.maxRedeals == 2;
     }},
    {"FollowingController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.cardsOnFoundations() == 0 && engine.maxRedeals == 1;
     }},
    {"TheSparkController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.foundations() == 8 && engine.maxRedeals == 0;
     }},
    {"MountOlympusController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The pointer itself is the last condition, so a columns line must exist. Contradance,
         // checked next, also starts with sixteen foundation cards but has no such line.
         return arguments.isEmpty() && table.cardsOnFoundations() == 16 && table.driver.columns();
     }},
    {"ContradanceController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.cardsOnFoundations() == 16 && !table.driver.columns();
     }},
    // The refill shows once a cross pile is emptied; building, in the cross's rule and the bases dealt.
    {"FourSeasonsController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         const bool fills = flag(given.value(0));
         const bool builds = flag(given.value(1));
         Dealt table(engine);
         // The first cross pile is emptied by hand so that the refill has something to do; right
         // after the deal there would be nothing to see.
         Line *top = table.driver.temporaryLine(0);
         Card *card = table.driver.card(top);
         card->placeholders->removeCards({card});
         // The card goes to the waste and not out of play, so the table still holds the full pack
         // when the stock is clicked.
         table.driver.waste()->addCard(card, 0, false, -1, true, false);
         table.driver.settle();
         table.cardsPerStockClick(); // a whole action, after which the refill runs
         // "true, false" expects four cards on the foundations, no building on the cross and the
         // emptied pile filled again. "false, true" expects one base card, building in any colour
         // and a pile that stays empty. The last line compares "empty" with "fills", which must be
         // opposites.
         return table.cardsOnFoundations() == (builds ? 1 : 4)
                && top->buildStackOption == (builds ? Line::ANY_COLOUR : Line::CANNOT_BUILD_CARDS)
                && top->getPlaceholder(0).isEmpty() != fills;
     }},
    {"GermanPatienceController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The argument is the redeal limit and also decides what an empty column takes: without a
         // redeal any card may go there, with one redeal none may.
         return table.foundations() == 0 && engine.maxRedeals == arguments.toInt()
                && table.driver.columns()->cardInSpace()
                       == (arguments.toInt() == 0 ? Line::ALLOW_ALL_CARDS_AT_POSITION : Line::ALLOW_NO_CARDS_AT_POSITION);
     }},
    {"FlowerGardenController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         const int columns = arguments.toInt();
         // Seven columns go with four cards already on the foundations, six columns with none, so
         // the column count alone identifies the variant.
         return table.driver.columns()->numberOfPlaceholders == columns
                && table.cardsOnFoundations() == (columns == 7 ? 4 : 0);
     }},
    {"StonewallController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.driver.columns()->buildStackOption == Line::ALTERNATING_COLOURS;
     }},
    // Columns, reserve piles, and Raglan's aces.
    {"KingAlbertController",
     [](CardEngine &engine, const QString &arguments) {
         const QStringList given = argumentsOf(arguments);
         const int reserve = given.value(1).toInt();
         Dealt table(engine);
         // "9, 7" expects nine columns and a reserve of seven; "9, 6" a reserve of six and four
         // aces up; "10, 0" ten columns and no reserve line at all. In that last case reserve == 0
         // must be tested first, because there is no temporary line to read.
         return table.driver.columns()->numberOfPlaceholders == given.value(0).toInt()
                && table.temporaryLines() == (reserve > 0 ? 1 : 0)
                && (reserve == 0 || table.driver.temporaryLine(0)->numberOfPlaceholders == reserve)
                && table.cardsOnFoundations() == (reserve == 6 ? 4 : 0);
     }},
    {"MissMilliganController",
     [](CardEngine &engine, const QString &arguments) {
         const bool kingsOnly = flag(arguments);
         Dealt table(engine);
         // True adds one temporary line and lets only kings into empty columns; false has no such
         // line and lets any card in.
         return table.temporaryLines() == (kingsOnly ? 1 : 0)
                && table.driver.columns()->cardInSpace()
                       == (kingsOnly ? Line::ALLOW_ONLY_KING_AT_POSITION : Line::ALLOW_ALL_CARDS_AT_POSITION);
     }},
    // Six by Six's stock deals onto the first column, Thirty Six's onto its waste.
    {"SixBySixController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // The missing waste is itself the thing checked here, so the stock must not be tested
         // with cardsPerStockClick, which reads the waste.
         return arguments.isEmpty() && !table.driver.waste() && table.driver.columns()->moveStackOption == Line::SAME_SUIT;
     }},
    {"ThirtySixController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.cardsPerStockClick() == 1;
     }},
    {"PasSeulController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.driver.columns()->numberOfPlaceholders == 6;
     }},
    {"WestcliffController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.driver.columns()->numberOfPlaceholders == 10;
     }},
    {"EasthavenController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // One pack means 52 cards in 7 columns, two packs 104 cards in 8.
         return engine.allCardsRandom->size() == 52 * arguments.toInt()
                && table.driver.columns()->numberOfPlaceholders == 6 + arguments.toInt();
     }},
    {"BusyAcesController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.foundations() == 8 && table.temporaryLines() == 2;
     }},
    {"FortunesFavorController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.cardsOnFoundations() == 4 && table.temporaryLines() == 2;
     }},
    {"CarpetController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         // All variants have the four temporary lines; only the foundations show whether the aces
         // were dealt up, four cards or none.
         return table.temporaryLines() == 4 && table.cardsOnFoundations() == (flag(arguments) ? 4 : 0);
     }},
    {"AlhambraController",
     [](CardEngine &engine, const QString &arguments) {
         Dealt table(engine);
         return arguments.isEmpty() && table.cardsOnFoundations() == 8 && engine.maxRedeals == 2;
     }},
};

// Returns the readable name of the object's real class, not of the base type in the signature:
// typeid looks at the dynamic type when it is given a reference to a class with virtual functions.
QString classNameOf(const CardEngine &engine)
{
    int status = 0;
    // typeid gives the encoded name, so it has to be decoded before it can be compared with the
    // reference table. Passing no buffer makes the function allocate one with malloc, which the
    // caller must release.
    char *demangled = abi::__cxa_demangle(typeid(engine).name(), nullptr, nullptr, &status);
    // A status other than 0 means that decoding failed and there is no result to read. The encoded
    // name is used then, which makes the comparison fail with a text one can still recognise.
    const QString name = QString::fromLatin1(status == 0 ? demangled : typeid(engine).name());
    // The text has already been copied into the QString, so the buffer can go. After a failed
    // decoding the pointer is null, and free does nothing with it.
    std::free(demangled);
    return name;
}

} // namespace

// Makes an object for each registered code and checks it in two steps, class first and arguments
// second. Most checks call members of the driver that only fit the layout of their class, so the
// order of the assertions also helps to read a failure.
TEST(ControllerFactoryTest, RegisteredCodesMakeTheirClassWithTheirArguments)
{
    const ControllerFactory factory;
    for (const QString &code : registeredCodes()) {
        SCOPED_TRACE(code.toStdString());
        const Expected *expected = expectedFor(code);
        ASSERT_NE(expected, nullptr);
        // Two objects are made for the same code and kept alive together, so different addresses
        // prove that the factory makes a new one each time. Only the first is examined further.
        std::unique_ptr<CardEngine> first = factory.newInstanceForData(code);
        std::unique_ptr<CardEngine> second = factory.newInstanceForData(code);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(classNameOf(*first), QString::fromLatin1(expected->className));
        // value() returns an empty function for a class without an entry. It is tested before the
        // call, because calling an empty std::function throws.
        const ArgumentCheck check = ARGUMENT_CHECKS.value(QString::fromLatin1(expected->className));
        ASSERT_TRUE(check) << "no argument check for " << expected->className;
        // Comes last, since the check may deal cards and play on the object. A second check on the
        // same object would not see it as made.
        EXPECT_TRUE(check(*first, QString::fromLatin1(expected->arguments)));
    }
}

// The lookup must be exact: neither near misses nor values of another type may lead to a game, and
// refusal is a null pointer.
TEST(ControllerFactoryTest, AnythingButAnExactRegisteredCodeMakesNothing)
{
    const ControllerFactory factory;
    // Covers a wrong capital, a trailing space, a null string, an unknown code, an empty variant
    // and a number. The last value holds the right letters as bytes, which a variant would readily
    // convert to a string, so the factory has to look at the type and not just at the converted
    // text.
    const QList<QVariant> others = {QStringLiteral("Freecell"), QStringLiteral("freecell "), QString(),
                                    QStringLiteral("noSuchGame"), QVariant(), QVariant(42),
                                    QVariant(QByteArrayLiteral("freecell"))};
    for (const QVariant &value : others)
        EXPECT_EQ(factory.newInstanceForData(value), nullptr) << value.toString().toStdString();
    // A waiting code is known but has no class to make, so it must be refused like an unknown one
    // until it moves into the table.
    for (const QString &code : pendingCodes())
        EXPECT_EQ(factory.newInstanceForData(code), nullptr) << code.toStdString();
}
