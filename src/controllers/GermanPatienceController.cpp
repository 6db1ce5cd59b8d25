/*
 * Deals one card to each of eight columns and the rest to the stock, and is won when the columns
 * hold both packs. The redeal count also decides who fills an empty column: with no redeals the
 * player may put any card there, otherwise checkIfWon fills it before testing.
 */
#include "controllers/GermanPatienceController.h"

#include "controllers/WasteOrStockFill.h"

namespace {
constexpr int NUMBER_OF_COLUMNS = 8;
constexpr int RUN = 13;
} // namespace

GermanPatienceController::GermanPatienceController(int maxRedeals)
{
    numberOfPacks = 2;
    this->maxRedeals = maxRedeals;
}

void GermanPatienceController::setupSubclass()
{
    addTurnoverPile(449, 73);
    addDiscardPile(530, 73);
    addColumns(maxRedeals == 0 ? Line::ALLOW_ALL_CARDS_AT_POSITION : Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
               Line::ANY_COLOUR, 10, NUMBER_OF_COLUMNS, Line::FLIP_OVER_ALL_CARDS, 206, 193, true, QString(),
               Line::INCREASING_NUMBERS, true, nullptr, true, QString(), nullptr, true, QString(), 1, RUN);
}

void GermanPatienceController::addCardStart(int index, Card *card)
{
    if (index < NUMBER_OF_COLUMNS)
        CardEngine::addCardStart(index, card);
    else
        addCardToTurnoverPile(card);
}

bool GermanPatienceController::checkIfWon()
{
    if (maxRedeals > 0
        && WasteOrStockFill::fillEmptyPiles({columns}, discardPile, turnoverPile,
                                            [this](Card *card) { moveCardToFrontOfView(card); })
               > 0)
        checkScore();
    // The target is 8 * 13 = 104, so reaching it means no card is left in the stock or waste.
    return score == NUMBER_OF_COLUMNS * RUN;
}

void GermanPatienceController::checkScore()
{
    int counted = 0;
    for (int column = 0; column < columns->numberOfPlaceholders; ++column)
        counted += columns->getPlaceholder(column).length();
    score = counted;
    emit scoreChanged();
}
