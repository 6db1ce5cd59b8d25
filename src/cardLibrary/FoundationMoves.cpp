/*
 * Sends cards up to the foundations without the player and decides when a card may go. A pass
 * offers the exposed cards of the temporary slots, columns and waste to tryToSend, which hands an
 * accepted one to send; landed hears of the landing and may start the next pass, so a chain runs
 * until a pass sends nothing. The LandingOrder knows which cards are in flight and can put a pass
 * off. safeToSend holds back cards that others may still need. Two separate helpers take a
 * complete suit out of the columns and sink kings in the temporary slots.
 */
#include "cardLibrary/FoundationMoves.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/LandingOrder.h"
#include "cardLibrary/PlayerMoves.h"
#include "cardLibrary/UndoReplay.h"
#include "library/core/GlobalVars.h"
#include "library/utils/Timer.h"

#include <algorithm>

using Line = LineOfCardPlaceholders;
using Cards = ListHead<Card *>;

LandingOrder &FoundationMoves::order() const
{
    return *m_engine.m_landings;
}

// Without animations a card lands inside send, and landed calls this again before the outer loops
// are done. The method must therefore stand being entered from within itself.
void FoundationMoves::pass(bool newStep)
{
    CardEngine &e = m_engine;
    if (e.m_won || e.m_dropped || e.finalSlots->numberOfLines() == 0)
        return;
    // The wish is only noted while moves are held; lastLanded can take it up when the last card is
    // down.
    if (order().holdsAutomaticMoves()) {
        order().passWanted();
        return;
    }
    order().passRuns();
    CardEngine::ActionScope chain(e);
    // Only the outermost pass empties the list. Nested passes share it, so a card already sent in
    // this chain is not sent a second time.
    if (m_passDepth++ == 0)
        m_sentThisPass.clear();
    for (Line *line : e.temporarySlots->array) {
        // newStep goes by reference: the first card sent clears it, so the rest of the pass joins
        // the same undo step.
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile)
            tryToSend(line->getPlaceholder(pile).tailItem(), newStep, true);
    }
    if (Line *columns = e.columns) {
        for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile)
            tryToSend(columns->getPlaceholder(pile).tailItem(), newStep, true);
    }
    // The waste offers its first pile only, and its card need not be face up.
    if (Line *waste = e.discardPile)
        tryToSend(waste->getPlaceholder(0).tailItem(), newStep, false);
    --m_passDepth;
}

bool FoundationMoves::tryToSend(Card *card, bool &newStep, bool faceUpOnly)
{
    CardEngine &e = m_engine;
    if (!card || order().inFlight(card) || (faceUpOnly && card->showingBack()) || e.m_won)
        return false;
    if (card->lineOfPlaceholders == e.finalSlots
        || std::find(m_sentThisPass.begin(), m_sentThisPass.end(), card) != m_sentThisPass.end())
        return false;
    Line *foundation = e.finalSlots->canCardBeAddedToAnyPlaceholder(Cards(card));
    if (!foundation)
        return false;
    // The card below must have landed first; the landing of that card can start a pass that tries
    // again.
    if (order().inFlight(foundation->getPlaceholder(0).tailItem()))
        return false;
    if (!e.checkIfOtherFinalSlotsContainEnoughCards(card))
        return false;
    // Noted before sending, because the card may land and start a nested pass before send returns.
    m_sentThisPass.push_back(card);
    send(card, foundation, newStep);
    newStep = false;
    return true;
}

void FoundationMoves::send(Card *card, Line *foundation, bool newStep)
{
    CardEngine &e = m_engine;
    if (newStep || !e.undoArray.hasOpenStep()) {
        // Before the first action and after an undo no step is open: the cards
        // go up as a new action (dropping any redo tail), so undo takes them back.
        e.clearUndoArray(newStep);
    }
    // Set before the add, since landed may read and clear it while addCard is still running.
    card->movedToFinalSlotAutomatically = true;
    Line *source = card->placeholders;
    source->removeCardFromCurrentPosition(card);
    e.moveCardToFrontOfView(card);
    // Counted before it lands, as with animations: without them the landing
    // comes inside the add, and the first move of a game must already count
    // there for the card to carry the chain on.
    e.increaseMoves();
    foundation->addCard(card, 0, false, -1, false, true);
}

void FoundationMoves::cardStoppedMoving(Card *card)
{
    if (!m_engine.m_dropped)
        order().stopped(card);
}

void FoundationMoves::landed(Card *card, bool flipOnly)
{
    CardEngine &e = m_engine;
    if (e.m_dropped)
        return;
    // A flip sets nothing off: the turned card counts as face up from its start,
    // as without animations, where a flip takes no time. The mark of a card
    // sent home carries its one landing, whether or not that landing sends more.
    const bool sent = !flipOnly && std::exchange(card->movedToFinalSlotAutomatically, false);
    const bool wantsPass =
        !flipOnly && e.moves > 0 && (sent || e.moveCardsToFinalSlotsAutomatically) && !card->movedWithUndo;
    // The last card down ends a hold that waited for the cards in flight; the
    // pass it runs then stands for this landing's own.
    if (!order().cardsStillToLand())
        order().lastLanded(wantsPass);
    else if (wantsPass)
        pass(false);
    // Asked again because the pass above may have set new cards flying; the last of those does the
    // closing work instead.
    if (order().cardsStillToLand())
        return;
    if (GlobalVars::VERSION != GlobalVars::MOBILE_VERSION)
        e.m_player->restoreHover();
    if (e.m_undo->applying())
        return;
    if (e.addTimer->running())
        return; // a timed run in progress is tested when it is over
    e.requestOutcomeTest();
}

// The place of a rank in the order of numbersArray, or -1 if it is not in play.
int FoundationMoves::rankIndex(int rank) const
{
    return static_cast<int>(m_engine.numbersArray.indexOf(rank));
}

// Keeps a limit within the ranks in play (1 to 13, or 2 to 14 in ace-high games).
int FoundationMoves::wrapLimit(int limit) const
{
    const auto &ranks = m_engine.numbersArray;
    if (ranks.isEmpty())
        return limit;
    const int high = *std::max_element(ranks.begin(), ranks.end());
    const int low = *std::min_element(ranks.begin(), ranks.end());
    // With ranks 1 to 13 a limit of 15 becomes 2 and 0 becomes 13; with 2 to 14 a limit of 15
    // becomes 2. One step of 13 is taken, so limits must lie no further outside than that.
    if (limit > high)
        limit -= 13;
    if (limit < low)
        limit += 13;
    return limit;
}

// True for the last two ranks in order. Callers skip such a foundation because its limit would
// wrap to the start: a queen on top gives 14, which becomes 1, and nearly every card would seem
// too far ahead.
bool FoundationMoves::nearTheEnd(const Card *top) const
{
    return rankIndex(top->number) >= m_engine.numbersArray.size() - 2;
}

// Tells whether sending the card up would take away a place that a card still in play may need.
// The general idea is that the other foundations must have come close enough to the card's rank;
// how close, and which foundations count, depends on the building rule.
bool FoundationMoves::safeToSend(Card *card) const
{
    const CardEngine &e = m_engine;
    if (competitorsOutnumberFoundations(card))
        return false;
    const Line *first = e.finalSlots->getLine(0);
    if (!first)
        return true;
    const auto &ranks = e.numbersArray;
    const int start = first->cardInSpace();
    const int startIndex = rankIndex(start);
    // The rank after the start, going round at the end: with ranks 1 to 13 and a start of 13 the
    // next is 1.
    const int next = (startIndex < 0 || startIndex + 1 >= ranks.size()) ? ranks.value(0) : ranks.at(startIndex + 1);
    const bool anyOrder = card->placeholders && card->placeholders->moveStackOption == Line::CARD_ORDER_DOES_NOT_MATTER;
    if (card->number == start || (card->number == next && !anyOrder))
        return true;

    const QString &rule = e.buildCardsOption;
    const int cardIndex = rankIndex(card->number);
    const int low = ranks.isEmpty() ? 1 : *std::min_element(ranks.begin(), ranks.end());
    auto tops = [&e] {
        std::vector<std::pair<const Line *, const Card *>> result;
        for (const Line *foundation : e.finalSlots->array)
            result.emplace_back(foundation, foundation->getPlaceholder(0).tailItem());
        return result;
    };

    if (rule == Line::CANNOT_BUILD_CARDS)
        return true;
    // With several packs, each unfinished foundation of the same suit must be near. For a 7 going
    // up, another at 4 gives the limit 6 and holds it; one at 5 gives 7 and lets it go. An empty
    // foundation open to the suit holds it as well.
    if (rule == Line::SAME_SUIT) {
        if (e.numberOfPacks == 1)
            return true;
        for (const auto &[foundation, top] : tops()) {
            if (top) {
                if (top->suit != card->suit || nearTheEnd(top))
                    continue;
                int limit = anyOrder ? top->number + 1
                            : foundation->buildMoveStackNumbersOption == Line::INCREASING_NUMBERS ? top->number + 2
                                                                                                 : top->number - 2;
                if (cardIndex > rankIndex(wrapLimit(limit)))
                    return false;
            } else if (foundation->checkIfSuitIsAllowed(card->suit)) {
                return false;
            }
        }
        return true;
    }
    if (rule == Line::ANY_COLOUR || rule == Line::ANY_SUIT_EXCEPT_SAME) {
        for (const auto &[foundation, top] : tops()) {
            if (!top)
                return false;
            int limit = top->number + 2;
            // Ranks are compared by number here, so the limit wraps only for the two lowest ranks.
            // With ranks 1 to 13 and a queen on top, a 5 is measured against 14, but a 2 against
            // 1, and is held.
            if (limit > wrapLimit(limit) && card->number < low + 2)
                limit = wrapLimit(limit);
            if (card->number > limit)
                return false;
        }
        return true;
    }
    if (rule == Line::ALTERNATING_COLOURS) {
        auto limitIndex = [&](const Card *top) { return rankIndex(wrapLimit(top->number + (anyOrder ? 1 : 2))); };
        // Foundations by suit: only those of the other colour matter, since their cards could be
        // built on this one. A red 7 waits while a black foundation stands at 4, because the black
        // 6 may still want it.
        if (first->buildStackOption == Line::SAME_SUIT) {
            for (const auto &[foundation, top] : tops()) {
                if (top) {
                    if (top->colour != card->colour && !nearTheEnd(top) && cardIndex > limitIndex(top))
                        return false;
                } else if (foundation->restrictColour != card->colour) {
                    return false;
                }
            }
            return true;
        }
        if (first->buildStackOption == Line::ALTERNATING_COLOURS) {
            const QString other = card->colour == Line::RED ? Line::BLACK : Line::RED;
            // Colours alternate up the foundation, so an even index has the colour the foundation
            // began with. A red 7 has index 6 and looks at foundations begun in red, which also
            // take the black 6 before it.
            const QString wanted = cardIndex % 2 == 0 ? card->colour : other;
            for (const auto &[foundation, top] : tops()) {
                if (foundation->restrictColour != wanted)
                    continue;
                if (!top)
                    return false;
                if (!nearTheEnd(top) && cardIndex > limitIndex(top))
                    return false;
            }
            return true;
        }
        return false;
    }
    if (rule == Line::SAME_COLOUR) {
        for (const auto &[foundation, top] : tops()) {
            if (top) {
                if (top->colour != card->colour)
                    continue;
                int limit = top->number + 2;
                if (limit > wrapLimit(limit) && card->number < low + 2)
                    limit = wrapLimit(limit);
                if (card->number > limit)
                    return false;
            } else if (foundation->restrictColour == card->colour) {
                return false;
            }
        }
        return true;
    }
    // Here a card goes once the card two ranks lower of its own suit is up: a 9 waits for the 7.
    // In each foundation only the first card of that rank, counted from the head, is looked at.
    if (rule == Line::SUIT_ROTATION) {
        if (card->number <= 2)
            return true;
        for (const Line *foundation : e.finalSlots->array) {
            for (auto node = foundation->getPlaceholder(0).head(); node; node = node->next()) {
                if (node->item->number == card->number - 2) {
                    if (node->item->suit == card->suit)
                        return true;
                    break;
                }
            }
        }
        return false;
    }
    return false;
}

// Counts the pile ends that could claim the same foundation place. The card itself is counted when
// it is a pile's end. There must be a first foundation, which competitorsOutnumberFoundations
// makes sure of before calling.
int FoundationMoves::matchingExposedCards(const Card *card) const
{
    const CardEngine &e = m_engine;
    const QString &rule = e.finalSlots->getLine(0)->buildStackOption;
    auto matches = [&](const Card *other) {
        if (rule == Line::SAME_SUIT)
            return other->number == card->number && other->suit == card->suit;
        if (rule == Line::ANY_COLOUR)
            return other->number == card->number;
        if (rule == Line::ALTERNATING_COLOURS)
            return other->number == card->number && other->colour == card->colour;
        return false;
    };
    int count = 0;
    auto countTops = [&](const Line *line) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            if (const Card *top = line->getPlaceholder(pile).tailItem(); top && matches(top))
                ++count;
        }
    };
    if (e.columns)
        countTops(e.columns);
    for (const Line *line : e.temporarySlots->array)
        countTops(line);
    if (e.discardPile)
        countTops(e.discardPile);
    return count;
}

bool FoundationMoves::competitorsOutnumberFoundations(Card *card) const
{
    const CardEngine &e = m_engine;
    const Line *first = e.finalSlots->getLine(0);
    if (!first || card->number == first->cardInSpace())
        return false;
    if (e.numberOfPacks == 1 && first->buildStackOption == Line::SAME_SUIT)
        return false;
    int able = 0;
    for (Line *foundation : e.finalSlots->array) {
        if (foundation->canCardBeAddedToAnyPlaceholder(Cards(card)))
            ++able;
    }
    // Two equal sevens exposed and one foundation able to take them gives 1 < 2: which one goes is
    // left to the player.
    return able < matchingExposedCards(card);
}

void FoundationMoves::moveFinishedSuitHome()
{
    CardEngine &e = m_engine;
    Line *columns = e.columns;
    if (!columns)
        return;
    for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
        const Cards &cards = columns->getPlaceholder(pile);
        Card *top = cards.tailItem();
        if (!top)
            continue;
        int expected = 1;
        // Walks from the exposed end inwards, so the run must be ace, 2, 3 and so on up to the
        // king, face up and in one suit. The first card that breaks this ends the search in the
        // pile.
        for (auto node = cards.tail(); node; node = node->previous(), ++expected) {
            Card *card = node->item;
            if (card->showingBack() || card->suit != top->suit || card->number != expected)
                break;
            if (expected < 13)
                continue;
            for (Line *foundation : e.finalSlots->array) {
                if (!foundation->checkIfSuitIsAllowed(card->suit) || !foundation->getPlaceholder(0).isEmpty())
                    continue;
                // The run is gathered before the removal, because cards refers to the very pile
                // that is about to change.
                const Cards run = cards.getElementsAfterPosition(card);
                columns->removeCardFromCurrentPosition(card);
                foundation->addCards(run, 0, false, -1, false, false);
                e.playMoveSound(card);
                e.moveCardsToFrontOfView(run);
                return; // one suit per call
            }
            break;
        }
    }
}

void FoundationMoves::sinkKings()
{
    CardEngine &e = m_engine;
    for (Line *line : e.temporarySlots->array) {
        for (int pileIndex = 0; pileIndex < line->numberOfPlaceholders; ++pileIndex) {
            Cards &pile = line->getPlaceholder(pileIndex);
            for (auto place = pile.tail(); place; place = place->previous()) {
                if (place->item->number != 13)
                    continue;
                // Looks past neighbouring kings for the nearest other card towards the head: 5, 9,
                // K becomes 5, K, 9. If only kings lie there, the pile needs no more work.
                auto other = place->previous();
                while (other && other->item->number == 13)
                    other = other->previous();
                if (!other)
                    break;
                // Both cards are remembered before the swap, since the places may hold different
                // cards afterwards. Depth and position must follow the new order, or the pile
                // would look unlike its list.
                Card *king = place->item;
                Card *card = other->item;
                pile.swapElements(place, other);
                const qreal kingDepth = king->zValue();
                king->setZValue(card->zValue());
                card->setZValue(kingDepth);
                // Kept before the king moves; afterwards its position may already be that of the
                // other card.
                const QPointF kingPlace = king->pos();
                king->moveCardToPosition(card->x(), card->y());
                card->moveCardToPosition(kingPlace.x(), kingPlace.y());
            }
        }
    }
}
