#pragma once

#include "cardLibrary/CardRecord.h"
#include "controllers/HandScoring.h"

#include <QList>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;
class QGraphicsItem;
class TextField;

// The square of a scorer game: rows of one-card places that the player fills
// from the waste, one card at a time, each row and each column scored as a
// hand with its points shown beside it. The rules class lays the rows out and
// says what a line scores; this keeps the point texts, reads the lines, cuts
// the deck to the cards in play and draws the next card onto the waste.
class ScoringSquare
{
public:
    // Rows lie this far apart, as the places of a row and the columns' texts.
    static constexpr qreal ROW_PITCH = 106;
    static constexpr qreal PLACE_PITCH = 81;

    // The texts go on the table's background layer: one beside each row, the
    // first at firstRowText, and one above each column, the first at firstColumnText.
    ScoringSquare(QGraphicsItem *background, PlaceholdersArray *rows, const QPointF &firstRowText,
                  const QPointF &firstColumnText);

    using LineScore = std::function<int(const HandScoring::Hand &line)>;

    // Scores every row, top to bottom, then every column, left to right, on
    // its placed cards (a row's in place order, a column's from the top),
    // shows each line's points and returns their sum.
    int scoreLines(const LineScore &score);
    // Every line text reads "0".
    void showNoPoints();

    static HandScoring::HandCard handCard(const Card *card);

    // Keeps the first `cards` entries of the deck order, for a new deal and a restart alike.
    static void cutDeck(std::optional<QList<CardRecord>> &order, int cards);
    // The deal: the first card onto the waste (which turns it face up), the
    // second back onto the stock, which ends the deal with the rest face down.
    static void deal(int index, Card *card, LineOfCardPlaceholders *stock, LineOfCardPlaceholders *waste,
                     bool withSound);
    // When the waste is empty and the stock is not, the stock's top card goes
    // face up onto the waste, recorded in the step being made; it is returned
    // for the table to bring to the front. Otherwise nothing, and none.
    static Card *drawNextCard(LineOfCardPlaceholders *stock, LineOfCardPlaceholders *waste, bool withSound);

private:
    HandScoring::Hand row(int index) const;
    HandScoring::Hand column(int index) const;

    PlaceholdersArray *m_rows;
    QList<QPointer<TextField>> m_rowTexts;
    QList<QPointer<TextField>> m_columnTexts;
};
