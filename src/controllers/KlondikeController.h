#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Klondike with one to four packs: a stock turned onto its waste one or three
// cards at a time and turned back without limit, the foundations at the top
// right in rows of eight, and a row of columns built down in alternating
// colours, kings into spaces, dealt as a triangle.
class KlondikeController : public CardEngine
{
    Q_OBJECT

public:
    KlondikeController(int numberOfCardsToDeal, int numberOfPacks);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    // The engine's foundations, but in rows of eight, 13 cards each, one rank at a
    // time, and numbersArray left alone. Rows are always laid out horizontally.
    void addFinalSlots(qreal x, qreal y, qreal gap, const QString &direction,
                       const QString &moveStackOption = QString(), const QString &buildStackOption = QString(),
                       int cardInSpace = 1, bool anySuit = false, const QString &stackDirection = QString(),
                       qreal areaWidth = -1, qreal areaHeight = -1, bool allowKingAceWrap = false,
                       bool showRankMark = true, const QString &buildMoveStackNumbersOption = QString(),
                       bool showInfo = false, Line::InfoTextFunction infoTextFunction = {},
                       int stackDifferenceNumber = 1, int maxNumberOfCards = 13,
                       bool showNumberOfCardsAtPosition = true) override;

private:
    TriangleDeal m_triangle;
};
