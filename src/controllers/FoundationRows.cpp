#include "controllers/FoundationRows.h"

#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

namespace FoundationRows {

bool complete(const PlaceholdersArray *foundations, int perRow, const QList<int> &sizes)
{
    for (int line = 0; line < foundations->numberOfLines(); ++line) {
        if (foundations->getLine(line)->getPlaceholder(0).length() != sizes.value(line / perRow, -1))
            return false;
    }
    return true;
}

} // namespace FoundationRows
