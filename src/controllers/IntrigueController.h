#pragma once

#include "cardLibrary/CardEngine.h"

// Intrigue, Laggard Lady and Glencoe: two packs turned from the stock one card
// at a time. A queen opens the first empty column, a 5 or 6 goes to the
// foundations when the game's mode lets it, every other card falls on the
// latest queen's column. Above each column stand a foundation from 6 up to
// jack and one from 5 down through the ace to the king, in any suit; nothing is
// built on the columns but on a queen alone, and only single cards move. The
// modes differ in when a 5 or 6 may start an empty foundation: always; only
// above a column a queen has started; only while a column started by a queen
// of its suit has room for it in its pair (Glencoe, whose queens claim their
// pairs for their suits).
class IntrigueController : public CardEngine
{
    Q_OBJECT

public:
    static inline const QString ALWAYS_MOVE_TO_FOUNDATIONS = QStringLiteral("alwaysMoveToFoundations");
    static inline const QString ONLY_MOVE_WHEN_QUEEN_BELOW = QStringLiteral("onlyMoveWhenQueenBelow");
    static inline const QString ONLY_MOVE_WHEN_SAME_SUIT_QUEEN_BELOW = QStringLiteral("onlyMoveWhenSameSuitQueenBelow");

    explicit IntrigueController(const QString &foundationBuilding);

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    void cardsOnTurnoverPileMouseUp() override;
    // Glencoe: the suit claim of the pair whose queen the step deals.
    void applySpecialUndo(UndoCard *record, bool isUndo) override;
    // An empty foundation takes a card only as the mode allows.
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    bool checkIfOtherFinalSlotsContainEnoughCards(Card *card) override;
    bool checkIfWon() override;

private:
    // Whether the mode lets the card start the empty foundation line.
    bool checkIfCardCanMoveToFinalSlot(Card *card, Line *line) const;
    bool claimsPairs() const { return foundationBuilding == ONLY_MOVE_WHEN_SAME_SUIT_QUEEN_BELOW; }
    // The foundation pair above the column takes only the suit, or (empty) every suit again.
    void restrictPair(int column, const QStringList &suits);

    QString foundationBuilding;
};
