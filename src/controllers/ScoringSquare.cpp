/*
 * Turns a grid of card places into hands, scores them through a function the caller supplies and
 * writes the points beside the lines. The constructor makes the texts, and scoreLines then reads
 * the cards afresh from the rows at each call, so no score is stored here. The static functions
 * handle the deck and the draw and need no square.
 */
#include "controllers/ScoringSquare.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

namespace {

// The points are the game's score: as large and as white as the bars' texts.
constexpr int TEXT_SIZE = DialogLook::BODY_SIZE;
constexpr qreal TEXT_HEIGHT = 20;
// The box the layouts place: a row's text stays centred on it, a column's keeps its bottom.
constexpr qreal PLACED_HEIGHT = 16;
constexpr qreal ROW_TEXT_WIDTH = 40; // room for "100"
constexpr qreal COLUMN_TEXT_WIDTH = 71;
const QColor TEXT_COLOUR(Qt::white);

// The background becomes the text's parent and so owns it.
TextField *pointText(QGraphicsItem *background, const QPointF &position, qreal width, Qt::Alignment alignment)
{
    auto *text = new TextField(background);
    text->setFontStyle(TEXT_SIZE, true);
    text->setColor(TEXT_COLOUR);
    text->setAlignment(alignment);
    text->setSize(width, TEXT_HEIGHT);
    const qreal grown = TEXT_HEIGHT - PLACED_HEIGHT;
    // The text is 20 high in a box of 16, so 4 is spare. For a box at y 100, a row text moves up 2
    // to 98 and keeps its centre at 108; a column text moves up 4 to 96 and keeps its bottom at
    // 116.
    text->setPos(position - QPointF(0, alignment == Qt::AlignLeft ? grown / 2 : grown));
    // Lets clicks pass through the text to what lies beneath.
    text->setAcceptedMouseButtons(Qt::NoButton);
    text->setText(QStringLiteral("0"));
    return text;
}

} // namespace

ScoringSquare::ScoringSquare(QGraphicsItem *background, PlaceholdersArray *rows, const QPointF &firstRowText,
                             const QPointF &firstColumnText)
    : m_rows(rows)
{
    // The number of rows also serves as the number of columns, so the rows must be laid out before
    // this runs.
    const int size = rows->numberOfLines();
    for (int index = 0; index < size; ++index) {
        m_rowTexts.append(pointText(background, firstRowText + QPointF(0, index * ROW_PITCH), ROW_TEXT_WIDTH,
                                    Qt::AlignLeft));
        m_columnTexts.append(pointText(background, firstColumnText + QPointF(index * PLACE_PITCH, 0),
                                       COLUMN_TEXT_WIDTH, Qt::AlignHCenter));
    }
}

HandScoring::HandCard ScoringSquare::handCard(const Card *card)
{
    return {card->number, card->suit};
}

HandScoring::Hand ScoringSquare::row(int index) const
{
    HandScoring::Hand cards;
    const LineOfCardPlaceholders *line = m_rows->getLine(index);
    // Empty places are skipped, so a hand may be shorter than the row; a missing line gives an
    // empty hand.
    for (int place = 0; line && place < line->numberOfPlaceholders; ++place) {
        if (const Card *card = line->getPlaceholder(place).tailItem())
            cards.append(handCard(card));
    }
    return cards;
}

HandScoring::Hand ScoringSquare::column(int index) const
{
    HandScoring::Hand cards;
    for (const LineOfCardPlaceholders *line : m_rows->array) {
        // Passes over a row too short to reach this column.
        if (index < line->numberOfPlaceholders) {
            if (const Card *card = line->getPlaceholder(index).tailItem())
                cards.append(handCard(card));
        }
    }
    return cards;
}

int ScoringSquare::scoreLines(const LineScore &score)
{
    int total = 0;
    const auto show = [&](const QList<QPointer<TextField>> &texts, int index, const HandScoring::Hand &line) {
        const int points = score(line);
        // The QPointer is null once its text has been destroyed; the points still count towards
        // the total.
        if (TextField *text = texts.value(index))
            text->setText(QString::number(points));
        total += points;
    };
    for (int index = 0; index < m_rowTexts.size(); ++index)
        show(m_rowTexts, index, row(index));
    for (int index = 0; index < m_columnTexts.size(); ++index)
        show(m_columnTexts, index, column(index));
    return total;
}

void ScoringSquare::showNoPoints()
{
    for (const auto *texts : {&m_rowTexts, &m_columnTexts}) {
        for (TextField *text : *texts) {
            if (text)
                text->setText(QStringLiteral("0"));
        }
    }
}

void ScoringSquare::cutDeck(std::optional<QList<CardRecord>> &order, int cards)
{
    // An absent order, or one already short enough, is left as it is.
    if (order && order->size() > cards)
        order->resize(cards);
}

void ScoringSquare::deal(int index, Card *card, LineOfCardPlaceholders *stock, LineOfCardPlaceholders *waste,
                         bool withSound)
{
    (index == 0 ? waste : stock)->addCards(ListHead<Card *>(card), 0, false, -1, false, withSound);
}

Card *ScoringSquare::drawNextCard(LineOfCardPlaceholders *stock, LineOfCardPlaceholders *waste, bool withSound)
{
    // One card at a time: nothing is drawn until the last one has left the waste.
    if (!stock || !waste || !waste->getPlaceholder(0).isEmpty())
        return nullptr;
    Card *card = stock->getPlaceholder(0).tailItem();
    if (!card)
        return nullptr;
    stock->removeCardFromCurrentPosition(card);
    // The flag asks for a turn only when the card lies face down.
    waste->addCard(card, 0, card->showingBack(), -1, false, withSound);
    return card;
}
