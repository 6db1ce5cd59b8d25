#pragma once

#include <QString>
#include <QStringList>

class Card;
class LineOfCardPlaceholders;

// Cards written short, for tests: rank A 2-9 T J Q K, suit H D C S, a leading
// '#' for a face-down card ("#QS" is the queen of spades, back up).
namespace CardNotation {
// A card as the notation writes it.
struct Written
{
    int number = 0;
    QString suit;
    QString colour;
    bool faceDown = false;
};

Written parse(const QString &text);
QString write(const Card *card);
// A pile bottom card first, as "#5C 7H 6S"; empty text for an empty pile.
QString pile(const LineOfCardPlaceholders *line, int pile);
} // namespace CardNotation
