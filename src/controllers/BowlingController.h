#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/FrameScore.h"

#include <QPointer>

class BowlingStatsWindow;
class ButtonClip;

// Bowling with the ace to ten of spades and of clubs: ten face-up pins in a
// triangle, three ball piles with their top cards face up. The player selects
// one to three touching pins and knocks them down with a ball card whose rank
// is the last digit of their total (a ten for 0). A frame has two balls; it
// ends when every pin is down or at the next-frame button, and then the pack
// is gathered, shuffled and dealt again. Frames score as in bowling, with the
// bonus frames 11 and 12; the game is won with at least 175.
class BowlingController : public CardEngine
{
    Q_OBJECT

public:
    static constexpr int bowlingTotalFrames = 10;
    static inline const QString ROLL_BALL = QStringLiteral("rollBall");
    static inline const QString NEXT_FRAME = QStringLiteral("nextFrame");

    BowlingController();

    void cardReleased(const PointerEvent &event) override;
    // Neither acts while a frame end gathers and deals the pack.
    void undoStep(bool countMove) override;
    void redoStep(bool countMove) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void tryToSelectCard(Card *card) override;
    void tryToMovePreviouslySelectedCards() override;
    bool checkIfWon() override;
    bool checkIfLost() override;
    void checkScore() override;
    void onCardStoppedMoving(Card *card) override;
    void onAddTimerReadd() override;
    void doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo) override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;

    int bowlingCurrentFrame = 0;
    int ballNumber = 0;
    QList<FrameScore> frameScores{FrameScore{}};

private:
    void addTemporarySlotsCopy(qreal x, qreal y, int count);
    void onRollBallButtonClick();
    void onNextFrameButtonClick();
    // A frame end, from the button or because every pin is down.
    void bowlingNextFrame(bool fromButton);
    void redealCards();
    void updateScoreOnCurrentBall(int pins);
    void whenBallIsRolled();
    void whenFrameIsWonOrLost();
    bool shouldNextFrameBePlayed() const;
    int getRemainingPins() const;
    void calculateScores();
    void updateGrid();
    // Drops the pending pins with their glows; keep, one of them, shows its hover glow again.
    void clearSelectedCards(Card *keep);
    void addSpecialUndoCardWithAction(const QString &subAction);

    bool gameOver() const { return bowlingCurrentFrame == frameScores.size(); }
    // From a frame end until the pack lies dealt again, or on the stock after the last frame.
    bool frameEndRunning() const;
    bool takesButtonPress(const ButtonClip *button) const;
    void setButtonsEnabled(bool roll, bool next);
    bool isPin(const Card *card) const;
    bool touchesSelectedPin(const Card *pin) const;
    void knockDown(Card *ball);
    void moveToWaste(Card *card);

    QPointer<BowlingStatsWindow> extraControls;
    QPointer<ButtonClip> rollBallButton;
    QPointer<ButtonClip> nextFrameButton;
    bool needToRedealCards = false;
    int lineNumber = 0;
    int placeholderNumber = 0;
    bool firstDeal = true;
};
