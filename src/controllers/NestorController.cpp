/*
 * Removes pairs of equal rank from the column tops and a reserve, after a deal in which no column
 * holds a rank twice. The shuffled order is repaired before the cards are made, by walking it in
 * deal order. That walk and the real deal share columnOf, and both must keep using it, or the
 * repair would protect the wrong columns. With the pack fully dealt, the game is lost as soon as
 * no exposed pair is left.
 */
#include "controllers/NestorController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"
#include "library/collections/ArrayCollection.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {
constexpr int PACK = 52;
constexpr int VERTICAL_COLUMNS = 7;
// Vertical's fourth column takes one card more, at this deal position.
constexpr int VERTICAL_EXTRA_POSITION = 42;
constexpr int VERTICAL_EXTRA_COLUMN = 3;
} // namespace

// Both layouts use up the pack: 8 × 6 + 4 = 52, and 7 × 6 + 1 + 9 = 52.
NestorController::NestorController(int numberOfColumns)
    : numberOfColumns(numberOfColumns), numberOfTemporarySlots(numberOfColumns == 8 ? 4 : 9)
{
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void NestorController::setupSubclass()
{
    const bool eight = numberOfColumns == 8;
    const qreal x = eight ? 166 : 126;
    addTurnoverPile(12, 492, false);
    addDiscardPile(eight ? 733 : 774, eight ? 73 : 193, Line::CANNOT_SELECT_CARDS);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10,
               numberOfColumns, Line::FLIP_OVER_ALL_CARDS, x, 193);
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 10, numberOfTemporarySlots, Line::FLIP_OVER_ALL_CARDS, x, 73);
}

int NestorController::columnOf(int position) const
{
    // Position 42 would fall to column 0, as 42 % 7 is 0; it goes to column 3 instead.
    if (numberOfColumns == VERTICAL_COLUMNS && position == VERTICAL_EXTRA_POSITION)
        return VERTICAL_EXTRA_COLUMN;
    return position % numberOfColumns;
}

// Only a new shuffle is rigged: a restart hands back the order rigged the first time.
void NestorController::doAnythingBeforeCreatingCards(bool orderMadeNow)
{
    if (!orderMadeNow || !allCardsRandom)
        return;
    QList<CardRecord> &deck = *allCardsRandom;
    // A failed walk leaves the deck reordered but complete, so it can be shuffled and tried again
    // until one succeeds.
    while (!separateRanks(deck)) {
        ArrayCollection<CardRecord> cards;
        for (const CardRecord &record : deck)
            cards.addTail(record);
        const ArrayCollection<CardRecord> shuffled = ArrayCollection<CardRecord>::randomizeArray(cards);
        deck = QList<CardRecord>(shuffled.array()->begin(), shuffled.array()->end());
    }
    // The deal takes the stock's top card, the last one made: so it meets the cards in the walk's order.
    std::reverse(deck.begin(), deck.end());
}

bool NestorController::separateRanks(QList<CardRecord> &deck) const
{
    const int dealtToColumns = PACK - numberOfTemporarySlots;
    std::vector<std::set<int>> ranks(static_cast<size_t>(numberOfColumns));
    for (int position = 0; position < dealtToColumns; ++position) {
        std::set<int> &column = ranks[static_cast<size_t>(columnOf(position))];
        std::set<std::pair<int, QString>> tried;
        // A card whose rank the column already has goes to the end of the deck, and the next one
        // slides into its position; positions already settled do not move. If column 0 has a 7 and
        // position 8 of the eight-column deal brings another, the card from position 9 is tried
        // there.
        while (column.count(deck.at(position).number) > 0) {
            const CardRecord &record = deck.at(position);
            // A pack has one card of each rank and suit, so meeting one again means that the rest
            // of the deck has been tried in vain.
            if (!tried.insert({record.number, record.suit}).second)
                return false;
            deck.append(deck.takeAt(position));
        }
        column.insert(deck.at(position).number);
    }
    return true;
}

void NestorController::addCardStart(int index, Card *card)
{
    const int dealtToColumns = PACK - numberOfTemporarySlots;
    // With eight columns, index 47 is the last column card and index 48 takes reserve slot 0.
    if (index < dealtToColumns)
        addCardToColumn(card, columnOf(index));
    else
        addCardToTemporarySlot(card, 0, index - dealtToColumns);
}

bool NestorController::exposed(const Card *card) const
{
    return card && (card->placeholders == columns || card->lineOfPlaceholders == temporarySlots) && CardPairs::onTop(card);
}

void NestorController::tryToMovePreviouslySelectedCards()
{
    m_pairs.pairOff(previouslySelectedCards, selectedCards, discardPile, [this](const Card *pending, const Card *pressed) {
        return exposed(pending) && exposed(pressed) && CardPairs::sameRank(pending, pressed);
    });
}

// Whether two exposed cards share a rank: the columns' top cards first, then the reserve.
bool NestorController::checkForMatches() const
{
    // Buried cards are left out because they cannot be chosen either.
    return CardPairs::anyPair(CardPairs::topCards({columns, temporarySlots->getLine(0)}), CardPairs::sameRank);
}

bool NestorController::checkIfLost()
{
    return !checkForMatches();
}
