/*
 * Builds the suit list for one, two or four suits, deals ten columns and a stock, and puts extra
 * conditions around the base engine. Dealing from the stock is held back while a column is empty,
 * finished suits are moved before a win is judged, and a card count can settle a loss on its own.
 */
#include "controllers/SpiderController.h"

#include "controllers/RoundDeal.h"
#include "controllers/SuitSets.h"

namespace {

constexpr int SUIT_ENTRIES = 8;
// 54 cards, each column's last face up: columns 4 to 9 get theirs from index 44 on, columns 0 to 3 at 50 to 53.
constexpr RoundDeal DEAL{54, 44, 10};

// One pack's worth of suits, repeated to eight entries.
QList<QPair<QString, QString>> suitEntries(int numberOfSuits)
{
    using Line = LineOfCardPlaceholders;
    const QPair<QString, QString> heart{Line::HEART, Line::RED};
    const QPair<QString, QString> diamond{Line::DIAMOND, Line::RED};
    const QPair<QString, QString> spade{Line::SPADE, Line::BLACK};
    const QPair<QString, QString> club{Line::CLUB, Line::BLACK};
    QList<QPair<QString, QString>> once{heart, diamond, spade, club};
    // A number other than 1 or 2 keeps all four suits.
    if (numberOfSuits == 1)
        once = {spade};
    else if (numberOfSuits == 2)
        once = {heart, spade};
    QList<QPair<QString, QString>> entries;
    // Only whole rounds are appended: eight of one suit, four of two suits or two of four suits
    // each come to exactly 8 entries, and 8 times 13 cards makes the deck of 104.
    while (entries.size() < SUIT_ENTRIES)
        entries.append(once);
    return entries;
}

} // namespace

SpiderController::SpiderController(int numberOfSuits)
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
    // Eight entries with one pack: the deck is 104 cards and there are eight foundations.
    suits = suitEntries(numberOfSuits);
}

void SpiderController::setupSubclass()
{
    addTurnoverPile(85, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::SAME_SUIT, 10, 10, Line::FLIP_OVER_NO_CARDS,
               85, 193);
    addFinalSlots(247, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS,
                  Line::ALLOW_NO_CARDS_AT_POSITION);
    finalSlots->updatePlaceholderCardNumbers(Line::ALLOW_ONLY_KING_AT_POSITION, true);
}

void SpiderController::addCardStart(int index, Card *card)
{
    if (!DEAL.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}

void SpiderController::addCardsFromTurnoverPileToEachColumn(bool newStep)
{
    // With an empty column the request is dropped whole, so no column gets a card.
    if (SuitSets::everyColumnHoldsACard(columns))
        CardEngine::addCardsFromTurnoverPileToEachColumn(newStep);
}

bool SpiderController::checkIfWon()
{
    // Must run before the base check, so that a suit completed by the last move already counts.
    checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    return CardEngine::checkIfWon();
}

bool SpiderController::checkIfLost()
{
    return SuitSets::tooFewCardsForTheColumns(columns) || CardEngine::checkIfLost();
}
