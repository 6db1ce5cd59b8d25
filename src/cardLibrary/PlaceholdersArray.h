#pragma once

#include "library/collections/ListHead.h"

#include <QGraphicsObject>

#include <vector>

class Card;
class LineOfCardPlaceholders;

// An ordered group of pile lines (the reserves, cells and fans; the
// foundations), asked the same questions as a line, across its lines. Its
// lines are shown on the table's background layer, so it draws nothing.
class PlaceholdersArray : public QGraphicsObject
{
    Q_OBJECT

public:
    using Pile = ListHead<Card *>;

    explicit PlaceholdersArray(QGraphicsItem *parent = nullptr);

    std::vector<LineOfCardPlaceholders *> array;
    int numberOfLines() const { return static_cast<int>(array.size()); }

    void push(LineOfCardPlaceholders *line);
    LineOfCardPlaceholders *getLine(int index) const;

    void addCard(Card *card, int line = 0, int pile = 0, bool turnOver = false);
    void addCards(const Pile &cards, int line = 0, int pile = 0, bool turnOver = false, bool playSound = true);

    void updatePlaceholderCardNumbers(int rank, bool displayOnly = false);
    void toggleTruncation();
    void showHidePlaceholderNumbers(bool show);

    bool isCardInPlaceholderArea(const Card *card) const;
    LineOfCardPlaceholders *canCardsBeAdded(const Pile &cards);
    LineOfCardPlaceholders *canCardBeAddedToAnyPlaceholder(const Pile &cards);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
