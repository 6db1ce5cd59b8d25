#pragma once

#include <QList>

class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// The deal of the Canfield frame, by deal index: first the cards rigged on top
// of the stock go to the foundations, then the reserve takes its cards, face
// down but for the last; then, where the game has one, the base card goes to a
// foundation and sets the base rank of all of them; then each column takes one
// card in turn; the next card goes back onto the stock, which ends the deal.
class ReserveDeal
{
public:
    enum class BaseCard {
        None,
        // Only the foundations change: they take the base rank when empty and show it.
        Relabel,
        // And they fill in the order from the base rank up (numbersArray), king to ace.
        RelabelWithRotation,
    };

    struct Shape
    {
        int riggedCards;
        int reserveCards;
        BaseCard baseCard;
    };

    // The piles the deal fills. withSound: as the table's own deal placements (its showAnimations).
    struct Table
    {
        LineOfCardPlaceholders *stock;
        LineOfCardPlaceholders *reserve;
        LineOfCardPlaceholders *columns;
        PlaceholdersArray *foundations;
        QList<int> &numbersArray;
        bool withSound;
    };

    explicit constexpr ReserveDeal(Shape shape) : m_shape(shape) {}

    void deal(int index, Card *card, const Table &table) const;

private:
    // Onto the first empty foundation that takes the card's suit.
    static void toFoundation(Card *card, const Table &table);

    Shape m_shape;
};
