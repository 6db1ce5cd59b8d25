/*
 * Lays out a two-pack table and deals it through the row helper, with cards the helper declines
 * going to the stock.
 */
#include "controllers/MariaController.h"

namespace {
constexpr int TABLEAU_CARDS = 36;
constexpr int FIRST_FACE_UP_OF_THE_LAST_TWO_ROWS = 18;
} // namespace

// The second argument is the first index dealt face up: 0 shows all 36 cards, while 18 leaves
// indices 0 to 17, two rows of nine, face down.
MariaController::MariaController(bool flipOverAllCards)
    : rows(TABLEAU_CARDS, flipOverAllCards ? 0 : FIRST_FACE_UP_OF_THE_LAST_TWO_ROWS)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void MariaController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 9,
               Line::FLIP_OVER_NO_CARDS, 125, 193, false, QString(), QString(), true, nullptr, true);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void MariaController::addCardStart(int index, Card *card)
{
    if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
