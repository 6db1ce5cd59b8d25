#pragma once

#include <functional>

class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// The opening of the weaver games laid out in rows of single cards: after the
// deal the aces leave the rows for the waste, which keeps them aside, so the
// rows start with a gap where each ace lay.
namespace AcesAside {

// Walks the rows in order, each from its first slot, and moves each ace met
// onto the waste without undo records, until four have gone.
void putOnWaste(const PlaceholdersArray *rows, LineOfCardPlaceholders *waste, const std::function<void(Card *)> &toFront);

} // namespace AcesAside
