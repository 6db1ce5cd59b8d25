#pragma once

#include "cardLibrary/PointerEvent.h"

#include <QGraphicsObject>

class CardFlipView;
class CardOwner;
class HighlightGlow;
class LineOfCardPlaceholders;
class PlaceholdersArray;
class Timer;

// One playing card on the table: its identity, the pile it lies in, a flip
// between back and face, a glide to a target in 10 ms steps and two glows.
// While any card moves or flips (NUMBER_OF_CARDS_MOVING above 0) the table
// lets nothing new be picked up, dragged or dealt.
class Card : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 71;
    static constexpr int HEIGHT = 97;
    static constexpr int MOVE_DELAY = 10;
    static constexpr int FLIP_DELAY = 20;
    static constexpr int FLIP_STEP_DEGREES = 10;
    static constexpr int SLOWEST_MOVE_SPEED = 20;
    static constexpr int FASTEST_MOVE_SPEED = 4;

    Card(int number, const QString &suit, const QString &colour, CardOwner *cardEngine,
         QGraphicsItem *parent = nullptr);
    ~Card() override;

    // Rank 1 (ace) to 13, or 2 to 14 in ace-high games (14 is the ace).
    const int number;
    const QString suit;
    const QString colour;

    // The new side from the moment a flip is asked for.
    bool showingBack() const { return m_showingBack; }
    bool moving() const { return m_moving > 0; }
    bool flipping() const { return m_flipping; }
    // Its move, not its flip, is under way.
    bool sliding() const;
    // The move and flip timers that run now, 0 to 2 (what the moving count must match).
    int animationsRunning() const;

    // Running move and flip animations of all cards.
    static int NUMBER_OF_CARDS_MOVING() { return s_numberOfCardsMoving; }

    LineOfCardPlaceholders *placeholders = nullptr;
    int currentPlaceholderNumber = 0;
    PlaceholdersArray *lineOfPlaceholders = nullptr;
    int currentGroupPlaceholderNumber = -1;
    qreal finalX = 0;
    qreal finalY = 0;
    qreal previousX = -1;
    qreal previousY = -1;
    bool highlighted = false;
    bool highlightedAndSelected = false;
    bool movedToFinalSlotAutomatically = false;
    bool movedWithUndo = false;

    void turnover();
    // True only when the card reached (x, y) during this call and dispatch was
    // false: the caller then sends finishedMoving for it (dispatchFinishedMoving).
    bool moveCardToPosition(qreal x, qreal y, bool truncate = true, bool movedWithUndo = false,
                            bool dispatch = true, bool playSound = true);
    void dispatchFinishedMoving() { emit finishedMoving(this); }
    // Ends a running move and flip at once, as if both had run their course:
    // the card rests at its target with its new side up, its pile is laid out
    // and one finishedMoving goes out. A card at rest is left alone.
    void finishAnimations();

    void showHighlight();
    void showSelectedHighlight();
    void hideHighlight();
    void showShadow() {}
    void hideShadow() {}

    CardFlipView *flipView() const { return m_flipView; }
    HighlightGlow *glow() const { return m_glow; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void finishedMoving(Card *card);
    void pressed(const PointerEvent &event);
    void released(const PointerEvent &event);
    void doubleClicked(const PointerEvent &event);
    void pointerMoved(const PointerEvent &event);
    void pointerOver(const PointerEvent &event);
    void pointerOut(const PointerEvent &event);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int moveSpeed() const;
    void countAnimation(bool starts);
    bool moveStep(bool dispatch);
    void onMoveTimer();
    void onFlipTimer();
    // Stops a running flip with the card turned to the given rotation.
    void endFlip(qreal rotation);
    void stopMoveTimer();
    void relayOutPile(bool hideCovered);
    void playMoveSound() const;
    Timer *moveTimer();
    Timer *flipTimer();
    PointerEvent pointerEvent(const QPointF &scenePos, Qt::KeyboardModifiers modifiers);

    static int s_numberOfCardsMoving;

    CardOwner *m_owner;
    CardFlipView *m_flipView;
    HighlightGlow *m_glow;
    Timer *m_moveTimer = nullptr;
    Timer *m_flipTimer = nullptr;
    bool m_showingBack = true;
    qreal m_stepX = 0;
    qreal m_stepY = 0;
    qreal m_flipTarget = 0;
    bool m_doubleClickPending = false;
    int m_moving = 0; // running animations, 0 to 2
    bool m_flipping = false;
};
