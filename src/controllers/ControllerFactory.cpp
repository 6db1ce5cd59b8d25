/*
 * Turns a game's code into a newly built rules object. A static table pairs each code with a small
 * function that knows the class and its constructor arguments, and a hash built from that table on
 * first use serves the lookups. newInstanceForData goes through the hash, while registeredCodes
 * walks the table itself and so keeps its order. Table and hash are never changed once built, so
 * adding a game means adding a row and the include for its class, with no change to the lookup
 * code.
 */
#include "controllers/ControllerFactory.h"

#include "cardLibrary/CardEngine.h"
#include "controllers/AccordionController.h"
#include "controllers/AcesUpController.h"
#include "controllers/AgnesBernauerController.h"
#include "controllers/AgnesSorelController.h"
#include "controllers/AmazonsController.h"
#include "controllers/AlhambraController.h"
#include "controllers/AmericanToadController.h"
#include "controllers/AuldLangSyneController.h"
#include "controllers/BakersDozenController.h"
#include "controllers/BeleagueredCastleController.h"
#include "controllers/BetsyRossController.h"
#include "controllers/BisleyController.h"
#include "controllers/BlackHoleController.h"
#include "controllers/BlindPatienceController.h"
#include "controllers/BowlingController.h"
#include "controllers/BristolController.h"
#include "controllers/CalculationController.h"
#include "controllers/BusyAcesController.h"
#include "controllers/CanfieldController.h"
#include "controllers/CarpetController.h"
#include "controllers/ChameleonController.h"
#include "controllers/CitadelController.h"
#include "controllers/ColoursController.h"
#include "controllers/ContradanceController.h"
#include "controllers/CribbageSquareController.h"
#include "controllers/CruelController.h"
#include "controllers/DeucesController.h"
#include "controllers/DuchessController.h"
#include "controllers/EagleWingController.h"
#include "controllers/EasthavenController.h"
#include "controllers/EightOffController.h"
#include "controllers/FaerieQueenController.h"
#include "controllers/FanController.h"
#include "controllers/FlowerGardenController.h"
#include "controllers/FollowingController.h"
#include "controllers/FortressController.h"
#include "controllers/FortunesFavorController.h"
#include "controllers/FortyThievesController.h"
#include "controllers/FourSeasonsController.h"
#include "controllers/FourteenOutController.h"
#include "controllers/FreecellController.h"
#include "controllers/FrogController.h"
#include "controllers/GapsController.h"
#include "controllers/GargantuaController.h"
#include "controllers/GermanPatienceController.h"
#include "controllers/GolfController.h"
#include "controllers/GoodMeasureController.h"
#include "controllers/GrandfathersClockController.h"
#include "controllers/IndianController.h"
#include "controllers/IntrigueController.h"
#include "controllers/JubileeController.h"
#include "controllers/KingAlbertController.h"
#include "controllers/KlondikeController.h"
#include "controllers/LaBelleLucieController.h"
#include "controllers/LadyBettyController.h"
#include "controllers/LimitedController.h"
#include "controllers/LittleSpiderController.h"
#include "controllers/LucasController.h"
#include "controllers/MariaController.h"
#include "controllers/MarthaController.h"
#include "controllers/MissMilliganController.h"
#include "controllers/MazeController.h"
#include "controllers/MonteCarloController.h"
#include "controllers/MoojubController.h"
#include "controllers/MrsMopController.h"
#include "controllers/MountOlympusController.h"
#include "controllers/NestorController.h"
#include "controllers/OsmosisController.h"
#include "controllers/PasSeulController.h"
#include "controllers/PenguinController.h"
#include "controllers/PerpetualMotionController.h"
#include "controllers/PokerSquareController.h"
#include "controllers/PyramidController.h"
#include "controllers/QueenOfItalyController.h"
#include "controllers/RankAndFileController.h"
#include "controllers/ScorpionController.h"
#include "controllers/ScotchPatienceController.h"
#include "controllers/SeahavenTowersController.h"
#include "controllers/SevenDevilsController.h"
#include "controllers/ShamrocksController.h"
#include "controllers/ShiftingController.h"
#include "controllers/SimpleSimonController.h"
#include "controllers/SimplicityController.h"
#include "controllers/SirTommyController.h"
#include "controllers/SpiderController.h"
#include "controllers/SpideretteController.h"
#include "controllers/StalactitesController.h"
#include "controllers/SixBySixController.h"
#include "controllers/StonewallController.h"
#include "controllers/StorehouseController.h"
#include "controllers/StrategyController.h"
#include "controllers/SultanController.h"
#include "controllers/TheSparkController.h"
#include "controllers/ThirteensController.h"
#include "controllers/ThirtySixController.h"
#include "controllers/ThumbAndPouchController.h"
#include "controllers/TriPeaksController.h"
#include "controllers/VariegatedCanfieldController.h"
#include "controllers/WestcliffController.h"
#include "controllers/WhiteheadController.h"
#include "controllers/WillOTheWispController.h"
#include "controllers/WindmillController.h"
#include "controllers/YukonController.h"

#include <QHash>

namespace {

using Maker = std::unique_ptr<CardEngine> (*)();

// One row of the table, kept as a plain aggregate so that rows can be written as brace lists. It
// owns nothing: the code is a pointer to a string literal and the maker a pointer to a function,
// and both stay valid for the whole run. A code assembled at run time would not fit here, because
// nothing would keep its characters alive.
struct Registration
{
    const char *nameCode;
    // A lambda converts to this pointer type only if it captures nothing. Every argument therefore
    // has to be written as a constant inside the row, and making an engine cannot depend on
    // outside state passed in through the table.
    Maker make;
};

// The one table of game code → rules class and constructor arguments, one row
// per code, for example:
//     {"freecell", [] { return rules<FreecellController>(true); }},
// A rules class that lands moves its codes here from the "not built yet" list
// below, keeping the class and arguments written there, and adds its include.
template<typename Controller, typename... Arguments>
std::unique_ptr<CardEngine> rules(Arguments... arguments)
{
    // The argument types are deduced from the row, so an enumerator such as GolfController::ALLOW
    // arrives with its own type and not as a bare number. make_unique yields a pointer to the
    // concrete class, which converts to std::unique_ptr<CardEngine> on return; this compiles only
    // for classes that derive publicly from CardEngine. A row whose arguments match no constructor
    // is also rejected at compile time, so such a slip never waits until the game is chosen.
    return std::make_unique<Controller>(arguments...);
}

// Keeps the table as a static inside the function, so it is built on the first call and not at
// program start. Callers such as makersByCode can thus use it without caring about the order in
// which source files initialise their globals. The reference that is returned stays valid until
// the program ends, and callers may keep it but not change the rows.
const std::vector<Registration> &registrations()
{
    // Many codes share one class and differ just in the arguments: yukon, yukon2Decks10Columns and
    // yukon2Decks9Columns all make a YukonController, with (true, 1, 7), (true, 2, 10) and (true,
    // 2, 9). Arguments go by position, and swapped flags still compile: bakersDozen passes (true,
    // false) and castlesInSpain (false, true) to the same constructor, so check a new row against
    // the class's parameter list. The rows are only roughly alphabetical (brigade follows
    // calculation, fly follows following), so do not search them as if they were sorted.
    static const std::vector<Registration> table = {
        {"accordionDealAll", [] { return rules<AccordionController>(true); }},
        {"accordionDealDuringGame", [] { return rules<AccordionController>(false); }},
        {"acesUp", [] { return rules<AcesUpController>(); }},
        {"agnesBernauer", [] { return rules<AgnesBernauerController>(); }},
        {"agnesSorel", [] { return rules<AgnesSorelController>(); }},
        {"alhambra", [] { return rules<AlhambraController>(); }},
        {"aliBaba", [] { return rules<FortyThievesController>(false, false, 10); }},
        {"amazons", [] { return rules<AmazonsController>(); }},
        {"americanToad", [] { return rules<AmericanToadController>(); }},
        {"auldLangSyne", [] { return rules<AuldLangSyneController>(true); }},
        {"bakersDozen", [] { return rules<BakersDozenController>(true, false); }},
        {"bakersGame", [] { return rules<FreecellController>(false); }},
        {"batsford", [] { return rules<GargantuaController>(true); }},
        {"beleagueredCastle", [] { return rules<BeleagueredCastleController>(false); }},
        {"betsyRoss", [] { return rules<BetsyRossController>(); }},
        {"bisley12Columns", [] { return rules<BisleyController>(12); }},
        {"bisley13Columns", [] { return rules<BisleyController>(13); }},
        {"blackHole", [] { return rules<BlackHoleController>(); }},
        {"blindPatience", [] { return rules<BlindPatienceController>(); }},
        {"blondesAndBrunettes", [] { return rules<QueenOfItalyController>(true, 9, 10, true); }},
        {"bowling", [] { return rules<BowlingController>(); }},
        {"bristolFoundationsNotSuit", [] { return rules<BristolController>(false); }},
        {"bristolFoundationsSuit", [] { return rules<BristolController>(true); }},
        {"calculation", [] { return rules<CalculationController>(); }},
        {"brigade", [] { return rules<FlowerGardenController>(7); }},
        {"busyAces", [] { return rules<BusyAcesController>(); }},
        {"canfield", [] { return rules<CanfieldController>(3); }},
        {"canfield2Decks", [] { return rules<VariegatedCanfieldController>(-1); }},
        {"carpetAcesFoundations", [] { return rules<CarpetController>(true); }},
        {"carpetAcesNotFoundations", [] { return rules<CarpetController>(false); }},
        {"castlesInSpain", [] { return rules<BakersDozenController>(false, true); }},
        {"chameleon", [] { return rules<ChameleonController>(); }},
        {"chessboard", [] { return rules<FortressController>(true); }},
        {"citadel", [] { return rules<CitadelController>(); }},
        {"colours", [] { return rules<ColoursController>(); }},
        {"contradance", [] { return rules<ContradanceController>(); }},
        {"corners", [] { return rules<FourSeasonsController>(true, false); }},
        {"cribbageSquare", [] { return rules<CribbageSquareController>(); }},
        {"cruel", [] { return rules<CruelController>(); }},
        {"czarina", [] { return rules<FourSeasonsController>(true, true); }},
        {"deuces", [] { return rules<DeucesController>(true); }},
        {"duchess", [] { return rules<DuchessController>(); }},
        {"eagleWing", [] { return rules<EagleWingController>(); }},
        {"easthaven", [] { return rules<EasthavenController>(1); }},
        {"easthaven2Decks", [] { return rules<EasthavenController>(2); }},
        {"eightOffAnyCardInSpace", [] { return rules<EightOffController>(false); }},
        {"eightOffOnlyKingInSpace", [] { return rules<EightOffController>(true); }},
        {"faerieQueen", [] { return rules<FaerieQueenController>(false); }},
        {"fallingStar", [] { return rules<QueenOfItalyController>(true, 8, 11, true); }},
        {"fan", [] { return rules<FanController>(); }},
        {"flowerGarden", [] { return rules<FlowerGardenController>(6); }},
        {"following", [] { return rules<FollowingController>(); }},
        {"fly", [] { return rules<FrogController>(true); }},
        {"fortress", [] { return rules<FortressController>(false); }},
        {"fortunesFavor", [] { return rules<FortunesFavorController>(); }},
        {"fortyAndEight", [] { return rules<FortyThievesController>(false, true, 8); }},
        {"fortyThieves", [] { return rules<FortyThievesController>(false, true, 10); }},
        {"fourSeasons", [] { return rules<FourSeasonsController>(false, true); }},
        {"fourteenOut", [] { return rules<FourteenOutController>(); }},
        {"freecell", [] { return rules<FreecellController>(true); }},
        {"frog", [] { return rules<FrogController>(false); }},
        {"gaps", [] { return rules<GapsController>(); }},
        {"gargantua", [] { return rules<GargantuaController>(false); }},
        {"generalsPatience", [] { return rules<QueenOfItalyController>(false, 9, 13, false); }},
        {"germanPatienceNoRedeal", [] { return rules<GermanPatienceController>(0); }},
        {"germanPatienceOneRedeal", [] { return rules<GermanPatienceController>(1); }},
        {"giant", [] { return rules<MissMilliganController>(false); }},
        {"glencoe", [] { return rules<IntrigueController>(IntrigueController::ONLY_MOVE_WHEN_SAME_SUIT_QUEEN_BELOW); }},
        {"golfAceKingWrap", [] { return rules<GolfController>(GolfController::ALLOW); }},
        {"golfKingEndsSequence", [] { return rules<GolfController>(GolfController::KING_ENDS_SEQUENCE); }},
        {"golfNoAceKingWrap", [] { return rules<GolfController>(GolfController::DO_NOT_ALLOW); }},
        {"goodMeasure", [] { return rules<GoodMeasureController>(); }},
        {"grandfathersClock", [] { return rules<GrandfathersClockController>(); }},
        {"indian", [] { return rules<IndianController>(); }},
        {"intrigue", [] { return rules<IntrigueController>(IntrigueController::ALWAYS_MOVE_TO_FOUNDATIONS); }},
        {"jubilee", [] { return rules<JubileeController>(); }},
        {"kingAlbert", [] { return rules<KingAlbertController>(9, 7); }},
        {"klondikeDeal1", [] { return rules<KlondikeController>(1, 1); }},
        {"klondikeDeal3", [] { return rules<KlondikeController>(3, 1); }},
        {"klondikeFourDecks", [] { return rules<KlondikeController>(1, 4); }},
        {"klondikeThreeDecks", [] { return rules<KlondikeController>(1, 3); }},
        {"klondikeTwoDecks", [] { return rules<KlondikeController>(1, 2); }},
        {"laBelleLucieStandard", [] { return rules<LaBelleLucieController>(false, false, true); }},
        {"laBelleLucieWithADraw", [] { return rules<LaBelleLucieController>(false, true, true); }},
        {"ladyBetty", [] { return rules<LadyBettyController>(); }},
        {"laggardLady", [] { return rules<IntrigueController>(IntrigueController::ONLY_MOVE_WHEN_QUEEN_BELOW); }},
        {"limited", [] { return rules<LimitedController>(); }},
        {"littleSpider", [] { return rules<LittleSpiderController>(); }},
        {"lucas", [] { return rules<LucasController>(); }},
        {"maria", [] { return rules<MariaController>(true); }},
        {"martha", [] { return rules<MarthaController>(); }},
        {"maze", [] { return rules<MazeController>(); }},
        {"midshipman", [] { return rules<MariaController>(false); }},
        {"missMilligan", [] { return rules<MissMilliganController>(true); }},
        {"monteCarlo", [] { return rules<MonteCarloController>(); }},
        {"moojub", [] { return rules<MoojubController>(); }},
        {"mrsMop", [] { return rules<MrsMopController>(); }},
        {"mountOlympus", [] { return rules<MountOlympusController>(); }},
        {"nestor", [] { return rules<NestorController>(8); }},
        {"numberTen", [] { return rules<RankAndFileController>(2); }},
        {"osmosisDeal1", [] { return rules<OsmosisController>(false, 1); }},
        {"osmosisDeal3", [] { return rules<OsmosisController>(false, 3); }},
        {"pasSeul", [] { return rules<PasSeulController>(); }},
        {"peekDeal1", [] { return rules<OsmosisController>(true, 1); }},
        {"peekDeal3", [] { return rules<OsmosisController>(true, 3); }},
        {"penguin", [] { return rules<PenguinController>(); }},
        {"perpetualMotion", [] { return rules<PerpetualMotionController>(); }},
        {"pokerSquareAmerican", [] { return rules<PokerSquareController>(false); }},
        {"pokerSquareEnglish", [] { return rules<PokerSquareController>(true); }},
        {"pyramid", [] { return rules<PyramidController>(2); }},
        {"queenOfItaly", [] { return rules<QueenOfItalyController>(false, 9, 11, true); }},
        {"raglan", [] { return rules<KingAlbertController>(9, 6); }},
        {"rainbow", [] { return rules<CanfieldController>(1); }},
        {"rankAndFile", [] { return rules<RankAndFileController>(1); }},
        {"russianRozavaruz", [] { return rules<YukonController>(false, 1, 7); }},
        {"salicLaw", [] { return rules<FaerieQueenController>(true); }},
        {"scorpion2Decks", [] { return rules<ScorpionController>(true, 2); }},
        {"scorpionKeepsSetsOnTableau", [] { return rules<ScorpionController>(true, 1); }},
        {"scorpionMoveSetsToFoundations", [] { return rules<ScorpionController>(false, 1); }},
        {"scotchPatience", [] { return rules<ScotchPatienceController>(); }},
        {"seahavenTowers", [] { return rules<SeahavenTowersController>(); }},
        {"sevenDevils", [] { return rules<SevenDevilsController>(); }},
        {"shamrocks", [] { return rules<ShamrocksController>(); }},
        {"shifting", [] { return rules<ShiftingController>(); }},
        {"simpleSimonKeepsSetsOnTableau", [] { return rules<SimpleSimonController>(true); }},
        {"simpleSimonMoveSetsToFoundations", [] { return rules<SimpleSimonController>(false); }},
        {"simplicity", [] { return rules<SimplicityController>(); }},
        {"sirTommy", [] { return rules<SirTommyController>(); }},
        {"sixBySix", [] { return rules<SixBySixController>(); }},
        {"somerset", [] { return rules<KingAlbertController>(10, 0); }},
        {"spanishPatience", [] { return rules<BakersDozenController>(true, true); }},
        {"spider1Suit", [] { return rules<SpiderController>(1); }},
        {"spider2Suits", [] { return rules<SpiderController>(2); }},
        {"spider4Suits", [] { return rules<SpiderController>(4); }},
        {"spiderette", [] { return rules<SpideretteController>(); }},
        {"square", [] { return rules<DeucesController>(false); }},
        {"stalactites", [] { return rules<StalactitesController>(); }},
        {"stonewall", [] { return rules<StonewallController>(); }},
        {"storehouse", [] { return rules<StorehouseController>(); }},
        {"strategy", [] { return rules<StrategyController>(); }},
        {"streets", [] { return rules<FortyThievesController>(true, true, 10); }},
        {"streetsAndAlleys", [] { return rules<BeleagueredCastleController>(true); }},
        {"sultan", [] { return rules<SultanController>(); }},
        {"superFlowerGarden", [] { return rules<LaBelleLucieController>(false, false, false); }},
        {"tamOShanter", [] { return rules<AuldLangSyneController>(false); }},
        {"theSpark", [] { return rules<TheSparkController>(); }},
        {"thirteens", [] { return rules<ThirteensController>(); }},
        {"thirtySix", [] { return rules<ThirtySixController>(); }},
        {"thumbAndPouch", [] { return rules<ThumbAndPouchController>(); }},
        {"trefoil", [] { return rules<LaBelleLucieController>(true, false, true); }},
        {"triPeaksAllCardsFaceUp", [] { return rules<TriPeaksController>(true); }},
        {"triPeaksOnlyFirstRowFaceUp", [] { return rules<TriPeaksController>(false); }},
        {"variegatedCanfield", [] { return rules<VariegatedCanfieldController>(2); }},
        {"vertical", [] { return rules<NestorController>(7); }},
        {"westcliff", [] { return rules<WestcliffController>(); }},
        {"whiteheadDeal1", [] { return rules<WhiteheadController>(1); }},
        {"whiteheadDeal3", [] { return rules<WhiteheadController>(3); }},
        {"willOTheWisp", [] { return rules<WillOTheWispController>(); }},
        {"windmill", [] { return rules<WindmillController>(); }},
        {"yukon", [] { return rules<YukonController>(true, 1, 7); }},
        {"yukon2Decks10Columns", [] { return rules<YukonController>(true, 2, 10); }},
        {"yukon2Decks9Columns", [] { return rules<YukonController>(true, 2, 9); }},
    };
    return table;
}

// Gives the lookup by code that the table lacks: finding a game is one hash access instead of a
// walk over the rows with a text comparison at each. The hash holds only the function pointers, so
// building it creates no engine. Rows are read once, when the hash is first needed, and the result
// is then shared by every later call.
const QHash<QString, Maker> &makersByCode()
{
    // Filling the hash in a lambda that is called on the spot lets the finished object be const.
    // The language also guarantees that a static local is initialised once even if several threads
    // arrive together, so nobody can see a half-filled hash.
    static const QHash<QString, Maker> makers = [] {
        QHash<QString, Maker> byCode;
        // Each code must be unique in the table. insert replaces the value under an existing key,
        // so with two rows for one code the later row would win silently and the earlier one could
        // never be reached, although registeredCodes would still list the code twice. fromLatin1
        // maps each byte to one character, which is exact for the plain ASCII codes used here.
        for (const Registration &row : registrations())
            byCode.insert(QString::fromLatin1(row.nameCode), row.make);
        return byCode;
    }();
    return makers;
}

} // namespace

// Builds the engine for the code held in the variant, or returns null when the variant holds no
// text or the text is no known code; callers have to test for null before using the result. The
// type is checked before any conversion because QVariant would willingly turn other types into
// text: a byte array with the bytes of "freecell" would otherwise become that string and start the
// game. An invalid variant fails the same check.
std::unique_ptr<CardEngine> ControllerFactory::newInstanceForData(const QVariant &data) const
{
    // Only a text names a game; a byte array or a number never does.
    if (data.metaType().id() != QMetaType::QString)
        return nullptr;
    // The match is exact, including upper and lower case, and nothing is trimmed: "freecell" finds
    // its row, while "Freecell" or "freecell " does not. For an unknown key, value() returns a
    // default-constructed Maker, which for a pointer type is null, so no separate contains() call
    // is needed. It also leaves the hash untouched, unlike operator[] on a non-const hash, which
    // would insert an entry.
    const Maker make = makersByCode().value(data.toString());
    // Calling a null function pointer is undefined behaviour, so an unknown code has to leave
    // here.
    if (make == nullptr)
        return nullptr;
    // Every call constructs a new engine, and the caller becomes its sole owner. Nothing is
    // cached, so asking twice for "klondikeDeal3" gives two separate KlondikeController objects,
    // each made with (3, 1) and sharing no state through this factory.
    return make();
}

// Lists the codes that newInstanceForData can build. It walks the table and not the hash, because
// a QHash has no dependable iteration order, whereas the rows always come out as written, starting
// with accordionDealAll and ending with yukon2Decks9Columns. A code entered twice would show up
// twice here, which makes this list, unlike the hash, able to reveal a duplicate.
std::vector<QString> ControllerFactory::registeredCodes()
{
    // The list is built afresh for each call and belongs to the caller, who may sort or change it
    // without touching the table. Code that needs it repeatedly should keep the result.
    std::vector<QString> codes;
    for (const Registration &row : registrations())
        codes.push_back(QString::fromLatin1(row.nameCode));
    return codes;
}

// Holds information only: neither the table nor the lookup consults it, so a code that stood just
// here would still get null from newInstanceForData. The list is empty at present, and a loop over
// it simply runs zero times. When a row moves to the table it has to be deleted here, or the code
// would be reported as both registered and pending.
const std::vector<ControllerFactory::PendingRules> &ControllerFactory::notBuiltYet()
{
    // Codes whose rules class does not exist yet: nameCode, class, constructor
    // arguments as the table row will pass them. Rows only ever leave this list.
    static const std::vector<PendingRules> pending = {
    };
    return pending;
}
