/*
 * Divides the height below the upper row's top between two rows, then moves and resizes them to
 * match.
 */
#include "controllers/StackedRows.h"

#include "cardLibrary/CardEngine.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

#include <algorithm>
#include <cmath>

namespace StackedRows {
namespace {
constexpr qreal MARGIN = 10;
constexpr qreal MAX_UPPER_HEIGHT = 350;
} // namespace

void fitToHeight(PlaceholdersArray *rows, qreal stageHeight)
{
    if (!rows || rows->numberOfLines() < 2)
        return;
    LineOfCardPlaceholders *upper = rows->getLine(0);
    LineOfCardPlaceholders *lower = rows->getLine(1);
    const qreal top = upper->y();
    const qreal below = stageHeight - top - 2 * MARGIN;
    // With a stage height of 800 and a top of 100, below is 680, the upper row gets 340 and the
    // lower row starts at 450.
    const qreal upperHeight = std::min(std::floor(below / 2), MAX_UPPER_HEIGHT);
    const qreal lowerY = top + upperHeight + MARGIN;
    lower->setY(lowerY);
    // The area is a rectangle of its own, so it has to be moved along with the row.
    lower->placeholdersArea.moveTop(lowerY);
    upper->updateHeight(upperHeight);
    lower->updateHeight(below - CardEngine::BOTTOM_BAR_HEIGHT - upperHeight);
}

} // namespace StackedRows
