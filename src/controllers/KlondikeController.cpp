/*
 * Lays out a table for one to four packs, taking the positions and the number of columns from
 * LAYOUTS. Dealt cards go to m_triangle until it refuses one, and then to the stock. setupSubclass
 * calls the class's own addFinalSlots, which breaks the foundations into two rows once there are
 * more than eight.
 */
#include "controllers/KlondikeController.h"

#include <algorithm>

namespace {

// The table by the number of packs.
struct Layout
{
    qreal stockY;
    int columns;
    qreal columnsX;
    qreal columnsY;
    qreal columnGap;
    qreal firstFoundationX;
};

// The row for n packs is at index n - 1.
constexpr Layout LAYOUTS[] = {
    {73, 7, 206, 193, 10, 449},
    {73, 9, 261, 193, 10, 398},
    {193, 11, 180, 313, 10, 398},
    {193, 13, 141, 313, 3, 398},
};

constexpr int FOUNDATIONS_PER_ROW = 8;

} // namespace

KlondikeController::KlondikeController(int numberOfCardsToDeal, int numberOfPacks)
{
    this->numberOfCardsToDeal = numberOfCardsToDeal;
    this->numberOfPacks = numberOfPacks;
    maxRedeals = -1;
}

void KlondikeController::setupSubclass()
{
    // The clamp keeps the index inside the table: 0 packs would use the first row and 6 the last.
    const Layout &layout = LAYOUTS[std::clamp(numberOfPacks, 1, 4) - 1];
    addTurnoverPile(206, layout.stockY);
    addDiscardPile(287, layout.stockY);
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS,
               layout.columnGap, layout.columns, Line::FLIP_OVER_NO_CARDS, layout.columnsX, layout.columnsY);
    addFinalSlots(layout.firstFoundationX, 73, 10, Line::HORIZONTAL);
}

void KlondikeController::addCardStart(int, Card *card)
{
    // The index is not needed, as m_triangle is handed each card in turn and tells by its result
    // whether it took it.
    if (!m_triangle.deal(card, columns, showAnimations))
        addCardToTurnoverPile(card);
}

void KlondikeController::addFinalSlots(qreal x, qreal y, qreal gap, const QString &, const QString &moveStackOption,
                                       const QString &buildStackOption, int cardInSpace, bool anySuit,
                                       const QString &stackDirection, qreal areaWidth, qreal areaHeight,
                                       bool allowKingAceWrap, bool showRankMark,
                                       const QString &buildMoveStackNumbersOption, bool showInfo,
                                       Line::InfoTextFunction infoTextFunction, int, int,
                                       bool showNumberOfCardsAtPosition)
{
    const qreal firstX = x;
    for (int index = 0; index < suits.size(); ++index) {
        // Unless any suit is allowed, each foundation is tied to the suit of its own entry in
        // suits.
        const QStringList ownSuit{suits.at(index).first};
        addFinalSlot(x, y, anySuit ? Line::ANY_SUIT : ownSuit, moveStackOption, buildStackOption, cardInSpace,
                     buildMoveStackNumbersOption, allowKingAceWrap, 13, 1, showInfo, stackDirection, areaWidth,
                     areaHeight, showRankMark, infoTextFunction, showNumberOfCardsAtPosition);
        // This holds only once, after the eighth foundation, so all later ones share the second
        // row.
        if (index + 1 == FOUNDATIONS_PER_ROW) {
            // With three packs the four extra foundations stand under the middle of the first row.
            y += CARD_HEIGHT + gap + 13;
            // Twelve foundations leave four for the second row; moved in by two places, they stand
            // under the third to sixth of the first.
            x = numberOfPacks == 3 ? firstX + 2 * (CARD_WIDTH + gap) : firstX;
        } else {
            x += CARD_WIDTH + gap;
        }
    }
}
