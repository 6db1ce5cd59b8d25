#pragma once

#include <QString>

// One entry of the deck order: the card table builds the order suit by suit
// and shuffles it; a restart hands the same order to the next table.
struct CardRecord
{
    int number = 0;
    QString suit;
    QString colour;

    bool operator==(const CardRecord &other) const = default;
};
