#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/GroupDeal.h"

#include <QPointer>

// La Belle Lucie and its relatives: the whole pack dealt face up in fans of
// three, six to a row in three rows (the last fan a single card); only a fan's
// top card moves, onto the next higher card of its suit (or of any suit
// without buildInSuit); an empty fan stays empty; the foundations build up in
// suit from the ace. Twice the empty stock's slot gathers the cards left in the
// fans, shuffles them and deals them out again in threes from the first fan.
// With dealAcesToFinalSlots (Trefoil) every ace a deal meets goes up and the
// third row has four fans. With allowOneTimeDraw a draw slot lets the player,
// once in the last deal, take one card from anywhere in a fan.
class LaBelleLucieController : public CardEngine
{
    Q_OBJECT

public:
    LaBelleLucieController(bool dealAcesToFinalSlots, bool allowOneTimeDraw, bool buildInSuit);

    void undoStep(bool countMove) override;
    void redoStep(bool countMove) override;
    void cardReleased(const PointerEvent &event) override;
    void setShowPlaceholderNumbers(bool show) override;

protected:
    void setupSubclass() override;
    void tryToSelectPlaceholder(Placeholder *slot) override;
    void onAnyPlaceholderMouseOut(const PointerEvent &event) override;
    void updateTurnoverPile(const PointerEvent &event) override;
    // The redeal gathers the table's cards, not a waste.
    bool canRedeal() const override { return redealsLeft(); }
    void addCardStart(int index, Card *card) override;
    void onAddTimerReadd() override;
    void onCardStoppedMoving(Card *card) override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void doAnythingWithCardAfterAdd(Card *card) override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsCopy(qreal y, int numberOfFans);
    void addOneTimeDrawPlaceholder();
    void onPlaceholderAnyCardMovePressed(const PointerEvent &event);
    // Selects the draw slot, or unselects it; the fans let cards go accordingly.
    void setOneTimeDrawPlaceholderState();
    void redealCards();
    // The add timer's steps in that mode, one a tick, or all at once without animations.
    void runAddTimer(const QString &mode);
    // Lays each fan's cards over one another again from the bottom up, so that a
    // card put back inside a fan lies under the cards above it.
    void checkOrderingOnTemporarySlots();

    // Every redeal is spent: the draw belongs to this deal.
    bool inLastDeal() const { return numberOfRedeals == maxRedeals; }
    void setFansMoveRule(const QString &rule);
    void setDrawInfo(const QString &text);
    void addDrawRecord(const QString &subAction);
    bool startsWithSpecialRecord(int step) const;
    // A redeal is one step still being written until its last card is dealt: undo and redo wait for it.
    bool redealUnderWay() const { return startedMovingCardsRedeal || redealingCards; }
    void afterUndoOrRedo();

    bool dealAcesToFinalSlots;
    bool allowOneTimeDraw;
    bool buildInSuit;
    bool oneTimeDrawUsed = false;
    bool oneTimeDrawCanBeUsed = false;
    QPointer<Placeholder> oneTimeDrawPlaceholder;
    bool startedMovingCardsRedeal = false;
    bool redealingCards = false;
    bool resetTemporarySlots = false;
    bool moveCardsToFinalSlotsAutomaticallyValue = false;
    GroupDeal fans{3};
};
