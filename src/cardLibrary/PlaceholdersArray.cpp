/*
 * Passes questions and orders on to the pile lines of a group, in the order in which they were
 * pushed. Orders for the whole group go to each line, addCards goes to one line by index, and the
 * searches return the line that accepts the cards, or null.
 */
#include "cardLibrary/PlaceholdersArray.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

PlaceholdersArray::PlaceholdersArray(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}

// The position in the array is the line's index for getLine and addCards. The loops below use the
// entries without a null test, so a line must not be null.
void PlaceholdersArray::push(LineOfCardPlaceholders *line)
{
    array.push_back(line);
}

LineOfCardPlaceholders *PlaceholdersArray::getLine(int index) const
{
    if (index < 0 || index >= numberOfLines())
        return nullptr;
    return array[static_cast<size_t>(index)];
}

void PlaceholdersArray::addCard(Card *card, int line, int pile, bool turnOver)
{
    addCards(Pile(card), line, pile, turnOver);
}

void PlaceholdersArray::addCards(const Pile &cards, int line, int pile, bool turnOver, bool playSound)
{
    // An index outside the group adds nothing and reports nothing.
    if (LineOfCardPlaceholders *target = getLine(line))
        target->addCards(cards, pile, turnOver, -1, false, playSound);
}

void PlaceholdersArray::updatePlaceholderCardNumbers(int rank, bool displayOnly)
{
    for (LineOfCardPlaceholders *line : array)
        line->updatePlaceholderCardNumbers(rank, displayOnly);
}

void PlaceholdersArray::toggleTruncation()
{
    for (LineOfCardPlaceholders *line : array)
        line->toggleTruncation();
}

void PlaceholdersArray::showHidePlaceholderNumbers(bool show)
{
    for (LineOfCardPlaceholders *line : array)
        line->showHidePlaceholderNumbers(show);
}

bool PlaceholdersArray::isCardInPlaceholderArea(const Card *card) const
{
    for (LineOfCardPlaceholders *line : array) {
        if (line->isCardInPlaceholderArea(card))
            return true;
    }
    return false;
}

LineOfCardPlaceholders *PlaceholdersArray::canCardsBeAdded(const Pile &cards)
{
    Card *head = cards.headItem();
    if (!head)
        return nullptr;
    for (LineOfCardPlaceholders *line : array) {
        if (line->isCardInPlaceholderArea(head))
            return line->canCardsBeAdded(cards); // the first line under the card decides alone
    }
    return nullptr;
}

LineOfCardPlaceholders *PlaceholdersArray::canCardBeAddedToAnyPlaceholder(const Pile &cards)
{
    Card *head = cards.headItem();
    const int n = numberOfLines();
    if (!head || n == 0)
        return nullptr;
    const bool inGroup = head->lineOfPlaceholders == this;
    const int start = inGroup ? std::clamp(head->currentGroupPlaceholderNumber, 0, n - 1) : 0;
    for (int i = 0; i < n; ++i) {
        LineOfCardPlaceholders *line = array[static_cast<size_t>((start + i) % n)];
        if (line->canCardBeAddedToAnyPlaceholder(cards, true))
            return line;
    }
    // Reached only when each line has refused. A card of this group that is not in pile 0 then has
    // its own line asked once more, this time with 0 as the third argument.
    if (inGroup && head->currentPlaceholderNumber != 0) {
        LineOfCardPlaceholders *own = array[static_cast<size_t>(start)];
        if (own->canCardBeAddedToAnyPlaceholder(cards, true, 0))
            return own;
    }
    return nullptr;
}
