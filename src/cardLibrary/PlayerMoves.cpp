/*
 * Turns pointer events into card moves. A press fills the engine's selectedCards and may start the
 * move timer, whose ticks drag the cards; the release then drops them, sends them away or, after a
 * plain click, makes them previouslySelectedCards, the pending choice. The next press on a card or
 * slot tries to move that choice there. Card moves by drop, click or shift go through moveCards,
 * after the rule hook has agreed. The hovered card and slot are remembered so that restoreHover
 * can light them again.
 */
#include "cardLibrary/PlayerMoves.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/FoundationMoves.h"
#include "cardLibrary/LandingOrder.h"
#include "cardLibrary/Placeholder.h"
#include "library/core/GlobalVars.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/Timer.h"

using Line = LineOfCardPlaceholders;

namespace {
bool isMobile()
{
    return GlobalVars::VERSION == GlobalVars::MOBILE_VERSION;
}

// Gives null for an event without a target or with a target of another type, which the handlers
// use to ignore it.
Card *cardOf(const PointerEvent &event)
{
    return qobject_cast<Card *>(event.target);
}

Placeholder *slotOf(const PointerEvent &event)
{
    return qobject_cast<Placeholder *>(event.target);
}
} // namespace

bool PlayerMoves::inPendingSelection(const Card *card) const
{
    const auto &pending = m_engine.previouslySelectedCards;
    // The const_cast only matches the list's element type; the card is not changed.
    return pending && pending->contains(const_cast<Card *>(card));
}

bool PlayerMoves::pendingSelectionIsWhole(const Cards &cards) const
{
    // A rules class's fill or run may have moved them, or cards onto or off them, since.
    Card *head = cards.headItem();
    // The first card must still be in the pile where it was chosen, and selecting from it again
    // must give the same cards in the same order. If 7, 6, 5 are pending and selectCards would now
    // take 7, 6, 5, 4, the choice no longer holds.
    return head && head->placeholders == m_chosenLine && head->currentPlaceholderNumber == m_chosenPile
           && head->placeholders->selectCards(head).toVector() == cards.toVector();
}

// --- highlight and pointer-out ------------------------------------------------------

bool PlayerMoves::foundationCardHeldBack(const Card *card) const
{
    const CardEngine &e = m_engine;
    return e.moveCardsToFinalSlotsAutomatically && !e.previouslySelectedCards
           && card->lineOfPlaceholders == e.finalSlots;
}

// Used both for lighting a card and for taking it at the press, so the two cannot disagree. The
// line is also told whether a choice is pending, since some cards can be selected only as a
// target.
bool PlayerMoves::mayPickUp(Card *card) const
{
    return !foundationCardHeldBack(card) && card->placeholders
           && card->placeholders->canCardBeMoved(card, m_engine.previouslySelectedCards.has_value());
}

void PlayerMoves::highlightIfMovable(Card *card)
{
    CardEngine &e = m_engine;
    // While cards are in flight or a drag is running, passing over other cards must not light them
    // or open their piles.
    if (!card || !e.allowInteraction() || Card::NUMBER_OF_CARDS_MOVING() > 0 || e.moveTimer->running())
        return;
    Line *line = card->placeholders;
    if (!line || foundationCardHeldBack(card))
        return;
    // A pending card keeps its selected glow, which the ordinary highlight would replace.
    if (!inPendingSelection(card) && !card->moving() && mayPickUp(card)) {
        card->highlighted = true;
        card->showHighlight();
    }
    // This is outside the test above: a face-up card that cannot be moved still opens its squeezed
    // pile so that it can be read.
    if (!card->showingBack())
        line->showCardInTruncatedPlaceholder(card);
}

void PlayerMoves::pointerOver(const PointerEvent &event)
{
    if (Card *card = cardOf(event)) {
        // Remembered whether or not the card gets lit, so that restoreHover can ask again once the
        // table has changed.
        m_hoveredCard = card;
        m_engine.tryToSelectCard(card);
    }
}

void PlayerMoves::pointerOut(const PointerEvent &event)
{
    Card *card = cardOf(event);
    if (!card)
        return;
    // The pointer may already have entered another card, whose entry must not be wiped.
    if (m_hoveredCard == card)
        m_hoveredCard = nullptr;
    // During a drag the highlight and the opened pile stay as they are; the release takes care of
    // them.
    if (m_engine.moveTimer->running())
        return;
    if (!inPendingSelection(card)) {
        card->highlighted = false;
        card->hideHighlight();
    }
    if (card->placeholders && card->placeholders->stackDirection != Line::STACK)
        card->placeholders->truncatePlaceholder(card->currentPlaceholderNumber);
}

// A touch has no hover, so on mobile the end of a release has to stand in for the pointer leaving
// the card. Elsewhere this does nothing.
void PlayerMoves::mobilePointerOut(const PointerEvent &event, Card *card)
{
    if (!isMobile())
        return;
    PointerEvent out = event;
    if (!cardOf(out))
        out.target = card; // a release the drag step made up still ends on the card in hand
    m_engine.tryToMouseOut(out);
}

// --- press and drag ----------------------------------------------------------------

void PlayerMoves::press(const PointerEvent &event)
{
    CardEngine &e = m_engine;
    if (!e.allowInteraction())
        return;
    Card *card = cardOf(event);
    if (!card || !card->placeholders)
        return;
    // Comes before pointerPosition() is read for the drag offsets below.
    e.onPointerMove(event);
    // On mobile no hover has lit the card beforehand, and the test for the highlight below would
    // turn the press away.
    if (isMobile()) {
        m_hoveredCard = card;
        e.tryToSelectCard(card);
    }
    if (!card->highlighted)
        return;
    Line *line = card->placeholders;
    // A highlight kept from before the table changed (a pending card covered by
    // an undo since, a chosen card sent home) is no licence.
    if (!mayPickUp(card))
        return;
    e.selectedCards = line->selectCards(card);
    // These positions are the reference for the whole gesture: the release compares against them
    // to tell a drag from a click, and bounceBack returns the cards to them. They must be stored
    // before the first tick of the timer moves a card.
    for (Card *each : e.selectedCards->toVector()) {
        each->previousX = each->x();
        each->previousY = each->y();
    }
    m_cardsMovedToFront = false;
    // These presses keep selectedCards but never start the timer, so the cards stay in place and
    // the release sees a click. They are cards of lines that do not allow moving, the lone first
    // card of an ALLOW_ANY_CARD_ON_FIRST_CARD pile, shift presses, presses while a choice is
    // pending and face-down cards.
    const bool clickOnly = line->moveStackOption == Line::CANNOT_MOVE_CARDS
                           || (line->cardInSpace() == Line::ALLOW_ANY_CARD_ON_FIRST_CARD
                               && line->getPlaceholder(card->currentPlaceholderNumber).length() == 1)
                           || event.shiftKey || e.previouslySelectedCards || card->showingBack();
    if (clickOnly)
        return;
    // Keeps the card under the same point of the pointer: with the pointer at x 130 and the card
    // at 100 the offset is 30, and each tick places the card at the pointer's x minus 30.
    e.xOffset = e.pointerPosition().x() - card->x();
    e.yOffset = e.pointerPosition().y() - card->y();
    e.moveTimer->start();
}

void PlayerMoves::onMoveTimer()
{
    CardEngine &e = m_engine;
    // The selection can be gone while the timer still runs; the timer then stops itself.
    if (!e.selectedCards || e.selectedCards->isEmpty()) {
        e.moveTimer->stop();
        return;
    }
    // The pointer is measured in the card stage's coordinates, the edges in those of its parent.
    const QPointF onStage = e.cardStage->mapToParent(e.pointerPosition());
    if (onStage.x() < 1 || onStage.x() > e.STAGE_WIDTH() - 1 || onStage.y() < 1 || onStage.y() > e.STAGE_HEIGHT() - 1) {
        e.onCardMouseUp(PointerEvent{}); // the stage's edge drops the cards where they are
        return;
    }
    Card *first = e.selectedCards->headItem();
    Line *source = first->placeholders;
    QPointF point = e.pointerPosition() - QPointF(e.xOffset, e.yOffset);
    // The first card follows the pointer and each later one is set off by the overlap of the card
    // before it. With an overlap of 20 in a column, cards dragged to y 100 lie at 100, 120 and
    // 140. Columns fan downwards here whatever their stackDirection says.
    for (Card *card : e.selectedCards->toVector()) {
        card->setPos(point);
        const qreal step = card->placeholders ? card->placeholders->cardOverlapAmount : 0;
        const QString &fan = card->placeholders ? card->placeholders->stackDirection : QString();
        if (card->placeholders == e.columns)
            point.ry() += step;
        else if (fan == Line::LEFT)
            point.rx() -= step;
        else if (fan == Line::RIGHT)
            point.rx() += step;
        else
            point.ry() += step;
    }
    // Runs once per drag, at the first tick that really moves the cards. A press held still raises
    // nothing, casts no shadow and makes no sound.
    if (!m_cardsMovedToFront && first->pos() != QPointF(first->previousX, first->previousY)) {
        m_cardsMovedToFront = true;
        e.moveCardsToFrontOfView(*e.selectedCards);
        if (source && source->stackDirection == Line::STACK)
            source->truncatePlaceholder(first->currentPlaceholderNumber, true);
        first->showShadow();
        if (e.playSounds)
            SoundPlayer::instance().play(QStringLiteral("CardDragSound"));
    }
}

// Acts only on a running drag, so a pending choice or a press that was only a click is left alone.
// The cards must go back before selectedCards is reset, because bounceBack reads them from there.
void PlayerMoves::abandonDrag()
{
    CardEngine &e = m_engine;
    if (!e.moveTimer->running())
        return;
    e.moveTimer->stop();
    if (e.selectedCards)
        bounceBack();
    e.selectedCards.reset();
    m_cardsMovedToFront = false;
}

// Drops the gesture and the choice without moving cards or changing their glow. The chosen line
// and pile may keep old values, since they are read only with a choice pending and makePending
// sets them anew.
void PlayerMoves::forget()
{
    CardEngine &e = m_engine;
    e.moveTimer->stop();
    e.selectedCards.reset();
    e.previouslySelectedCards.reset();
    m_hoveredCard = nullptr;
    m_hoveredSlot = nullptr;
}

// Needs selectedCards to be set. A card that has not left its place gets no flight, only a fresh
// layout of its pile.
void PlayerMoves::bounceBack()
{
    // Cards going back where they were picked up were placed by no move: as
    // after an undo, their landing sends nothing home.
    for (Card *card : m_engine.selectedCards->toVector()) {
        if (card->pos() != QPointF(card->previousX, card->previousY))
            card->moveCardToPosition(card->previousX, card->previousY, true, true, true, false);
        else if (card->placeholders)
            card->placeholders->truncatePlaceholder(card->currentPlaceholderNumber);
    }
}

// --- release ------------------------------------------------------------------------

void PlayerMoves::release(const PointerEvent &event)
{
    CardEngine &e = m_engine;
    if (!e.allowInteraction())
        return;
    CardEngine::ActionScope action(e);
    // A pending choice goes first: the pressed cards are then its possible target, not cards to be
    // dropped.
    if (e.previouslySelectedCards) {
        releaseWithPendingSelection(event);
        return;
    }
    if (e.selectedCards && !e.selectedCards->isEmpty())
        releaseCards(event);
    else if (Card *card = cardOf(event))
        mobilePointerOut(event, card); // a press that took nothing still opened the card's squeezed pile
}

void PlayerMoves::makePending(const Cards &cards)
{
    CardEngine &e = m_engine;
    for (Card *card : cards.toVector()) {
        card->highlightedAndSelected = true;
        card->showSelectedHighlight();
    }
    // Later choices are added to the first, but the remembered line and pile stay those of the
    // first card. pendingSelectionIsWhole therefore accepts a combined choice only if it equals
    // one selection made from that first card.
    if (e.previouslySelectedCards) {
        e.previouslySelectedCards->appendItems(cards);
    } else {
        e.previouslySelectedCards = cards;
        m_chosenLine = cards.headItem()->placeholders;
        m_chosenPile = cards.headItem()->currentPlaceholderNumber;
    }
    // The argument may be the list held in selectedCards itself, as in
    // releaseWithPendingSelection, so it must not be read after this reset.
    e.selectedCards.reset();
    e.doAnythingWithPreviouslySelectedCards();
}

// Carries out a move that is already decided: callers must have had the line's consent and that of
// doAnythingWithCardBeforeRemove. It resets neither selection itself.
void PlayerMoves::moveCards(Card *card, const Cards &cards, Line *line, int pile)
{
    CardEngine &e = m_engine;
    // The move is whole with the rules' follow-up of it (a foundation's first
    // card fixes the suits of the others): no card goes home before, not even
    // from the landing of a card that arrives at once. In automatic mode the
    // pass comes once the moved cards have landed, whichever way they moved.
    LandingOrder::Hold wholeMove(*e.m_landings);
    e.clearUndoArray();
    e.moveCardsToFrontOfView(cards);
    card->placeholders->removeCardFromCurrentPosition(card);
    // The last argument keeps the line silent, because playMoveSound below makes the sound of the
    // move.
    line->addCards(cards, pile, false, -1, false, false);
    e.playMoveSound(card);
    e.doAnythingWithCardAfterAdd(card);
    if (e.moveCardsToFinalSlotsAutomatically)
        e.m_landings->passWanted();
}

void PlayerMoves::releaseCards(const PointerEvent &event)
{
    CardEngine &e = m_engine;
    e.moveTimer->stop();
    // A copy, because the click hooks below can reset selectedCards while the cards are still
    // needed.
    const Cards cards = *e.selectedCards;
    Card *card = cards.headItem();
    // Position alone tells a drag from a click: a card brought back exactly to its start counts as
    // clicked.
    const bool dragged = card->pos() != QPointF(card->previousX, card->previousY);
    if (dragged)
        card->hideShadow();

    Line *destination = nullptr;
    bool pendingAllowed = true;
    bool taken = false; // a click hook, the stock or a turn-over took the release
    bool turnedOver = false;
    // A shift release searches for a place instead of looking where the card lies: foundations
    // first, then the waste, the columns and the temporary slots. It never leaves a pending
    // choice, even when no place is found.
    if (event.shiftKey && e.shiftKeyEnabled && !card->showingBack() && e.finalSlots->numberOfLines() > 0) {
        pendingAllowed = false;
        destination = e.finalSlots->canCardBeAddedToAnyPlaceholder(cards);
        if (!destination && e.discardPile)
            destination = e.discardPile->canCardBeAddedToAnyPlaceholder(cards);
        if (!destination && e.columns)
            destination = e.columns->canCardBeAddedToAnyPlaceholder(cards);
        if (!destination)
            destination = e.temporarySlots->canCardBeAddedToAnyPlaceholder(cards);
    } else if (e.turnoverPile && e.turnoverPile->isCardInPlaceholderArea(card)) {
        // A card from elsewhere dropped on the stock finds no destination here and so goes back to
        // its pile.
        if (card->placeholders == e.turnoverPile) {
            e.cardsOnTurnoverPileMouseUp();
            taken = true;
            pendingAllowed = false;
        }
    } else if (e.discardPile && e.discardPile->isCardInPlaceholderArea(card)) {
        if (e.discardPile->moveStackOption == Line::CANNOT_MOVE_CARDS) {
            // Where the line does not let cards be moved, the click belongs to the rules. The
            // hook's answer says whether the card may still become a pending choice.
            pendingAllowed = e.cardOnDiscardPileMouseUp();
            taken = true;
        } else if (dragged) {
            destination = e.discardPile->canCardsBeAdded(cards);
        }
    } else if (e.columns && e.columns->isCardInPlaceholderArea(card)) {
        if (card->placeholders == e.columns && e.columns->moveStackOption == Line::CANNOT_MOVE_CARDS) {
            pendingAllowed = e.cardInColumnMouseUp();
            taken = true;
        } else if (card->showingBack() && card->placeholders == e.columns) {
            e.clearUndoArray();
            e.columns->turnoverCard(card);
            e.playMoveSound();
            // Turning a card over is a complete action, so the same click must not select the card
            // as well.
            taken = turnedOver = true;
            pendingAllowed = false;
        } else if (dragged) {
            destination = e.columns->canCardsBeAdded(cards);
        }
    } else if (e.temporarySlots->isCardInPlaceholderArea(card)) {
        // The group has just reported a hit, so it has at least one line and getLine(0) is not
        // null.
        if (e.temporarySlots->getLine(0)->moveStackOption == Line::CANNOT_MOVE_CARDS) {
            pendingAllowed = e.cardInTemporarySlotMouseUp();
            taken = true;
        } else if (dragged) {
            destination = e.temporarySlots->canCardsBeAdded(cards);
        }
    } else if (cards.length() == 1 && e.finalSlots->isCardInPlaceholderArea(card)) {
        // A foundation takes one card at a time; a longer run dropped on it finds no destination
        // and goes back.
        destination = e.finalSlots->canCardsBeAdded(cards);
    }

    // A plain click that nothing else has used makes the cards the pending choice. selectedCards
    // is tested because a hook may have cleared it.
    if (!destination && !dragged && pendingAllowed && !turnedOver && e.selectedCards) {
        makePending(cards);
        mobilePointerOut(event, card);
        return;
    }

    if (destination) {
        // After a shift release the card still lies on its own pile, so its position says nothing
        // and the pile is found by the cards. A dropped card is placed by where it lies.
        const int pile = event.shiftKey ? destination->getPlaceholderNumberFindNumber(cards)
                                        : destination->getPlaceholderNumber(card);
        // A pile that cannot be found or a veto from the rules counts as no destination, so
        // dragged cards go back below.
        if (pile < 0 || !e.doAnythingWithCardBeforeRemove(card, cards, destination, pile))
            destination = nullptr;
        else {
            moveCards(card, cards, destination, pile);
            e.runOutcomeTestNow();
        }
    }
    if (dragged && !destination) {
        if (!taken) {
            bounceBack();
            if (e.playSounds)
                SoundPlayer::instance().play(QStringLiteral("WrongMoveSound"));
        } else if (card->placeholders) {
            // A click hook that left dragged cards on their pile: they go back into its layout.
            card->placeholders->truncatePlaceholder(card->currentPlaceholderNumber);
        }
    }

    e.selectedCards.reset();
    // Cards in flight are leaving the pointer, so the highlight would travel along with them.
    if (Card::NUMBER_OF_CARDS_MOVING() > 0) {
        card->highlighted = false;
        card->hideHighlight();
    }
    // As after a landing, nothing goes home before the game's first counted move: a
    // click that moved nothing leaves the deal as dealt, with no step for the pass to join.
    if (taken && e.moveCardsToFinalSlotsAutomatically && e.moves > 0)
        e.m_foundationMoves->pass(false);
    mobilePointerOut(event, card);
}

void PlayerMoves::releaseWithPendingSelection(const PointerEvent &event)
{
    CardEngine &e = m_engine;
    e.moveTimer->stop();
    // Read before the attempt below, which can clear the selection, and still needed for the
    // pointer-out at the end.
    Card *pressed = e.selectedCards && !e.selectedCards->isEmpty() ? e.selectedCards->headItem() : nullptr;
    if (pressed) {
        // Clicking the first pending card again tries a move only where several cards can be
        // chosen; otherwise it just ends the choice. Another card is tried as a target only when
        // the press selected that card alone.
        const bool samePending = pressed == e.previouslySelectedCards->headItem();
        if (samePending ? e.canSelectMultipleCards : e.selectedCards->length() == 1)
            e.tryToMovePreviouslySelectedCards();
    }
    if (e.canSelectMultipleCards) {
        // If the attempt left both selections in place, the pressed cards join the choice, which
        // stays pending after this release.
        if (e.selectedCards && !e.selectedCards->isEmpty() && e.previouslySelectedCards)
            makePending(*e.selectedCards);
        e.selectedCards.reset();
        mobilePointerOut(event, pressed);
        return;
    }
    e.removeHighlightFromPreviouslySelectedCards();
    if (e.selectedCards && !e.selectedCards->isEmpty()) {
        Card *uppermost = e.selectedCards->tailItem();
        // Such cards were lit only because a choice was pending, and the choice ends here.
        // foundationCardHeldBack cannot be asked instead, since it holds nothing back until
        // previouslySelectedCards is reset below.
        const bool foundationCard = uppermost->lineOfPlaceholders == e.finalSlots && e.moveCardsToFinalSlotsAutomatically;
        const bool onlyAsTarget = uppermost->placeholders
                                  && uppermost->placeholders->moveStackOption
                                         == Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED;
        if (foundationCard || onlyAsTarget) {
            uppermost->highlighted = false;
            uppermost->hideHighlight();
        }
    }
    e.selectedCards.reset();
    e.previouslySelectedCards.reset();
    mobilePointerOut(event, pressed);
}

void PlayerMoves::moveSelectionOntoPressedCard()
{
    CardEngine &e = m_engine;
    if (!e.selectedCards || e.selectedCards->isEmpty() || !e.previouslySelectedCards)
        return;
    // The card just pressed names the pile, and the pending cards are what moves there.
    Card *target = e.selectedCards->headItem();
    const Cards cards = *e.previouslySelectedCards;
    Card *head = cards.headItem();
    Line *line = target->placeholders;
    if (!line || !head || !head->placeholders)
        return;
    // A foundation takes one card at a time, and a choice that has changed since it was made moves
    // nothing.
    if ((target->lineOfPlaceholders == e.finalSlots && cards.length() > 1) || !pendingSelectionIsWhole(cards))
        return;
    if (!line->canSetOfCardsCanBeMovedOrBuiltOn(target, head, line->buildStackOption, cards.length()))
        return;
    // The rules are asked last, once the line itself has accepted the cards.
    if (!e.doAnythingWithCardBeforeRemove(head, cards, line, target->currentPlaceholderNumber))
        return;
    moveCards(head, cards, line, target->currentPlaceholderNumber);
}

// Must run before previouslySelectedCards is reset, because the cards are read from it. The card
// under the pointer falls back to the ordinary highlight, since no new pointer-over would light
// it.
void PlayerMoves::endSelectionGlow()
{
    CardEngine &e = m_engine;
    if (!e.previouslySelectedCards)
        return;
    for (Card *card : e.previouslySelectedCards->toVector()) {
        card->highlightedAndSelected = false;
        if (card == m_hoveredCard) {
            card->highlighted = true;
            card->showHighlight();
        } else {
            card->hideHighlight();
        }
    }
}

// Plays a press and then a release with shift set, so the card takes the same search for a place
// as a shift click. Where shiftKeyEnabled is off, the added shift does not start that search.
void PlayerMoves::doubleClick(const PointerEvent &event)
{
    press(event);
    PointerEvent sendAway = event;
    sendAway.shiftKey = true;
    m_engine.onCardMouseUp(sendAway);
}

// --- pile slots ------------------------------------------------------------------------

void PlayerMoves::slotPointerOver(const PointerEvent &event)
{
    if (Placeholder *slot = slotOf(event)) {
        m_hoveredSlot = slot;
        m_engine.tryToSelectPlaceholder(slot);
    }
}

// The stock's slot has an engine hook of its own; restoreHover makes the same distinction by
// looking at the slot's line.
void PlayerMoves::stockSlotPointerOver(const PointerEvent &event)
{
    if (Placeholder *slot = slotOf(event)) {
        m_hoveredSlot = slot;
        m_engine.tryToSelectPlaceholderTurnoverPile(slot);
    }
}

void PlayerMoves::slotPointerOut(const PointerEvent &event)
{
    Placeholder *slot = slotOf(event);
    if (!slot)
        return;
    if (m_hoveredSlot == slot)
        m_hoveredSlot = nullptr;
    slot->hideHighlight();
    slot->highlighted = false;
}

// Lights an empty slot while a choice is pending, unless its line takes no card into a space.
// Whether the chosen cards really fit is tested only in slotPressed.
void PlayerMoves::highlightSlotIfTarget(Placeholder *slot)
{
    const CardEngine &e = m_engine;
    Line *line = slot ? slot->placeholders : nullptr;
    if (!line || !e.previouslySelectedCards)
        return;
    const int space = line->cardInSpace();
    if (space == Line::ALLOW_NO_CARDS_AT_POSITION || space == Line::ALLOW_ANY_CARD_ON_FIRST_CARD)
        return;
    if (!line->getPlaceholder(slot->currentPlaceholderNumber).isEmpty())
        return;
    slot->showHighlight();
    slot->highlighted = true;
}

void PlayerMoves::slotPressed(const PointerEvent &event)
{
    CardEngine &e = m_engine;
    Placeholder *slot = slotOf(event);
    // A choice left pending at a win moves nothing off the finished table.
    if (!slot || !slot->placeholders || !e.allowInteraction())
        return;
    CardEngine::ActionScope action(e);
    // A touch brings no hover, so the press first plays the pointer-over; both paths below then
    // play the pointer-out.
    if (isMobile())
        e.onAnyPlaceholderMouseOver(event);
    if (!e.previouslySelectedCards) {
        if (isMobile())
            e.onAnyPlaceholderMouseOut(event);
        return;
    }
    e.onAnyPlaceholderMouseOut(event);
    const Cards cards = *e.previouslySelectedCards;
    Card *head = cards.headItem();
    Line *line = slot->placeholders;
    const int pile = slot->currentPlaceholderNumber;
    const bool tooManyForAFoundation = line->groupOfPlaceholders == e.finalSlots && cards.length() > 1;
    // The edge of an occupied pile's slot can be pressed past its top card: the
    // cards then go onto that card, by the pile's own test and limit.
    Card *lower = line->getPlaceholder(pile).tailItem();
    // With 6, 5 pending at the end of a pile, a press on the edge of that pile's slot finds the 5
    // as its top card. The cards would be moved onto themselves, so the press only ends the
    // choice.
    const bool ownPile = lower && lower == cards.tailItem();
    // The choice must still be whole before the line is asked, and the rule hook comes last. On an
    // empty pile lower is null, and the line judges the cards for a space.
    if (head && pendingSelectionIsWhole(cards) && !tooManyForAFoundation && !ownPile
        && line->canSetOfCardsCanBeMovedOrBuiltOn(lower, head, line->buildStackOption, cards.length())
        && e.doAnythingWithCardBeforeRemove(head, cards, line, pile)) {
        moveCards(head, cards, line, pile);
    }
    // The choice ends whether or not the cards moved, and the glow goes first, while the list of
    // cards still exists.
    e.removeHighlightFromPreviouslySelectedCards();
    e.previouslySelectedCards.reset();
}

void PlayerMoves::restoreHover()
{
    CardEngine &e = m_engine;
    if (m_hoveredCard) {
        // A card that has come to lie where nothing can be selected is forgotten instead of being
        // asked about again.
        if (m_hoveredCard->placeholders && m_hoveredCard->placeholders->moveStackOption == Line::CANNOT_SELECT_CARDS)
            m_hoveredCard = nullptr;
        else
            e.tryToSelectCard(m_hoveredCard);
    } else if (m_hoveredSlot) {
        if (e.turnoverPile && m_hoveredSlot->placeholders == e.turnoverPile)
            e.tryToSelectPlaceholderTurnoverPile(m_hoveredSlot);
        else
            e.tryToSelectPlaceholder(m_hoveredSlot);
    }
}
