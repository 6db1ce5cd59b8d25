/*
 * Runs a game of fans with two redeals and, in some variants, one draw of any card in the last
 * deal. A redeal passes through several methods: updateTurnoverPile gathers the fans,
 * onCardStoppedMoving notices when the last card is in, redealCards shuffles, and onAddTimerReadd
 * deals the stock out again. The draw is selected on its slot, spent by the next card leaving a
 * fan, and closed once that card has landed. Special undo records let applySpecialUndo replay
 * these changes. Without animations the same steps run nested inside one call.
 */
#include "controllers/LaBelleLucieController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/Gathering.h"
#include "library/core/GlobalVars.h"
#include "library/display/TextField.h"
#include "library/utils/Timer.h"

namespace {

constexpr int CARDS = 52;

const QString LAST_DEAL_ONLY = QStringLiteral("Last deal only");
const QString AVAILABLE = QStringLiteral("Available");
const QString USED = QStringLiteral("Used");

// The draw's special records: a press on the draw slot or a cancel, which
// leave the draw available, and the move that spent it.
const QString DRAW_TOGGLED = QStringLiteral("oneTimeDrawToggled");
const QString DRAW_SPENT = QStringLiteral("oneTimeDrawSpent");

bool isMobile()
{
    return GlobalVars::VERSION == GlobalVars::MOBILE_VERSION;
}

} // namespace

LaBelleLucieController::LaBelleLucieController(bool dealAcesToFinalSlots, bool allowOneTimeDraw, bool buildInSuit)
    : dealAcesToFinalSlots(dealAcesToFinalSlots), allowOneTimeDraw(allowOneTimeDraw), buildInSuit(buildInSuit)
{
    maxRedeals = 2;
    resizeTemporarySlots = true;
}

void LaBelleLucieController::setupSubclass()
{
    // The stock is where the player presses to redeal; it never shows a count.
    addTurnoverPile(12, 108, true, false);
    addTemporarySlotsCopy(228, 6);
    addTemporarySlotsCopy(328, 6);
    // With the aces on the foundations 48 cards remain, three for each of 16 fans; all 52 cards
    // need 18.
    addTemporarySlotsCopy(428, dealAcesToFinalSlots ? 4 : 6);
    addFinalSlots(328, 108, 10, Line::HORIZONTAL);
    if (allowOneTimeDraw)
        addOneTimeDrawPlaceholder();
}

void LaBelleLucieController::addTemporarySlotsCopy(qreal y, int numberOfFans)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION,
                      buildInSuit ? Line::SAME_SUIT : Line::ANY_COLOUR, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 90,
                      numberOfFans, Line::FLIP_OVER_ALL_CARDS, 10, y, 950);
}

void LaBelleLucieController::addOneTimeDrawPlaceholder()
{
    auto *slot = new Placeholder(Line::DEFAULT_SLOT_DISPLAY, backgroundStage);
    slot->setPos(815, 108);
    slot->hideNumberText();
    if (AdvancedClip *rank = slot->numbers())
        rank->setVisible(false);
    if (TextField *large = slot->largeInfoText())
        large->setText(QStringLiteral("CLICK HERE AND THEN MOVE ANY CARD"));
    if (TextField *info = slot->infoText()) {
        info->setText(LAST_DEAL_ONLY);
        info->setVisible(showPlaceholderNumbers());
    }
    // On mobile these handlers are not connected; onPlaceholderAnyCardMovePressed calls them
    // around the press instead.
    if (!isMobile()) {
        connect(slot, &Placeholder::pointerOver, this, [this](const PointerEvent &event) { onAnyPlaceholderMouseOver(event); });
        connect(slot, &Placeholder::pointerOut, this, [this](const PointerEvent &event) { onAnyPlaceholderMouseOut(event); });
    }
    connectAction(slot, [this](const PointerEvent &event) { onPlaceholderAnyCardMovePressed(event); });
    // The pointer is set only in games with the draw, and other methods test it to find out
    // whether there is one.
    oneTimeDrawPlaceholder = slot;
}

// --- the deal ------------------------------------------------------------------------

void LaBelleLucieController::addCardStart(int, Card *card)
{
    // The redeal comes through here as well, with -1 for the index, so the place of a card must
    // not depend on it.
    if (dealAcesToFinalSlots && card->number == 1)
        addCardToFinalSlot(card);
    else
        fans.deal(card, temporarySlots, showAnimations);
}

// --- gathering and redeal ------------------------------------------------------------

void LaBelleLucieController::updateTurnoverPile(const PointerEvent &event)
{
    // A press while cards are selected only drops the selection.
    if (previouslySelectedCards) {
        removeHighlightFromPreviouslySelectedCards();
        previouslySelectedCards.reset();
        return;
    }
    auto *slot = qobject_cast<Placeholder *>(event.target);
    if (!slot || !slot->highlighted)
        return;
    // Without animations the whole redeal runs inside this call, and is tested once at its end.
    ActionScope redeal(*this);
    clearUndoArray();
    addUndoCardTurnoverPile();
    // Automatic moves would take cards away while they are being gathered and dealt. The player's
    // setting is kept here, and onCardStoppedMoving puts it back when the redeal is over.
    moveCardsToFinalSlotsAutomaticallyValue = moveCardsToFinalSlotsAutomatically;
    moveCardsToFinalSlotsAutomatically = false;
    addRemoveList = Gathering::pileByPileFromTheTop(temporarySlots);
    // Raised before inLastDeal is asked, so that the text of the draw slot fits the deal to come.
    ++numberOfRedeals;
    if (oneTimeDrawPlaceholder)
        setDrawInfo(inLastDeal() ? AVAILABLE : LAST_DEAL_ONLY);
    slot->hideHighlight();
    slot->highlighted = false;
    // The flag must be set before the timer starts: without animations the gathering runs inside
    // runAddTimer, and onCardStoppedMoving already looks for it there.
    startedMovingCardsRedeal = true;
    runAddTimer(REMOVE);
}

void LaBelleLucieController::redealCards()
{
    // The shuffle writes no record: the cards' moves from the stock to the fans are what undo replays.
    Cards &stock = turnoverPile->getPlaceholder(0);
    stock.randomizeOrder();
    moveCardsToFrontOfView(stock, true);
    turnoverPile->truncatePlaceholder(0);
    turnoverPile->makeCardsInvisible(0);
    // The deal starts over from the beginning of the fans; this has to happen before the first
    // card goes back through addCardStart.
    fans.restart();
    // Set before runAddTimer, which without animations deals the whole stock before it returns.
    redealingCards = true;
    runAddTimer(READD);
}

void LaBelleLucieController::runAddTimer(const QString &mode)
{
    addMode = mode;
    if (showAnimations)
        addTimer->start();
    else
        onAddTimer(); // every step at once
}

void LaBelleLucieController::onAddTimerReadd()
{
    // Each call deals one card from the top of the stock. With animations the timer brings the
    // next call; without them the method goes back through onAddTimer until the stock is empty.
    if (Card *card = turnoverPile->getPlaceholder(0).tailItem()) {
        turnoverPile->removeCardFromCurrentPosition(card);
        moveCardToFrontOfView(card);
        addCardStart(-1, card);
    }
    if (turnoverPile->getPlaceholder(0).isEmpty())
        addTimer->stop();
    else if (!showAnimations)
        onAddTimer();
}

void LaBelleLucieController::onCardStoppedMoving(Card *card)
{
    // Cards already on the foundations are not gathered, so they are weighed together with the
    // stock against the full pack. The flag is cleared before redealCards, because cards stopping
    // during the new deal come through here again.
    if (startedMovingCardsRedeal && Gathering::isComplete(turnoverPile, finalSlots, CARDS)) {
        startedMovingCardsRedeal = false;
        redealCards();
        return;
    }
    if (redealingCards) {
        // Until the stock is empty and nothing moves, a card that stops gets none of the engine's
        // usual handling, so no half-dealt layout is judged.
        if (!turnoverPile->getPlaceholder(0).isEmpty() || Card::NUMBER_OF_CARDS_MOVING() > 0)
            return;
        // The redeal is over: this last card is handled as any other, so the new
        // layout goes up automatically where it may, and is tested for a loss.
        redealingCards = false;
        moveCardsToFinalSlotsAutomatically = moveCardsToFinalSlotsAutomaticallyValue;
    }
    if (card->lineOfPlaceholders == temporarySlots)
        checkOrderingOnTemporarySlots();
    CardEngine::onCardStoppedMoving(card);
}

// --- the one-time draw ---------------------------------------------------------------

void LaBelleLucieController::tryToSelectPlaceholder(Placeholder *slot)
{
    if (!oneTimeDrawPlaceholder || slot != oneTimeDrawPlaceholder) {
        CardEngine::tryToSelectPlaceholder(slot);
        return;
    }
    // A slot already selected keeps its stronger highlight instead of getting the hover one.
    if (allowInteraction() && inLastDeal() && !oneTimeDrawUsed && !slot->highlightedAndSelected) {
        slot->showHighlight();
        slot->highlighted = true;
    }
}

void LaBelleLucieController::onAnyPlaceholderMouseOut(const PointerEvent &event)
{
    // The selected slot must stay marked when the pointer leaves it for the card to be drawn.
    if (oneTimeDrawPlaceholder && event.target == oneTimeDrawPlaceholder
        && oneTimeDrawPlaceholder->highlightedAndSelected)
        return;
    CardEngine::onAnyPlaceholderMouseOut(event);
}

void LaBelleLucieController::onPlaceholderAnyCardMovePressed(const PointerEvent &event)
{
    // A won or paused table takes no press, here as on its cards.
    if (!allowInteraction())
        return;
    if (isMobile())
        onAnyPlaceholderMouseOver(event);
    // A press only switches the selection, so a second press takes it back and the draw stays
    // unused until a card leaves a fan.
    if (inLastDeal() && !oneTimeDrawUsed) {
        clearUndoArray(false);
        setOneTimeDrawPlaceholderState();
        addDrawRecord(DRAW_TOGGLED);
    }
    if (isMobile())
        onAnyPlaceholderMouseOut(event);
}

void LaBelleLucieController::setOneTimeDrawPlaceholderState()
{
    Placeholder *slot = oneTimeDrawPlaceholder;
    // This always flips the present state. Press, cancel, undo and redo all use it, so each must
    // be called exactly once per change.
    const bool select = !slot->highlightedAndSelected;
    slot->highlightedAndSelected = select;
    oneTimeDrawCanBeUsed = select;
    if (select)
        slot->showSelectedHighlight();
    else
        slot->showHighlight();
    // While the draw is selected any card of a fan may be picked up; otherwise the usual
    // single-card rule holds for all fan rows.
    setFansMoveRule(select ? Line::CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST : Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
}

void LaBelleLucieController::setFansMoveRule(const QString &rule)
{
    for (Line *fanRow : temporarySlots->array)
        fanRow->moveStackOption = rule;
}

void LaBelleLucieController::setDrawInfo(const QString &text)
{
    if (TextField *info = oneTimeDrawPlaceholder ? oneTimeDrawPlaceholder->infoText() : nullptr)
        info->setText(text);
}

void LaBelleLucieController::addDrawRecord(const QString &subAction)
{
    // The record carries no card, only the kind of change, which is enough for applySpecialUndo
    // because the state just flips.
    auto record = std::make_shared<UndoCard>();
    record->action = UndoCard::SPECIAL;
    record->subAction = subAction;
    undoArray.add(std::move(record));
}

bool LaBelleLucieController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *, int)
{
    // Any card leaving a fan spends a selected draw, even a top card that could have moved without
    // it. A card from elsewhere leaves the draw selected.
    if (oneTimeDrawCanBeUsed && card->lineOfPlaceholders == temporarySlots) {
        oneTimeDrawCanBeUsed = false;
        oneTimeDrawUsed = true;
        setDrawInfo(USED);
        // The free rule stays on the fans until the card has landed; doAnythingWithCardAfterAdd
        // sees this flag and closes the draw.
        resetTemporarySlots = true;
    }
    return true;
}

void LaBelleLucieController::doAnythingWithCardAfterAdd(Card *)
{
    // This runs for every added card, but only the move that spent the draw has anything to close.
    if (!resetTemporarySlots)
        return;
    resetTemporarySlots = false;
    setFansMoveRule(Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
    oneTimeDrawPlaceholder->highlightedAndSelected = false;
    oneTimeDrawPlaceholder->highlighted = false;
    oneTimeDrawPlaceholder->hideHighlight();
    // Written after the slot has been deselected, so that flipping the state on undo selects it
    // again.
    addDrawRecord(DRAW_SPENT);
}

void LaBelleLucieController::cardReleased(const PointerEvent &event)
{
    if (!allowInteraction())
        return;
    const bool offTheCards = qobject_cast<Card *>(event.target) == nullptr;
    // A release away from any card cancels a selected draw, while one on a card goes on to the
    // engine so that the card can be played.
    if (offTheCards && oneTimeDrawPlaceholder && oneTimeDrawPlaceholder->highlightedAndSelected) {
        clearUndoArray(false);
        setOneTimeDrawPlaceholderState();
        oneTimeDrawPlaceholder->highlighted = false;
        oneTimeDrawPlaceholder->hideHighlight();
        addDrawRecord(DRAW_TOGGLED);
        return;
    }
    CardEngine::cardReleased(event);
}

void LaBelleLucieController::applySpecialUndo(UndoCard *record, bool isUndo)
{
    if (!oneTimeDrawPlaceholder || (record->subAction != DRAW_TOGGLED && record->subAction != DRAW_SPENT))
        return;
    // One flip fits every case. A press selects and the move deselects, so undoing the move
    // selects the slot again and marks the draw unused, and undoing the press then deselects it.
    // Redo passes through the same states forwards.
    setOneTimeDrawPlaceholderState();
    if (isUndo) {
        oneTimeDrawUsed = false;
        setDrawInfo(AVAILABLE);
    } else if (record->subAction == DRAW_SPENT) {
        oneTimeDrawUsed = true;
        setDrawInfo(USED);
    }
    // Deselecting leaves the hover highlight on, which suits a press but not a replay, where the
    // pointer need not be on the slot.
    if (!oneTimeDrawPlaceholder->highlightedAndSelected) {
        oneTimeDrawPlaceholder->highlighted = false;
        oneTimeDrawPlaceholder->hideHighlight();
    }
}

void LaBelleLucieController::checkOrderingOnTemporarySlots()
{
    // Only the draw lets a card be lifted from the middle of a fan, so only then are the fans
    // brought to the front again in their own order.
    if (!allowOneTimeDraw)
        return;
    for (Line *fanRow : temporarySlots->array) {
        for (int fan = 0; fan < fanRow->numberOfPlaceholders; ++fan)
            moveCardsToFrontOfView(fanRow->getPlaceholder(fan));
    }
}

// --- undo, redo, settings and the loss test -------------------------------------------

bool LaBelleLucieController::startsWithSpecialRecord(int step) const
{
    const UndoStep &records = undoArray.at(step);
    // Such a step is a press on the draw slot or its cancel. No card moves in it, so undoStep and
    // redoStep do not count it as a move.
    return !records.empty() && records.front()->action == UndoCard::SPECIAL;
}

void LaBelleLucieController::undoStep(bool countMove)
{
    // Besides the range, this keeps undo out of a running redeal, whose flags and queued cards
    // would no longer match the table.
    if (undoNumber < 0 || undoNumber >= undoArray.length() || redealUnderWay())
        return;
    CardEngine::undoStep(countMove && !startsWithSpecialRecord(undoNumber));
    afterUndoOrRedo();
}

void LaBelleLucieController::redoStep(bool countMove)
{
    if (undoNumber + 1 >= undoArray.length() || redealUnderWay())
        return;
    // Redo plays the step after the current one, so that is the one to look at.
    CardEngine::redoStep(countMove && !startsWithSpecialRecord(undoNumber + 1));
    afterUndoOrRedo();
}

void LaBelleLucieController::afterUndoOrRedo()
{
    // With animations onCardStoppedMoving puts the fans in order as the cards arrive.
    if (!showAnimations)
        checkOrderingOnTemporarySlots();
    if (!oneTimeDrawPlaceholder)
        return;
    // Undo or redo may have crossed a redeal. A used draw needs no text here, because
    // applySpecialUndo has already set it.
    if (!inLastDeal())
        setDrawInfo(LAST_DEAL_ONLY);
    else if (!oneTimeDrawUsed)
        setDrawInfo(AVAILABLE);
}

void LaBelleLucieController::setShowPlaceholderNumbers(bool show)
{
    if (show == showPlaceholderNumbers())
        return;
    CardEngine::setShowPlaceholderNumbers(show);
    // The draw slot was made by this class, so its text is shown and hidden here along with the
    // engine's numbers.
    if (TextField *info = oneTimeDrawPlaceholder ? oneTimeDrawPlaceholder->infoText() : nullptr)
        info->setVisible(show);
}

bool LaBelleLucieController::checkIfLost()
{
    // An unused draw is a move left; so is a draw whose move is still being made.
    if (oneTimeDrawPlaceholder && (!oneTimeDrawUsed || resetTemporarySlots))
        return false;
    return CardEngine::checkIfLost();
}
