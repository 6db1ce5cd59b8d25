#pragma once

#include <functional>

class Card;
class LineOfCardPlaceholders;

// Fills the empty columns of a table by itself, after every move: from
// column 0 on, each empty column takes one card from a source (a reserve, the
// waste or the stock) for as long as the source gives one, as in the Canfield
// games, Deuces and Eagle Wing. A rules class calls it from its checkIfWon, so
// its records join the undo step of the move that emptied the column and one
// undo takes back both.
namespace EmptyColumnFill {

// The next card for an empty column, ready to leave its pile, or none once the source is spent.
using Source = std::function<Card *()>;
// Told of each card once it stands on its column (the table brings it to the front).
using Placed = std::function<void(Card *)>;

// Each card leaves its pile as a recorded move (a face-down card it uncovers
// turns up as its line says) and goes onto the column, animated, turned face up
// (recorded) when it lay face down.
// Returns how many columns were filled.
int fill(LineOfCardPlaceholders *columns, const Source &next, const Placed &placed);

// A source that gives the top card of the line's first pile.
Source topCardOf(LineOfCardPlaceholders *line);

} // namespace EmptyColumnFill
