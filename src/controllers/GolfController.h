#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/WastePlay.h"
#include "library/utils/Timer.h"

// Golf: seven columns of five face-up cards; a column's top card is played
// onto the waste when it is one rank above or below the waste's top card. The
// stock turns one card at a time, once; when the columns are cleared the rest
// of the stock goes to the waste by itself. Whether an ace and a king follow
// each other, or a king ends the sequence, is the game's choice.
class GolfController : public CardEngine
{
    Q_OBJECT

public:
    static inline const QString ALLOW = QStringLiteral("Allow");
    static inline const QString DO_NOT_ALLOW = QStringLiteral("Do Not Allow");
    static inline const QString KING_ENDS_SEQUENCE = QStringLiteral("King Ends Sequence");

    explicit GolfController(const QString &kingAceWrap);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    bool checkIfWon() override;
    void onAddTimer() override;
    bool checkIfLost() override;

    QString kingAceWrap;

private:
    bool plays(const Card *card) const;

    WastePlay m_waste{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                       [this] { cardsOnTurnoverPileMouseUp(); }, [this] { addTimer->stop(); },
                       [this] { return showAnimations; }}};
};
