/*
 * Puts four free cells, eight columns and the foundations on the table, and leaves the deal to the
 * engine.
 */
#include "controllers/FreecellController.h"

FreecellController::FreecellController(bool alternatingColours)
    : buildMoveStackOption(alternatingColours ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT)
{
}

void FreecellController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    // The cells are added before the columns, because addColumns is handed their line and needs it
    // to exist.
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 4, Line::FLIP_OVER_NO_CARDS, 151, 73, -1, -1);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, buildMoveStackOption, buildMoveStackOption, 10, 8,
               Line::FLIP_OVER_ALL_CARDS, 166, 193, false, QString(), QString(), true, temporarySlots->getLine(0), true);
    addFinalSlots(505, 73, 10, Line::HORIZONTAL);
}
