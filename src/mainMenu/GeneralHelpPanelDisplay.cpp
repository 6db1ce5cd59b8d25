/*
 * Fills a glossary dialog, 570 wide with 120 for the terms, with the words of the help pages. All
 * the work is done in the constructor: the base class sets the title, and each addEntry places its
 * pair under the one before, so the order of the calls is the order on the page.
 */
#include "mainMenu/GeneralHelpPanelDisplay.h"

GeneralHelpPanelDisplay::GeneralHelpPanelDisplay(QGraphicsItem *parent)
    : GlossaryDisplay(QStringLiteral("TERMINOLOGY"), 570, 120, parent)
{
    addEntry(QStringLiteral("TABLEAU"), QStringLiteral("The piles in the middle of the table, where most of the play is."));
    addEntry(QStringLiteral("COLUMN"), QStringLiteral("A tableau pile spread downward, so that every card shows."));
    addEntry(QStringLiteral("ROW"), QStringLiteral("A line of piles or places across the table."));
    addEntry(QStringLiteral("FOUNDATION"), QStringLiteral("A pile built up from its base card, most often in suit."));
    addEntry(QStringLiteral("BASE CARD"), QStringLiteral("The first card of a foundation, often an ace."));
    addEntry(QStringLiteral("STOCK"), QStringLiteral("The face-down cards that are still to come into play."));
    addEntry(QStringLiteral("WASTE"), QStringLiteral("The face-up pile that the cards turned from the stock go to."));
    addEntry(QStringLiteral("RESERVE"), QStringLiteral("Cards dealt aside; only the top one may be played."));
    addEntry(QStringLiteral("SLOT"), QStringLiteral("The place on the table where a pile stands."));
    addEntry(QStringLiteral("EMPTY SPACE"), QStringLiteral("A pile or place without cards; the rules say what may fill it."));
    addEntry(QStringLiteral("BUILD"), QStringLiteral("Put a card on another by the rule of the game, as in suit."));
    addEntry(QStringLiteral("RUN"), QStringLiteral("Cards in order on a pile, which may move together."));
    addEntry(QStringLiteral("REDEAL"), QStringLiteral("Gathering the cards left and dealing them out again."));
    // Has to come last: the bottom bar goes where the entries have ended, and an entry added later
    // would land on it.
    finish();
}
