/*
 * Runs a bowling game on twenty cards: the player selects touching pins, then presses a ball
 * matching the last digit of their sum. tryToSelectCard lights the permitted cards, and
 * tryToMovePreviouslySelectedCards judges the press and calls knockDown. Pins are counted in the
 * entry of frameScores that bowlingCurrentFrame and ballNumber point to. A frame end scores the
 * frame, gathers the cards onto the stock, then shuffles and deals them again, with play blocked
 * by frameEndRunning meanwhile. Undo and redo must keep frames, counts and buttons in step with
 * the cards.
 */
#include "controllers/BowlingController.h"

#include "cardLibrary/Card.h"
#include "controllers/BowlingStatsWindow.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/utils/Timer.h"

#include <algorithm>

namespace {

constexpr int PINS = 10;
// Cards 10 to 17 go to piles 0, 1, 2, 0, 1, 2, 0, 1 and cards 18 and 19 to pile 0, so the piles
// hold five, three and two balls. These indexes are the last card of each pile, the one
// addCardStart turns face up, and must follow any change to the dealing order.
constexpr int LAST_BALL_OF_PILE_2 = 15;
constexpr int LAST_BALL_OF_PILE_1 = 17;
constexpr int LAST_BALL_OF_PILE_0 = 19;
constexpr int FIRST_SHARED_BALL = 18; // the last two balls both go to pile 0
constexpr int BALL_PILES = 3;
constexpr int MOST_PINS_PER_BALL = 3;
constexpr int TARGET = 175;
constexpr int DISABLED = 3;

} // namespace

BowlingController::BowlingController()
{
    // Ten ranks in two suits make twenty cards, exactly the ten pins and ten balls that
    // addCardStart has places for.
    numbersArray = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    suits = {{Line::SPADE, Line::BLACK}, {Line::CLUB, Line::BLACK}};
    canSelectMultipleCards = true;
    turnoverCardsWhenRemoving = true;

    extraControls = AdvancedClip::create<BowlingStatsWindow>();
    extraControls->setParentItem(backgroundStage);
    extraControls->setPos(716, 73);
    rollBallButton = extraControls->childAs<ButtonClip>(QStringLiteral("rollBallButton"));
    nextFrameButton = extraControls->childAs<ButtonClip>(QStringLiteral("nextFrameButton"));
    for (ButtonClip *button : {rollBallButton.data(), nextFrameButton.data()}) {
        // The hover frames show in every edition, never over a disabled button.
        connect(button, &ButtonClip::mouseOver, this, [button] {
            if (button->currentFrame() != DISABLED)
                button->gotoAndStop(2);
        });
        connect(button, &ButtonClip::mouseOut, this, [button] {
            if (button->currentFrame() != DISABLED)
                button->gotoAndStop(1);
        });
    }
    connectAction(rollBallButton, [this] { onRollBallButtonClick(); });
    connectAction(nextFrameButton, [this] { onNextFrameButtonClick(); });
    updateGrid();
}

void BowlingController::setupSubclass()
{
    addTurnoverPile(446, 353, false);
    addDiscardPile(446, 473, Line::CANNOT_SELECT_CARDS, false, Line::RIGHT);
    addTemporarySlotsCopy(93, 73, 4);
    addTemporarySlotsCopy(133, 179, 3);
    addTemporarySlotsCopy(174, 285, 2);
    addTemporarySlotsCopy(214, 391, 1);
    // The engine's columns serve as the ball piles. FLIP_OVER_NO_CARDS leaves the dealt balls face
    // down, which is why addCardStart turns the top ones itself.
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, BALL_PILES,
               Line::FLIP_OVER_NO_CARDS, 446, 73);
}

void BowlingController::addTemporarySlotsCopy(qreal x, qreal y, int count)
{
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 10, count, Line::FLIP_OVER_ALL_CARDS, x, y, -1, -1);
}

// Pins fill the triangle row by row; the balls go round the piles, the last two to pile 0.
void BowlingController::addCardStart(int index, Card *card)
{
    if (index < PINS) {
        addCardToTemporarySlot(card, lineNumber, placeholderNumber);
        if (++placeholderNumber == temporarySlots->getLine(lineNumber)->numberOfPlaceholders) {
            placeholderNumber = 0;
            ++lineNumber;
        }
        return;
    }
    addCardToColumn(card, index < FIRST_SHARED_BALL ? (index - PINS) % BALL_PILES : 0);
    if (index == LAST_BALL_OF_PILE_2 || index == LAST_BALL_OF_PILE_1 || index == LAST_BALL_OF_PILE_0)
        columns->turnoverCard(card, !firstDeal);
}

// --- selecting and knocking down pins ------------------------------------------------

bool BowlingController::isPin(const Card *card) const
{
    return card && card->lineOfPlaceholders == temporarySlots;
}

bool BowlingController::touchesSelectedPin(const Card *pin) const
{
    const int row = pin->currentGroupPlaceholderNumber;
    const int slot = pin->currentPlaceholderNumber;
    // The row above has one slot more, the row below one fewer, each set half a slot across.
    const std::pair<int, int> neighbours[] = {{row, slot - 1},     {row, slot + 1}, {row - 1, slot},
                                              {row - 1, slot + 1}, {row + 1, slot - 1}, {row + 1, slot}};
    // For the pin in row 1, slot 0 the pairs name row 0 slots 0 and 1, row 1 slot 1 and row 2 slot
    // 0; the two pairs with slot -1 fall outside the triangle and are skipped.
    for (const auto &[line, place] : neighbours) {
        const Line *pins = temporarySlots->getLine(line);
        if (line < 0 || !pins || place < 0 || place >= pins->numberOfPlaceholders)
            continue;
        if (const Card *card = pins->getPlaceholder(place).tailItem(); card && card->highlightedAndSelected)
            return true;
    }
    return false;
}

void BowlingController::tryToSelectCard(Card *card)
{
    if (!card)
        return;
    // Each card is judged afresh: a glow it kept from before it was gathered,
    // dealt or passed over licenses no press (a card on the stock would deal).
    if (card->highlighted && !card->highlightedAndSelected) {
        card->highlighted = false;
        card->hideHighlight();
    }
    if (!allowInteraction() || Card::NUMBER_OF_CARDS_MOVING() > 0 || frameEndRunning())
        return;
    if (!previouslySelectedCards) {
        // Only standing pins start a selection: the balls wait for pins, and the
        // pack that lies on the stock once the game is over deals nothing.
        if (isPin(card))
            CardEngine::tryToSelectCard(card);
        return;
    }
    // While pins are selected any face-up ball lights up, whether or not it fits them. The sum is
    // tested when the ball is pressed, in tryToMovePreviouslySelectedCards.
    if (card->placeholders == columns) {
        if (!card->showingBack()) {
            card->highlighted = true;
            card->showHighlight();
        }
        return;
    }
    // A pin joins only next to one already chosen.
    if (!isPin(card) || card->highlightedAndSelected || previouslySelectedCards->length() >= MOST_PINS_PER_BALL
        || !touchesSelectedPin(card))
        return;
    card->highlighted = true;
    card->showHighlight();
}

void BowlingController::tryToMovePreviouslySelectedCards()
{
    if (!selectedCards || selectedCards->isEmpty() || !previouslySelectedCards)
        return;
    Card *pressed = selectedCards->headItem();
    if (pressed->placeholders == columns) {
        int total = 0;
        for (const Card *pin : previouslySelectedCards->toVector())
            total += pin->number;
        const int lastDigit = total % 10;
        // Pins 8, 7 and 4 add up to 19 and take a 9. Pins 6 and 4 add up to 10, whose last digit 0
        // no card carries, so the 10 stands for it.
        const bool matches = lastDigit == pressed->number || (lastDigit == 0 && pressed->number == 10);
        const std::vector<Card *> pending = previouslySelectedCards->toVector();
        // The chosen cards must all still stand in the triangle. If one has left it, the selection
        // is dropped just as for a wrong sum.
        if (matches && std::all_of(pending.begin(), pending.end(), [this](const Card *pin) { return isPin(pin); })) {
            knockDown(pressed);
        } else {
            pressed->highlighted = false;
            pressed->hideHighlight();
            clearSelectedCards(nullptr);
        }
        selectedCards.reset();
        return;
    }
    // Pressing a chosen pin again gives up the whole selection, not just that pin; the pressed one
    // keeps its glow but no longer counts as selected.
    if (previouslySelectedCards->contains(pressed)) {
        clearSelectedCards(pressed);
        selectedCards.reset();
    }
    // Any other pin joins the selection, which the table does after this hook.
}

void BowlingController::moveToWaste(Card *card)
{
    card->placeholders->removeCardFromCurrentPosition(card);
    discardPile->addCard(card, 0, false, -1, false, false);
}

void BowlingController::knockDown(Card *ball)
{
    const std::vector<Card *> pins = previouslySelectedCards->toVector();
    clearUndoArray();
    // The pins are counted before they leave the table. An empty triangle makes checkIfWon end the
    // frame, and from then on bowlingCurrentFrame points at the next frame, which would get the
    // count instead.
    updateScoreOnCurrentBall(static_cast<int>(pins.size()));
    ball->highlighted = false;
    ball->hideHighlight();
    moveToWaste(ball);
    moveCardToFrontOfView(ball);
    for (Card *pin : pins) {
        moveToWaste(pin);
        pin->highlighted = false;
        pin->highlightedAndSelected = false;
        pin->hideHighlight();
        moveCardToFrontOfView(pin);
    }
    previouslySelectedCards.reset();
    playMoveSound();
}

void BowlingController::clearSelectedCards(Card *keep)
{
    if (previouslySelectedCards) {
        for (Card *card : previouslySelectedCards->toVector()) {
            card->highlightedAndSelected = false;
            card->highlighted = card == keep;
            if (card == keep)
                card->showHighlight();
            else
                card->hideHighlight();
        }
    }
    previouslySelectedCards.reset();
}

void BowlingController::cardReleased(const PointerEvent &event)
{
    if (!allowInteraction())
        return;
    if (qobject_cast<Card *>(event.target)) {
        CardEngine::cardReleased(event);
        return;
    }
    // A release on the table's background drops the pins chosen so far.
    clearSelectedCards(nullptr);
    selectedCards.reset();
}

// --- balls and frames --------------------------------------------------------------------

void BowlingController::updateScoreOnCurrentBall(int pins)
{
    if (gameOver())
        return;
    QList<int> &balls = frameScores[bowlingCurrentFrame].balls;
    // ballNumber is 0 for a frame's first ball and 1 for its second, whose entry exists once
    // whenBallIsRolled has appended it. Several knock-downs with the same ball number add up in
    // one entry.
    if (ballNumber < balls.size())
        balls[ballNumber] += pins;
    checkScore();
}

bool BowlingController::frameEndRunning() const
{
    // The flag covers the gather up to the last card's landing. redealCards then clears it, and
    // from there the running timer covers the deal.
    return needToRedealCards || addTimer->running();
}

bool BowlingController::takesButtonPress(const ButtonClip *button) const
{
    return button && button->currentFrame() != DISABLED && allowInteraction() && !gameOver() && !frameEndRunning()
           && Card::NUMBER_OF_CARDS_MOVING() == 0;
}

void BowlingController::setButtonsEnabled(bool roll, bool next)
{
    if (rollBallButton)
        rollBallButton->gotoAndStop(roll ? 1 : DISABLED);
    if (nextFrameButton)
        nextFrameButton->gotoAndStop(next ? 1 : DISABLED);
}

void BowlingController::onRollBallButtonClick()
{
    if (!takesButtonPress(rollBallButton))
        return;
    clearUndoArray();
    addSpecialUndoCardWithAction(ROLL_BALL);
    // The second entry has to exist before ballNumber becomes 1, because later knock-downs write
    // to that index.
    whenBallIsRolled();
    // The loop body runs once, for a first ball, and leaves ballNumber at 1. During a second ball
    // it does not run at all, and the button is disabled by then.
    while (ballNumber < 1) {
        // The top ball of each pile is spent; the next one turns up for the second ball.
        for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
            if (Card *top = columns->getPlaceholder(pile).tailItem()) {
                moveToWaste(top);
                moveCardToFrontOfView(top);
            }
        }
        if (++ballNumber == 1)
            rollBallButton->gotoAndStop(DISABLED);
    }
    playMoveSound();
}

void BowlingController::whenBallIsRolled()
{
    FrameScore &frame = frameScores[bowlingCurrentFrame];
    // The type is provisional: it names the result if the remaining pins fall.
    // whenFrameIsWonOrLost changes it to NORMAL when pins are left standing.
    frame.type = FrameScore::SPARE;
    frame.balls.append(0);
    checkScore();
}

void BowlingController::onNextFrameButtonClick()
{
    if (takesButtonPress(nextFrameButton))
        bowlingNextFrame(true);
}

void BowlingController::bowlingNextFrame(bool fromButton)
{
    // The frame is closed first because getRemainingPins counts the pins on the table, and the
    // gather below takes them away.
    whenFrameIsWonOrLost();
    setButtonsEnabled(false, false);
    clearSelectedCards(nullptr);
    selectedCards.reset();
    // The gather empties the ball piles from the top, and with this on each ball leaving would
    // turn up the one beneath. redealCards switches it on again.
    columns->turnCardsOverUnderneath = false;
    firstDeal = false;
    // When the last pins fall, knockDown has already called clearUndoArray, so the frame end is
    // recorded together with that move.
    if (fromButton)
        clearUndoArray();
    // Recorded ahead of the gathered cards, so that a redo closes the frame while the pins still
    // stand and can be counted.
    addSpecialUndoCardWithAction(NEXT_FRAME);

    // The gather: the pins, the ball piles and the waste, each pile from its top card down.
    addRemoveList.removeAll();
    const auto gather = [this](Line *line) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            const std::vector<Card *> cards = line->getPlaceholder(pile).toVector();
            for (auto card = cards.rbegin(); card != cards.rend(); ++card)
                addRemoveList.addTail(*card);
        }
    };
    for (Line *pins : temporarySlots->array)
        gather(pins);
    gather(columns);
    gather(discardPile);
    // Set before the first card moves: onCardStoppedMoving looks at this flag to know that a full
    // stock is to be shuffled and dealt again.
    needToRedealCards = true;
    addMode = REMOVE;
    if (showAnimations) {
        addTimer->start();
        return;
    }
    // Without animations no timer ticks, so the whole gather runs inside this one call and scope.
    ActionScope wholeGather(*this);
    onAddTimer();
}

void BowlingController::whenFrameIsWonOrLost()
{
    if (getRemainingPins() > 0)
        frameScores[bowlingCurrentFrame].type = FrameScore::NORMAL;
    // The decision is made for the frame just played, so it comes before bowlingCurrentFrame moves
    // on. If no frame follows, nothing is appended and the index ends up past the last entry.
    if (shouldNextFrameBePlayed())
        frameScores.append(FrameScore{});
    ++bowlingCurrentFrame;
    ballNumber = 0;
    checkScore();
}

bool BowlingController::shouldNextFrameBePlayed() const
{
    return FrameScore::anotherFrameFollows(frameScores, bowlingCurrentFrame);
}

int BowlingController::getRemainingPins() const
{
    int pins = 0;
    for (const Line *line : temporarySlots->array) {
        for (int slot = 0; slot < line->numberOfPlaceholders; ++slot)
            pins += line->getPlaceholder(slot).length();
    }
    return pins;
}

void BowlingController::onCardStoppedMoving(Card *card)
{
    CardEngine::onCardStoppedMoving(card);
    // Each landing asks this, but the redeal waits until no card is moving and the stock holds the
    // whole pack; an earlier shuffle would miss the cards still under way.
    if (Card::NUMBER_OF_CARDS_MOVING() == 0 && needToRedealCards && allCardsRandom
        && turnoverPile->getPlaceholder(0).length() == allCardsRandom->size())
        redealCards();
}

void BowlingController::redealCards()
{
    columns->turnCardsOverUnderneath = true;
    needToRedealCards = false;
    // After the last frame the gathered pack stays on the stock. The result is asked for here
    // because checkIfWon and checkIfLost both hold it back while needToRedealCards is set.
    if (gameOver()) {
        checkIfWonAndStop();
        return;
    }
    Cards &stock = turnoverPile->getPlaceholder(0);
    stock.randomizeOrder();
    turnoverPile->truncatePlaceholder(0);
    turnoverPile->makeCardsInvisible(0);
    moveCardsToFrontOfView(stock, true);
    // addCardStart walks the triangle with these two counters, which the previous deal left past
    // the last row.
    lineNumber = 0;
    placeholderNumber = 0;
    addMode = READD;
    if (showAnimations) {
        addTimer->start();
        return;
    }
    ActionScope wholeDeal(*this);
    onAddTimer();
}

void BowlingController::onAddTimerReadd()
{
    Card *card = turnoverPile->getPlaceholder(0).tailItem();
    if (card) {
        // Taken while the card is still on the stock: with twenty cards the first gets 20 - 20 = 0
        // and the last 20 - 1 = 19, the same indexes as in the first deal. Removing the card first
        // would shift each index by one.
        const int index = static_cast<int>(allCardsRandom->size()) - turnoverPile->getPlaceholder(0).length();
        turnoverPile->removeCardFromCurrentPosition(card);
        addCardStart(index, card);
        // This turns the pins face up. The ball piles do not ask for it, their top balls having
        // been turned in addCardStart.
        if (card->placeholders && card->placeholders->flipOverCards == Line::FLIP_OVER_ALL_CARDS)
            card->placeholders->turnoverCard(card);
        moveCardToFrontOfView(card);
    }
    if (!card || card->placeholders == turnoverPile || turnoverPile->getPlaceholder(0).isEmpty()) {
        addTimer->stop();
        // The next frame begins once its pins and balls are all dealt.
        setButtonsEnabled(true, true);
        // With cards still moving the test is not requested here.
        if (Card::NUMBER_OF_CARDS_MOVING() == 0)
            requestOutcomeTest();
        return;
    }
    // Without a timer the method goes on to the next card through onAddTimer, one nested call per
    // card, until the stock is empty.
    if (!showAnimations)
        onAddTimer();
}

// --- score, win and loss ---------------------------------------------------------------

void BowlingController::calculateScores()
{
    FrameScore::scoreFrames(frameScores);
    updateGrid();
}

void BowlingController::updateGrid()
{
    if (!extraControls)
        return;
    for (int n = 1; n <= BowlingStatsWindow::FRAMES; ++n) {
        // The text fields are found by name, such as frame3Ball2Points. A dash stands for a frame
        // not yet begun and for a second ball not yet rolled, which keeps it apart from a ball
        // that scored 0.
        const QString name = QStringLiteral("frame%1").arg(n);
        QString points = QStringLiteral("-");
        QString first = points;
        QString second = points;
        if (n <= frameScores.size()) {
            const FrameScore &frame = frameScores[n - 1];
            points = frame.pointsText(n == frameScores.size());
            first = QString::number(frame.balls.value(0));
            if (frame.balls.size() > 1)
                second = QString::number(frame.balls[1]);
        }
        for (const auto &[field, text] : {std::pair{QStringLiteral("Points"), points},
                                          std::pair{QStringLiteral("Ball1Points"), first},
                                          std::pair{QStringLiteral("Ball2Points"), second}}) {
            if (auto *textField = extraControls->childAs<TextField>(name + field))
                textField->setText(text);
        }
    }
}

void BowlingController::checkScore()
{
    calculateScores();
    score = FrameScore::total(frameScores, bowlingTotalFrames);
    emit scoreChanged();
}

bool BowlingController::checkIfWon()
{
    // This test also drives the game: clearing the triangle before the last frame is over answers
    // false but starts the next frame. Once the game is over, a score of exactly 175 wins.
    if (getRemainingPins() > 0)
        return false;
    if (gameOver())
        return !needToRedealCards && score >= TARGET;
    // Every pin is down while the table is in play, not being gathered or dealt.
    if (turnoverPile->getPlaceholder(0).isEmpty())
        bowlingNextFrame(false);
    return false;
}

bool BowlingController::checkIfLost()
{
    return gameOver() && !needToRedealCards && score < TARGET;
}

// --- undo and redo ---------------------------------------------------------------------

void BowlingController::addSpecialUndoCardWithAction(const QString &subAction)
{
    auto record = std::make_shared<UndoCard>();
    record->action = UndoCard::SPECIAL;
    record->subAction = subAction;
    undoArray.add(std::move(record));
}

namespace {

// Two turns of one card in a step cancel: a card gathered face down and dealt
// face up again is not turned twice by one undo.
void dropTurnsThatCancel(UndoStep &step)
{
    // Works from the end and pairs each turn with the nearest earlier turn of the same card. From
    // turn, move, turn only the move is left; of three turns one survives, so the card still ends
    // on the right side.
    for (auto index = static_cast<qsizetype>(step.size()) - 1; index >= 0;) {
        const UndoCard &record = *step[static_cast<size_t>(index)];
        if (record.action == UndoCard::TURNOVER) {
            qsizetype earlier = index - 1;
            while (earlier >= 0
                   && (step[static_cast<size_t>(earlier)]->action != UndoCard::TURNOVER
                       || step[static_cast<size_t>(earlier)]->card != record.card))
                --earlier;
            if (earlier >= 0) {
                // The later record goes first, since erasing the earlier one would shift its
                // position. Two records fewer up to here put the next one to look at two places
                // down.
                step.erase(step.begin() + index);
                step.erase(step.begin() + earlier);
                index -= 2;
                continue;
            }
        }
        --index;
    }
}

} // namespace

void BowlingController::undoStep(bool countMove)
{
    if (frameEndRunning() || !columns)
        return;
    clearSelectedCards(nullptr);
    if (undoNumber >= 0 && undoNumber < undoArray.length())
        dropTurnsThatCancel(undoArray.at(undoNumber));
    // The step holds its own records of the cards turned. Left on, this would also turn the ball
    // beneath each one that leaves a pile during the replay.
    columns->turnCardsOverUnderneath = false;
    CardEngine::undoStep(countMove);
    columns->turnCardsOverUnderneath = true;
    checkScore();
}

void BowlingController::redoStep(bool countMove)
{
    if (frameEndRunning() || !columns)
        return;
    clearSelectedCards(nullptr);
    columns->turnCardsOverUnderneath = false;
    CardEngine::redoStep(countMove);
    columns->turnCardsOverUnderneath = true;
    checkScore();
}

void BowlingController::doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo)
{
    Card *card = record->card;
    if (!card)
        return;
    // Keeps the ball's count in step with the pins going back and forth; the counts
    // taken while a frame end's gather is replayed land on the frame it appended.
    if (!gameOver() && ballNumber < frameScores[bowlingCurrentFrame].balls.size()) {
        // Works on the card's position before the move, which is why isPin can still recognise a
        // pin about to be knocked down again. Redoing a move of two pins raises the count from 0
        // to 2; the ball, coming from the columns, adds nothing.
        int &count = frameScores[bowlingCurrentFrame].balls[ballNumber];
        if (isUndo && record->undoPlaceholders != columns)
            --count;
        else if (!isUndo && isPin(card) && record->redoPlaceholders == discardPile)
            ++count;
    }
    // The stock was shuffled without records: the card goes to its top, so the replay moves it alone.
    if (card->placeholders == turnoverPile) {
        turnoverPile->removeCards({card});
        turnoverPile->addCard(card, 0, false, -1, true, false);
    }
}

void BowlingController::applySpecialUndo(UndoCard *record, bool isUndo)
{
    if (record->subAction == ROLL_BALL && !gameOver()) {
        FrameScore &frame = frameScores[bowlingCurrentFrame];
        if (isUndo) {
            // Undoing a roll takes away the second ball's entry and returns to the first. Redoing
            // it appends a zero, which the later steps fill again through
            // doAnythingBeforeUndoApplied as their pins are replayed.
            if (frame.balls.size() > 1)
                frame.balls.removeLast();
            ballNumber = 0;
            frame.type = FrameScore::STRIKE;
        } else {
            frame.balls.append(0);
            ballNumber = 1;
            frame.type = FrameScore::SPARE;
        }
        if (rollBallButton)
            rollBallButton->gotoAndStop(isUndo ? 1 : DISABLED);
    } else if (record->subAction == NEXT_FRAME) {
        if (!isUndo) {
            whenFrameIsWonOrLost();
            setButtonsEnabled(!gameOver(), !gameOver());
            return;
        }
        // Asked before the index goes back, because the answer tells whether this frame end
        // appended a frame. After the last frame none was added, and removing one would lose a
        // frame that was played.
        if (!gameOver())
            frameScores.removeLast(); // the frame this end began
        --bowlingCurrentFrame;
        FrameScore &frame = frameScores[bowlingCurrentFrame];
        // The number of entries tells which ball the frame ended on: one entry gives ballNumber 0
        // and STRIKE, two give 1 and SPARE, the provisional types used during play. The roll
        // button comes back only for a first ball.
        ballNumber = static_cast<int>(frame.balls.size()) - 1;
        frame.type = ballNumber == 0 ? FrameScore::STRIKE : FrameScore::SPARE;
        setButtonsEnabled(ballNumber == 0, true);
    }
}
