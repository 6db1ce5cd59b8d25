#pragma once

class LineOfCardPlaceholders;

// The columns of the set-removal games, where a complete suit from king down to
// ace is the unit of progress.
namespace SuitSets {

// The score of the games that keep their sets on the columns: for every column
// whose bottom card is a face-up king, the king and each card above it that
// carries on in its suit one rank lower, up to the first that does not.
int cardsInOrderOnKings(const LineOfCardPlaceholders *columns);

// A row from the stock waits until every column holds a card.
bool everyColumnHoldsACard(const LineOfCardPlaceholders *columns);

// With fewer cards on the columns than there are columns, no row can ever be
// dealt again and no set completed: the game is lost whatever the stock holds.
bool tooFewCardsForTheColumns(const LineOfCardPlaceholders *columns);

} // namespace SuitSets
