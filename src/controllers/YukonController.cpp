#include "controllers/YukonController.h"

namespace {

// Dealt indices of the parts of each deal: the triangle, then (two packs) a
// few face-up cards on column 0, then face-up passes over the other columns.
struct Deal
{
    int triangleEnd;
    int firstColumnEnd;
    qreal foundationsX;
};

constexpr Deal ONE_PACK{28, 28, 449};
constexpr Deal TWO_PACKS{45, 48, 287};

} // namespace

YukonController::YukonController(bool alternating, int packs, int columns)
    : buildMoveStackOption(alternating ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT), numberOfColumns(columns),
      m_triangle(packs == 1 ? TriangleDeal::RowStarts::FaceUp : TriangleDeal::RowStarts::FaceDown)
{
    numberOfPacks = packs;
}

void YukonController::setupSubclass()
{
    const Deal &deal = numberOfPacks == 1 ? ONE_PACK : TWO_PACKS;
    // The stock only holds the deck until it is dealt.
    addTurnoverPile(206, 73, false);
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, buildMoveStackOption, Line::CARD_ORDER_DOES_NOT_MATTER, 10,
               numberOfColumns, Line::FLIP_OVER_NO_CARDS, 206, 193);
    addFinalSlots(deal.foundationsX, 73, 10, Line::HORIZONTAL);
}

void YukonController::addCardStart(int index, Card *card)
{
    const Deal &deal = numberOfPacks == 1 ? ONE_PACK : TWO_PACKS;
    if (index < deal.triangleEnd) {
        m_triangle.deal(card, columns, showAnimations);
        return;
    }
    const int column = index < deal.firstColumnEnd ? 0 : (index - deal.firstColumnEnd) % (numberOfColumns - 1) + 1;
    addCardToColumn(card, column);
    columns->turnoverCard(card, false);
}
