/*
 * Plays a small Klondike table through simulated drags, clicks and double clicks, and checks the
 * piles, the move counter, the undo steps, the sounds and the selection afterwards. A TableDriver
 * finds cards by line and pile and turns gestures into pointer events, while piles are compared as
 * text in which # marks a face-down card. Some tests first rearrange cards directly, outside of
 * play, to reach a position. Sounds collect in one shared player, so they are cleared before a
 * check on them, and animated moves must be settled before final positions are read.
 */
#include "support/CardNotation.h"
#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/HighlightGlow.h"
#include "cardLibrary/Placeholder.h"
#include "library/utils/SoundPlayer.h"

#include <QSignalSpy>

namespace {

using Line = LineOfCardPlaceholders;

class PlayerMovesTest : public EngineFixture
{
protected:
    MiniKlondike *table(MiniKlondike::Options options = {}) { return start<MiniKlondike>(options); }
    QString pile(Line *line, int index = 0) { return CardNotation::pile(line, index); }
    QStringList played() { return SoundPlayer::instance().played(); }
    // Moves a card to the top of a pile as the setting of a position, not as play.
    void place(Card *card, Line *line, int pileIndex)
    {
        // The card must leave its present pile before it joins another, or it would be listed in
        // both. It is turned face up on the way, even when the target is the stock. No move is
        // counted and no undo step is made, which lets later checks count play alone.
        card->placeholders->removeCards({card});
        if (card->showingBack())
            card->turnover();
        line->addCard(card, pileIndex, false, -1, true, false);
    }
    Card *find(const QString &text)
    {
        // Looks through the whole deck, wherever a card lies and whether or not it shows its face;
        // returns null when the text matches no card.
        const auto written = CardNotation::parse(text);
        for (Card *card : driver->allCards()) {
            if (card->number == written.number && card->suit == written.suit)
                return card;
        }
        return nullptr;
    }
};

TEST_F(PlayerMovesTest, DropsGoThroughTheReleaseRows)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    SoundPlayer::instance().clearPlayed();
    EXPECT_TRUE(d.drag(d.card(d.columns(), 5), d.foundation(2), 0)) << "the ace of clubs onto its foundation";
    EXPECT_EQ(played().last(), QStringLiteral("CardMoveToFinalSlotsSound"));
    EXPECT_TRUE(d.drag(d.card(d.columns(), 6), d.columns(), 0)) << "the red queen onto the black king";
    EXPECT_EQ(pile(d.columns(), 0), QStringLiteral("KS QD"));
    // Two drags give two moves. Turning up the cards they uncover adds nothing to the count.
    EXPECT_EQ(t->moves, 2);
    EXPECT_FALSE(d.card(d.columns(), 0)->highlighted) << "nothing stays highlighted after a move";

    d.clickStock();
    EXPECT_EQ(pile(d.waste()), QStringLiteral("JD"));
    EXPECT_EQ(t->moves, 3);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, ARefusedDropBouncesBackWithTheWrongMoveSound)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    struct Row
    {
        const char *name;
        int column;
        // The target is a function, so the line is looked up when the row is played.
        std::function<Line *()> line;
        int pile;
    };
    const Row rows[] = {
        {"OntoACardOfTheSameColour", 6, [&] { return d.columns(); }, 4},
        {"OntoTheStock", 6, [&] { return d.stock(); }, 0},
        {"OntoTheWaste", 6, [&] { return d.waste(); }, 0},
        {"OntoAForeignFoundation", 5, [&] { return d.foundation(0); }, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Card *card = d.card(d.columns(), row.column);
        // Taken before the drag, because a refused card must return to exactly this point and not
        // merely to its pile.
        const QPointF from = card->pos();
        SoundPlayer::instance().clearPlayed();
        EXPECT_FALSE(d.drag(card, row.line(), row.pile));
        EXPECT_EQ(card->pos(), from) << "back at its press position";
        // The list was cleared for this row, so it must hold these two sounds alone, in this
        // order; a landing sound would show up as an extra entry.
        EXPECT_EQ(played(), (QStringList{"CardDragSound", "WrongMoveSound"}));
        EXPECT_EQ(t->moves, 0);
        // A refused drop must leave no step behind, or the next undo would appear to do nothing.
        EXPECT_TRUE(t->undoArray.isEmpty());
    }
    // With animations on, the drop is refused at once but the card is still travelling, so its
    // position can be compared only after settling.
    t->showAnimations = true;
    Card *queen = d.card(d.columns(), 6);
    const QPointF from = queen->pos();
    EXPECT_FALSE(d.drag(queen, d.columns(), 4));
    EXPECT_TRUE(queen->moving()) << "it glides back";
    d.settle();
    EXPECT_EQ(queen->pos(), from);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, AClickOnAFaceDownColumnCardTurnsItAsAMove)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    // With automatic turning off, the three of clubs stays face down once the ace leaves, which
    // gives the click something to turn.
    d.columns()->turnCardsOverUnderneath = false;
    ASSERT_TRUE(d.drag(d.card(d.columns(), 5), d.foundation(2), 0));
    ASSERT_EQ(pile(d.columns(), 5), QStringLiteral("#8S #2S #TC #6C #3C"));
    d.click(d.card(d.columns(), 5));
    EXPECT_EQ(pile(d.columns(), 5), QStringLiteral("#8S #2S #TC #6C 3C"));
    EXPECT_EQ(t->moves, 2);
    EXPECT_FALSE(d.selectionPending());
    // Takes back the turn alone: the three is face down again while the ace stays on its
    // foundation, so the click had a step of its own.
    t->undo();
    EXPECT_EQ(pile(d.columns(), 5), QStringLiteral("#8S #2S #TC #6C #3C"));
}

TEST_F(PlayerMovesTest, TwoClickMoves)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    Card *queen = d.card(d.columns(), 6);
    d.click(queen);
    EXPECT_TRUE(queen->highlightedAndSelected);
    EXPECT_EQ(queen->glow()->shownColour(), QColor(0xFF, 0x66, 0x00));
    d.click(d.card(d.columns(), 0));
    EXPECT_EQ(pile(d.columns(), 0), QStringLiteral("KS QD")) << "the pending queen goes onto the clicked king";
    EXPECT_FALSE(queen->highlightedAndSelected);
    EXPECT_EQ(t->moves, 1);

    // Clicked twice, the six is first chosen and then let go; the move count stays at 1 from the
    // queen.
    Card *six = d.card(d.columns(), 1);
    d.click(six);
    d.click(six);
    EXPECT_FALSE(six->highlightedAndSelected) << "a second click on the same card ends the selection";
    EXPECT_EQ(t->moves, 1);

    d.click(six);
    // Index 0 is the king, now covered by the queen. It is no target for the six, and the click
    // still clears the pending choice.
    d.click(d.card(d.columns(), 0, 0));
    EXPECT_FALSE(d.selectionPending()) << "a click inside a pile ends it without a move";
    EXPECT_EQ(pile(d.columns(), 1), QStringLiteral("#QS 6S"));

    d.click(six);
    d.releaseOnBackground();
    EXPECT_FALSE(d.selectionPending()) << "the game screen's release on the table ends it";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, TwoClickMovesIntoEmptyPiles)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    Card *king = d.card(d.columns(), 0);
    place(king, d.columns(), 1); // column 0 is empty now
    Card *queen = d.card(d.columns(), 6);
    d.click(queen);
    // The refusal also ends the queen's selection, so the king below has to be clicked afresh
    // before the same slot is tried again.
    d.clickSlot(d.columns(), 0);
    EXPECT_EQ(pile(d.columns(), 0), QString()) << "an empty column takes only a king";
    EXPECT_FALSE(queen->highlightedAndSelected);
    d.click(king);
    d.clickSlot(d.columns(), 0);
    EXPECT_EQ(pile(d.columns(), 0), QStringLiteral("KS"));
    // Only the king's return counts; neither the refused queen nor the direct placing of the king
    // earlier added a move.
    EXPECT_EQ(t->moves, 1);

    Card *ace = d.card(d.columns(), 5);
    d.click(ace);
    d.clickSlot(d.foundation(2), 0);
    EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC"));
    EXPECT_EQ(t->moves, 2);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, DoubleClickSendsHomeOrDoesNothing)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    d.doubleClick(d.card(d.columns(), 5));
    EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC")) << "a foundation is tried before any other pile";
    EXPECT_EQ(t->moves, 1);
    SoundPlayer::instance().clearPlayed();
    // The six of spades has no foundation or column to go to, so the gesture must leave pile,
    // counter and sounds untouched.
    d.doubleClick(d.card(d.columns(), 1));
    EXPECT_EQ(pile(d.columns(), 1), QStringLiteral("#QS 6S"));
    EXPECT_EQ(t->moves, 1);
    EXPECT_TRUE(played().isEmpty()) << "a send-away that finds nothing is silent";
    EXPECT_FALSE(d.selectionPending());

    d.doubleClick(d.card(d.columns(), 6));
    EXPECT_EQ(pile(d.columns(), 0), QStringLiteral("KS QD")) << "then the columns";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, APauseDuringADragPutsTheCardsBack)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    Card *queen = d.card(d.columns(), 6);
    const QPointF from = queen->pos();
    d.press(queen);
    // Moves the pointer without a release, leaving the queen in hand. The assertion after the
    // clock advances proves she really left her place, so the pause has something to put back.
    t->onPointerMove(PointerEvent{nullptr, queen->mapToScene(QPointF(30, 30)) + QPointF(-300, -100), false});
    d.advance(30);
    ASSERT_NE(queen->pos(), from);
    t->pause();
    EXPECT_EQ(queen->pos(), from);
    // Time passes after the pause to show that no leftover drag tick pulls the queen towards the
    // pointer again.
    d.advance(100);
    EXPECT_EQ(queen->pos(), from) << "no longer glued to the pointer";
    t->unpause();
    // The button comes up only after play resumes. The drag was already ended by the pause, so
    // this late release must not count as a drop.
    d.release(queen);
    EXPECT_EQ(t->moves, 0);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, AutomaticMovesStartWithTheFirstMoveAndJoinItsStep)
{
    auto *t = new MiniKlondike();
    // Set before the table is adopted, so the first check shows automatic mode itself holding
    // back, and not a mode that was still off.
    t->moveCardsToFinalSlotsAutomatically = true;
    adopt(t);
    TableDriver &d = *driver;
    EXPECT_EQ(pile(d.columns(), 5), QStringLiteral("#8S #2S #TC #6C #3C AC")) << "nothing goes up before a move";
    d.clickStock();
    EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC"));
    // The drawn card and the ace count as two moves, yet they share one undo step, so a single
    // undo returns both.
    EXPECT_EQ(t->moves, 2);
    ASSERT_EQ(t->undoArray.length(), 1);
    t->undo();
    EXPECT_EQ(pile(d.columns(), 5), QStringLiteral("#8S #2S #TC #6C #3C AC")) << "one undo takes both back";
    EXPECT_EQ(d.invariantViolations(), QString());
}

// Cards that go back where they were picked up have made no move: after an
// undo they send nothing home, and the step undone can still be redone.
TEST_F(PlayerMovesTest, ARefusedDropAfterAnUndoSendsNothingHome)
{
    // Both ways are tried because a refused card is back at once without animations but glides
    // back, and lands later, with them. Neither return may start the automatic moves.
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations ? "animations" : "no animations");
        auto *t = new MiniKlondike();
        t->moveCardsToFinalSlotsAutomatically = true;
        adopt(t);
        t->showAnimations = animations;
        TableDriver &d = *driver;
        d.clickStock();
        d.settle();
        t->undo();
        d.settle();
        const QString undone = d.piles();
        // The counter is read after the undo and compared with itself later, so the test does not
        // depend on how an undo changes it.
        const int moves = t->moves;
        EXPECT_FALSE(d.drag(d.card(d.columns(), 1), d.columns(), 6)) << "the 6 of spades onto the queen of diamonds";
        d.settle();
        EXPECT_EQ(d.piles(), undone) << "the ace of clubs stays where the undo put it";
        EXPECT_EQ(t->moves, moves);
        // With the only step undone, the position stands before index 0. Recording the refused
        // drop as a move would have shifted it and cost the redo.
        EXPECT_EQ(t->undoNumber, -1);
        t->redo();
        d.settle();
        EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC"));
        EXPECT_EQ(d.invariantViolations(), QString());
    }
}

// In automatic mode a foundation card is a target only: one that was chosen
// when the finish command sent it home cannot be picked up off its foundation.
TEST_F(PlayerMovesTest, AChosenCardSentHomeStaysHomeInAutomaticMode)
{
    auto *t = new MiniKlondike();
    t->moveCardsToFinalSlotsAutomatically = true;
    adopt(t);
    TableDriver &d = *driver;
    Card *ace = d.card(d.columns(), 5);
    d.click(ace); // nothing goes home before the first move: the ace is chosen
    ASSERT_TRUE(d.selectionPending());
    // Sends the ace home while it is still the chosen card, leaving a pending selection that
    // points at a foundation card.
    t->addAnyCardsPossibleToFinalSlots(true);
    ASSERT_EQ(pile(d.foundation(2)), QStringLiteral("AC"));
    d.press(ace);
    EXPECT_FALSE(d.cardsInHand());
    d.release(ace);
    EXPECT_FALSE(d.selectionPending());
    EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC"));
    // One for the step and one for the single card sent.
    EXPECT_EQ(t->moves, 2);
}

TEST_F(PlayerMovesTest, TheFinishCommandCountsItsStepAndItsCards)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    d.clickStock();
    const int moves = t->moves;
    // Puts a second ace within reach, so that the command has two cards to send: the count rises
    // by 1 for the step and 2 for the cards.
    place(find("AH"), d.columns(), 0);
    d.engine().addAnyCardsPossibleToFinalSlots(true);
    // The ace opens the step; the chain of landings then sends what it frees.
    EXPECT_EQ(pile(d.foundation(0)), QStringLiteral("AH"));
    EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC"));
    EXPECT_EQ(t->moves, moves + 3) << "one for the step and one per card";
    const int steps = t->undoArray.length();
    t->undo();
    EXPECT_EQ(pile(d.foundation(0)), QString());
    EXPECT_EQ(pile(d.foundation(2)), QString());
    // An undone step stays in the array for redo; undoing changes the position in the array, not
    // its length.
    EXPECT_EQ(t->undoArray.length(), steps);

    const int before = t->moves;
    // Both aces go onto the stock, where the command does not look for cards, so nothing is left
    // that could go home.
    place(find("AH"), d.stock(), 0);
    place(find("AC"), d.stock(), 0);
    d.engine().addAnyCardsPossibleToFinalSlots(true);
    EXPECT_EQ(t->moves, before) << "nothing to send: no step, no count";
}

TEST_F(PlayerMovesTest, AnAnimatedChainEndsInOneWin)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    // All piles are emptied first; the deck is then fetched again and sorted by rank so that the
    // foundations can be filled upwards from the ace.
    for (Card *card : d.allCards())
        card->placeholders->removeCards({card});
    std::vector<Card *> cards = d.allCards();
    std::sort(cards.begin(), cards.end(), [](Card *a, Card *b) { return a->number < b->number; });
    int column = 0;
    for (Card *card : cards) {
        if (card->showingBack())
            card->turnover();
        const int suit = static_cast<int>(QStringList{"Heart", "Diamond", "Club", "Spade"}.indexOf(card->suit));
        // Hearts from 10 to 13 go to columns 0 to 3, one each. Hearts therefore stop at nine on
        // their foundation, the other suits are complete, and four cards remain to be sent in a
        // chain.
        if (card->number >= 10 && suit == 0)
            d.columns()->addCard(card, column++, false, -1, true, false);
        else
            d.foundation(suit)->addCard(card, 0, false, -1, true, false);
    }
    t->showAnimations = true;
    QSignalSpy won(t, &CardEngine::gameWon);
    t->addAnyCardsPossibleToFinalSlots(true);
    // Proves the cards are in flight and not already landed; the chain goes on as they land.
    EXPECT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0);
    d.settle();
    // Thirteen cards written with a space between neighbours give 12 spaces.
    EXPECT_EQ(pile(d.foundation(0)).count(QLatin1Char(' ')), 12);
    EXPECT_EQ(won.count(), 1);
    EXPECT_TRUE(t->undoArray.isEmpty());
    t->addAnyCardsPossibleToFinalSlots(true);
    d.settle();
    EXPECT_EQ(won.count(), 1) << "no pass runs on a won table";
}

TEST_F(PlayerMovesTest, AHighlightKeptFromBeforeACardWasCoveredPicksNothingUp)
{
    table();
    TableDriver &d = *driver;
    Card *queen = find(QStringLiteral("QC"));
    // Gives the red jack a legal target, so the final click would move it if the covered card
    // could be picked up.
    place(queen, d.columns(), 1);
    d.clickStock();
    Card *jack = d.card(d.waste());
    ASSERT_EQ(CardNotation::write(jack), QStringLiteral("JD"));
    d.click(jack); // no target: pending, and a pending card keeps its highlight
    d.releaseOnBackground();
    ASSERT_FALSE(d.selectionPending());
    // The ten of diamonds now covers the jack, which may still carry its highlight from the
    // earlier click.
    d.clickStock();
    ASSERT_EQ(pile(d.waste()), QStringLiteral("JD TD"));
    d.click(jack);
    d.click(queen);
    EXPECT_EQ(pile(d.waste()), QStringLiteral("JD TD")) << "the waste gives up its top card alone";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(PlayerMovesTest, APendingCardCoveredByARedoGoesNowhere)
{
    MiniKlondike *t = table();
    TableDriver &d = *driver;
    Card *queen = find(QStringLiteral("QC"));
    place(queen, d.columns(), 1);
    d.clickStock();
    d.clickStock();
    // Puts the ten back on the stock but keeps its step, so the redo below can cover the jack
    // while the jack is pending.
    t->undo();
    Card *jack = d.card(d.waste());
    ASSERT_EQ(CardNotation::write(jack), QStringLiteral("JD"));
    d.click(jack);
    ASSERT_TRUE(d.selectionPending());
    t->redo();
    ASSERT_EQ(pile(d.waste()), QStringLiteral("JD TD"));
    // The queen would accept the jack. Since the jack is no longer on top, the click must move
    // neither it nor the ten above it.
    d.click(queen);
    EXPECT_EQ(pile(d.waste()), QStringLiteral("JD TD")) << "the ten is not left behind in no pile";
    EXPECT_EQ(pile(d.columns(), 1).right(2), QStringLiteral("QC"));
    EXPECT_EQ(d.invariantViolations(), QString());
}

} // namespace
