/*
 * Works out which cards of the overlapping rows can be played. Nothing is cached: each answer is
 * read from the piles as they are at that moment. The rule itself stands in isFreeAt, which
 * isFree, freeCards and freedBy share.
 */
#include "controllers/UncoveringRows.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

bool UncoveringRows::contains(const Card *card) const
{
    return card && card->lineOfPlaceholders == m_rows;
}

bool UncoveringRows::isEmpty(int row, int pile) const
{
    const LineOfCardPlaceholders *line = m_rows->getLine(row);
    // A null line or a pile outside the row counts as empty, so callers may probe past the edges.
    return !line || pile < 0 || pile >= line->numberOfPlaceholders || line->getPlaceholder(pile).isEmpty();
}

bool UncoveringRows::isFreeAt(int row, int pile) const
{
    // The card at row 1, pile 0 becomes free when row 2 is empty at piles 0 and 1.
    return row == m_rows->numberOfLines() - 1 || (isEmpty(row + 1, pile) && isEmpty(row + 1, pile + 1));
}

bool UncoveringRows::isFree(const Card *card) const
{
    return contains(card) && isFreeAt(card->currentGroupPlaceholderNumber, card->currentPlaceholderNumber);
}

std::vector<Card *> UncoveringRows::freeCards() const
{
    std::vector<Card *> cards;
    for (int row = 0; row < m_rows->numberOfLines(); ++row) {
        const LineOfCardPlaceholders *line = m_rows->getLine(row);
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            if (Card *card = line->getPlaceholder(pile).tailItem(); card && isFreeAt(row, pile))
                cards.push_back(card);
        }
    }
    return cards;
}

std::vector<Card *> UncoveringRows::freedBy(int row, int pile) const
{
    std::vector<Card *> freed;
    if (row <= 0)
        return freed;
    const LineOfCardPlaceholders *above = m_rows->getLine(row - 1);
    // A card leaving row 2, pile 1 can free piles 0 and 1 of row 1; one leaving pile 0 can free
    // pile 0 alone, as pile -1 is skipped.
    for (int under : {pile - 1, pile}) {
        if (under < 0 || under >= above->numberOfPlaceholders)
            continue;
        if (Card *card = above->getPlaceholder(under).tailItem(); card && isFreeAt(row - 1, under))
            freed.push_back(card);
    }
    return freed;
}

void UncoveringRows::highlightIfFree(Card *card, bool pending) const
{
    if (pending || card->moving() || !isFree(card))
        return;
    card->highlighted = true;
    card->showHighlight();
}
