#pragma once

#include <QString>

// The "Next - " indicator of the games whose foundations build by a step round
// the corner: the rank a pile takes next, written as on a card's corner.
namespace NextRankText {

// "Next - A", "Next - 7", "Next - K".
QString of(int rank);

// A rank one step past the king or before the ace, folded back into 1 to 13.
int wrapped(int rank);

} // namespace NextRankText
