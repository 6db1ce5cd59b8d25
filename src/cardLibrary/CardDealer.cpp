/*
 * Runs the timed dealing as a chain of steps, each handling one card. A run either starts the
 * table's add timer or calls onAddTimer directly; both lead to step, which picks the work by
 * addMode, until the cards or the piles run out. Without animations the chain runs by recursion
 * inside one ActionScope, so the landings and the win test wait for its end. A redeal or a
 * gathering starts only when redealSlot accepts the click, and beginRedeal then opens its undo
 * step before any card moves.
 */
#include "cardLibrary/CardDealer.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/LandingOrder.h"
#include "cardLibrary/Placeholder.h"
#include "library/collections/ArrayCollection.h"
#include "library/utils/Timer.h"

using Line = LineOfCardPlaceholders;

void CardDealer::buildDeck()
{
    CardEngine &e = m_engine;
    // A deck order already stored is laid out again unchanged; only a table without one is
    // shuffled, and the hook below is told which case it was.
    const bool madeNow = !e.allCardsRandom.has_value();
    if (madeNow) {
        QList<CardRecord> ordered;
        ordered.reserve(e.suits.size() * e.numbersArray.size());
        for (const auto &entry : e.suits) {
            for (int number : e.numbersArray)
                ordered.append(CardRecord{number, entry.first, entry.second});
        }
        // Shuffled by index: one draw per card, as the deck shuffle always draws.
        ArrayCollection<int> indices;
        for (int i = 0; i < ordered.size(); ++i)
            indices.addTail(i);
        ArrayCollection<int> shuffled = ArrayCollection<int>::randomizeArray(indices);
        QList<CardRecord> deck;
        deck.reserve(ordered.size());
        for (int index : *shuffled.array())
            deck.append(ordered.at(index));
        e.allCardsRandom = deck;
    }
    e.doAnythingBeforeCreatingCards(madeNow);
    if (!e.turnoverPile || !e.allCardsRandom)
        return;
    const QPointF stock = e.turnoverPile->pileOrigin(0);
    CardEngine::LayoutBatch batch({e.turnoverPile});
    for (const CardRecord &record : *e.allCardsRandom) {
        Card *card = e.createCard(record.number, record.suit, record.colour);
        // A new card lies at (0, 0) of its layer, so it is put on the stock before the pile takes
        // it.
        card->setPos(stock);
        e.addCardToTurnoverPile(card);
    }
}

void CardDealer::startDeal()
{
    if (m_engine.showAnimations) {
        m_engine.addTimer->start();
        return;
    }
    // The batch inside ends first, so the stock is laid out again before the scope lets the dealt
    // cards land.
    CardEngine::ActionScope deal(m_engine);
    {
        CardEngine::LayoutBatch batch({m_engine.turnoverPile});
        m_engine.onAddTimer();
    }
}

void CardDealer::step()
{
    const QString &mode = m_engine.addMode;
    if (mode == CardEngine::ADD)
        dealStep();
    else if (mode == CardEngine::REMOVE)
        m_engine.onAddTimerRemove();
    else if (mode == CardEngine::READD)
        m_engine.onAddTimerReadd();
}

void CardDealer::takeOffStock(Card *card, bool record)
{
    m_engine.turnoverPile->removeCardFromCurrentPosition(card, true, record);
    m_engine.moveCardToFrontOfView(card);
}

void CardDealer::dealStep()
{
    CardEngine &e = m_engine;
    Line *stock = e.turnoverPile;
    Card *card = stock ? stock->getPlaceholder(0).tailItem() : nullptr;
    if (card) {
        // Counted before the card leaves the stock: with a deck of 52 and 52 cards left the index
        // is 0, with 51 left it is 1.
        const int index = static_cast<int>(e.allCardsRandom ? e.allCardsRandom->size() : 0) - stock->getPlaceholder(0).length();
        stock->removeCardFromCurrentPosition(card, true, false);
        e.addCardStart(index, card);
        if (card->placeholders && card->placeholders->flipOverCards == Line::FLIP_OVER_ALL_CARDS)
            card->placeholders->turnoverCard(card, false);
        e.moveCardToFrontOfView(card);
    }
    // A card that addCardStart left on the stock ends the deal too; otherwise the same card would
    // be taken again at every step.
    if (!card || card->placeholders == stock || stock->getPlaceholder(0).isEmpty()) {
        e.addTimer->stop();
        e.checkIfAnyMoreCardsNeedMoving();
        if (!e.showAnimations)
            e.playMoveSound();
        e.firstAnimationCompleteSetupCards();
        return;
    }
    if (!e.showAnimations)
        e.onAddTimer();
}

void CardDealer::continueOrEnd(bool over)
{
    CardEngine &e = m_engine;
    if (over) {
        // The flag falls first, so whatever asks addRunInProgress from here on sees the run as
        // over.
        m_runInProgress = false;
        e.addTimer->stop();
        e.m_landings->runEnded(e.moveCardsToFinalSlotsAutomatically && e.moves > 0);
        // The run is whole now; with animations its last landing tests it.
        if (Card::NUMBER_OF_CARDS_MOVING() == 0)
            e.requestOutcomeTest();
        return;
    }
    if (!e.showAnimations)
        e.onAddTimer();
}

void CardDealer::removeStep()
{
    CardEngine &e = m_engine;
    // The list shrinks even for a null card or one that lies in no line, so the run comes to its
    // end in these cases too.
    Card *card = e.addRemoveList.removeHead();
    if (card && card->placeholders) {
        if (e.turnoverCardsWhenRemoving && !card->showingBack())
            card->placeholders->turnoverCard(card);
        card->placeholders->removeCardFromCurrentPosition(card);
        e.moveCardToFrontOfView(card);
        e.turnoverPile->addCard(card);
    }
    continueOrEnd(e.addRemoveList.isEmpty());
}

void CardDealer::readdStep()
{
    CardEngine &e = m_engine;
    Line *stock = e.turnoverPile;
    Card *card = stock ? stock->getPlaceholder(0).tailItem() : nullptr;
    // Stays true when no pile can take the card, which ends the run instead of repeating the step.
    bool over = true;
    if (card && e.whereToAddCardsFromTurnoverPile == CardEngine::COLUMNS && e.columns) {
        takeOffStock(card, true);
        e.columns->addCard(card, e.currentColumnNumber, card->showingBack());
        ++e.currentColumnNumber;
        over = e.currentColumnNumber >= e.columns->numberOfPlaceholders;
    } else if (card && e.whereToAddCardsFromTurnoverPile == CardEngine::TEMPORARY_SLOTS
               && e.temporarySlots->getLine(e.currentRowNumber)) {
        takeOffStock(card, true);
        Line *line = e.temporarySlots->getLine(e.currentRowNumber);
        line->addCard(card, e.currentColumnNumber, card->showingBack());
        // Rows fill one after another: after column 2 of a row with three piles the next card goes
        // to column 0 of the following row.
        if (++e.currentColumnNumber >= line->numberOfPlaceholders) {
            ++e.currentRowNumber;
            e.currentColumnNumber = 0;
        }
        over = e.currentRowNumber >= e.temporarySlots->numberOfLines();
    }
    // With no stock, over is still true and the pointer is not read.
    continueOrEnd(over || stock->getPlaceholder(0).isEmpty());
}

void CardDealer::startReadd(bool newStep)
{
    CardEngine &e = m_engine;
    // A selection still waiting for its second click could name cards this run moves, so it is
    // dropped.
    e.dropPendingChoice();
    if (newStep)
        e.clearUndoArray();
    e.currentColumnNumber = 0;
    e.currentRowNumber = 0;
    e.addMode = CardEngine::READD;
    m_runInProgress = true;
    if (e.showAnimations) {
        e.addTimer->start();
        return;
    }
    CardEngine::ActionScope run(e);
    e.onAddTimer();
}

void CardDealer::dealFromStock()
{
    CardEngine &e = m_engine;
    Line *stock = e.turnoverPile;
    if (!stock)
        return;
    const QString &where = e.whereToAddCardsFromTurnoverPile;
    if (where == CardEngine::DISCARD_PILE) {
        Line *waste = e.discardPile;
        if (!waste || (e.cannotDealCardsIfDiscardPileIsNotClear && !waste->getPlaceholder(0).isEmpty()))
            return;
        CardEngine::ActionScope deal(e);
        LandingOrder::Hold wholeDeal(*e.m_landings);
        e.clearUndoArray();
        waste->realignAllCardsOnStack();
        // A short stock ends the loop early: with 3 cards to deal and 2 left, two go over and the
        // overlap count grows by one.
        for (int i = 0; i < e.numberOfCardsToDeal && !stock->getPlaceholder(0).isEmpty(); ++i) {
            if (i > 0)
                ++waste->numberOfCardsToOverlapOnStack;
            Card *card = stock->getPlaceholder(0).tailItem();
            takeOffStock(card, true);
            waste->addCard(card, 0, card->showingBack(), -1, false, false);
        }
        e.playMoveSound();
    } else if (where == CardEngine::COLUMNS || where == CardEngine::TEMPORARY_SLOTS) {
        e.addCardsFromTurnoverPileToEachColumn();
    } else if (where == CardEngine::FIRST_COLUMN && e.columns && !stock->getPlaceholder(0).isEmpty()) {
        CardEngine::ActionScope deal(e);
        e.clearUndoArray();
        Card *card = stock->getPlaceholder(0).tailItem();
        takeOffStock(card, true);
        e.columns->addCard(card, 0, card->showingBack(), -1, false, !e.showAnimations);
    }
}

void CardDealer::glowStockSlot(Placeholder *slot)
{
    const CardEngine &e = m_engine;
    // A maxRedeals of -1 never equals a count that rises from 0, so such a table has no limit.
    if (!slot || !e.allowInteraction() || Card::NUMBER_OF_CARDS_MOVING() > 0 || e.numberOfRedeals == e.maxRedeals)
        return;
    if (e.discardPile && e.discardPile->getPlaceholder(0).isEmpty())
        return;
    if (!e.turnoverPile || !e.turnoverPile->getPlaceholder(0).isEmpty())
        return;
    slot->showHighlight();
    slot->highlighted = true;
}

Placeholder *CardDealer::redealSlot(const PointerEvent &event)
{
    CardEngine &e = m_engine;
    if (e.previouslySelectedCards) {
        e.removeHighlightFromPreviouslySelectedCards();
        e.previouslySelectedCards.reset();
        return nullptr;
    }
    // A glow left from before a pause, a landing or the win does not redeal.
    auto *slot = qobject_cast<Placeholder *>(event.target);
    const bool open = e.allowInteraction() && Card::NUMBER_OF_CARDS_MOVING() == 0;
    return open && slot && slot->highlighted ? slot : nullptr;
}

void CardDealer::beginRedeal(const PointerEvent &event, Placeholder *slot)
{
    CardEngine &e = m_engine;
    e.onAnyPlaceholderMouseOut(event);
    // The step has to be open before the redeal record goes in, or undo would find the record in
    // the step before.
    e.clearUndoArray();
    e.addUndoCardTurnoverPile();
    ++e.numberOfRedeals;
    slot->hideHighlight();
    slot->highlighted = false;
}

void CardDealer::redeal(const PointerEvent &event, Line *source, int pile)
{
    CardEngine &e = m_engine;
    Placeholder *slot = redealSlot(event);
    if (!slot)
        return;
    CardEngine::ActionScope turnBack(e);
    LandingOrder::Hold wholeRedeal(*e.m_landings);
    beginRedeal(event, slot);
    Line *stock = e.turnoverPile;
    stock->updateInfo(0); // also when the pile turned back is empty
    if (source) {
        // Cards go over from the top down, so a pile of 5, 6, 7 with the 7 on top is turned back
        // with the 5 last. A card showing its face is turned over on the way.
        while (Card *card = source->getPlaceholder(pile).tailItem()) {
            source->removeCardFromCurrentPosition(card);
            stock->addCard(card, 0, !card->showingBack(), -1, false, false);
        }
    }
    e.moveCardsToFrontOfView(stock->getPlaceholder(0));
    e.playMoveSound(stock->getPlaceholder(0).tailItem());
}

void CardDealer::gather(const PointerEvent &event, const ListHead<Card *> &cards)
{
    CardEngine &e = m_engine;
    Placeholder *slot = redealSlot(event);
    if (!slot)
        return;
    CardEngine::ActionScope run(e);
    beginRedeal(event, slot);
    // The list and the mode must be in place before the first step, which without animations runs
    // inside this call.
    e.addRemoveList = cards;
    e.addMode = CardEngine::REMOVE;
    m_runInProgress = true;
    if (e.showAnimations)
        e.addTimer->start();
    else
        e.onAddTimer();
}
