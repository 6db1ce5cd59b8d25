/*
 * Shows one card and animates it with two timers, one for the slide and one for the flip, which
 * may run together. moveCardToPosition sets the target and the step for both axes, moveStep
 * advances until the card is close enough, and turnover sets the rotation that onFlipTimer works
 * toward. Running animations are counted per card and for the whole table, so a path that ends one
 * has to lower both counts once, before finishedMoving goes out. Mouse and hover events leave as
 * signals for the table to act on.
 */
#include "cardLibrary/Card.h"

#include "cardLibrary/CardFlipView.h"
#include "cardLibrary/CardOwner.h"
#include "cardLibrary/HighlightGlow.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "library/display/AdvancedClip.h"
#include "library/display/AssetRegister.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/Timer.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>

int Card::s_numberOfCardsMoving = 0;

namespace {
QGraphicsObject *makeSide(const QString &assetName)
{
    if (AdvancedClip *clip = AssetRegister::instance().create(assetName))
        return clip;
    return new AdvancedClip; // an unknown asset draws nothing, rather than failing
}

QString faceAssetName(int number, const QString &suit)
{
    return QLatin1String("Card") + QString::number(number == 14 ? 1 : number) + suit + QLatin1String("sDisplay");
}
} // namespace

Card::Card(int number, const QString &suit, const QString &colour, CardOwner *cardEngine, QGraphicsItem *parent)
    : QGraphicsObject(parent), number(number), suit(suit), colour(colour), m_owner(cardEngine),
      m_flipView(new CardFlipView(makeSide(QStringLiteral("CardBackDisplay")), makeSide(faceAssetName(number, suit)),
                                  this)),
      m_glow(new HighlightGlow(this))
{
    m_flipView->setPos(std::floor(WIDTH / 2.0), std::floor(HEIGHT / 2.0));
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

Card::~Card()
{
    // A card dropped with its table ends its animations without a notice.
    s_numberOfCardsMoving -= m_moving;
}

int Card::animationsRunning() const
{
    return (sliding() ? 1 : 0) + (m_flipTimer && m_flipTimer->running() ? 1 : 0);
}

bool Card::sliding() const
{
    return m_moveTimer && m_moveTimer->running();
}

void Card::countAnimation(bool starts)
{
    m_moving += starts ? 1 : -1;
    s_numberOfCardsMoving += starts ? 1 : -1;
}

QRectF Card::boundingRect() const
{
    return QRectF(0, 0, WIDTH, HEIGHT); // the whole card takes presses, art or not
}

void Card::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

Timer *Card::moveTimer()
{
    // Created on first use and owned by the card, so a card that has never slid has a null
    // m_moveTimer and other methods test for that.
    if (!m_moveTimer) {
        m_moveTimer = new Timer(MOVE_DELAY, 0, this);
        connect(m_moveTimer, &Timer::timer, this, &Card::onMoveTimer);
    }
    return m_moveTimer;
}

Timer *Card::flipTimer()
{
    if (!m_flipTimer) {
        m_flipTimer = new Timer(FLIP_DELAY, 0, this);
        connect(m_flipTimer, &Timer::timer, this, &Card::onFlipTimer);
    }
    return m_flipTimer;
}

int Card::moveSpeed() const
{
    // A stored or served speed outside the options' range would never land or divide by zero.
    return std::clamp(m_owner->cardMoveSpeed, FASTEST_MOVE_SPEED, SLOWEST_MOVE_SPEED);
}

void Card::turnover()
{
    m_showingBack = !m_showingBack;
    // This branch also serves a flip still running when animations are switched off: it ends half
    // a turn past its target. From a target of 180 that gives 360, stored as 0. No finishedMoving
    // is sent here.
    if (!m_owner->showAnimations) {
        if (flipping())
            endFlip(m_flipTarget + 180);
        else

            m_flipView->setRotationY(std::fmod(m_flipView->rotationY() + 180, 360));
        return;
    }
    if (flipping()) {
        m_flipTarget += 180; // turned again mid-flip: the same flip goes on half a turn further
        return;
    }
    // From 0 the target is 180. Seventeen ticks set 10 to 170, and the eighteenth, no longer below
    // the target, ends the flip.
    m_flipTarget = m_flipView->rotationY() + 180;
    m_flipping = true;
    countAnimation(true);
    flipTimer()->start();
}

void Card::onFlipTimer()
{
    const qreal rotation = m_flipView->rotationY() + FLIP_STEP_DEGREES;
    if (rotation < m_flipTarget) {
        m_flipView->setRotationY(rotation);
        return;
    }
    // No longer counted as moving, the card is placed where its pile lays it, not only aimed there.
    endFlip(m_flipTarget);
    relayOutPile(false);
    emit finishedMoving(this);
}

// Needs a running flip: the timer is used without a null test and the count drops without a check.
// The rotation is kept below 360, so a flip from 180 to 360 ends at 0.
void Card::endFlip(qreal rotation)
{
    m_flipTimer->stop();
    m_flipping = false;
    m_flipView->setRotationY(std::fmod(rotation, 360));
    countAnimation(false);
}

void Card::stopMoveTimer()
{
    if (m_moveTimer && m_moveTimer->running()) {
        m_moveTimer->stop();
        countAnimation(false);
    }
}

bool Card::moveCardToPosition(qreal x, qreal y, bool truncate, bool movedWithUndo, bool dispatch, bool playSound)
{
    // The target is stored even when the card already lies there, because finishAnimations puts
    // the card at finalX and finalY after a mere flip too.
    finalX = x;
    finalY = y;
    this->movedWithUndo = movedWithUndo;
    if (pos() == QPointF(x, y)) {
        if (sliding()) {
            // No finishedMoving follows when a slide is cut off at its target, so the owner is
            // told separately.
            stopMoveTimer();
            m_owner->cardStopsShort(this);
        }
        return false;
    }
    setVisible(true); // a covered card of a stacked pile may have been hidden
    if (!m_owner->showAnimations) {
        stopMoveTimer();
        setPos(x, y);
        if (!dispatch) {
            if (playSound)
                playMoveSound();
            return true;
        }
        if (truncate)
            relayOutPile(false);
        emit finishedMoving(this);
        if (playSound)
            playMoveSound();
        return false;
    }

    const qreal dx = finalX - pos().x();
    const qreal dy = finalY - pos().y();
    // The longer distance sets the pace and the shorter one is spread over the same number of
    // steps. With dx 100, dy 30 and speed 10 the x step is 10, the steps are 10 and the y step is
    // 3.
    const bool majorIsX = std::abs(dx) > std::abs(dy);
    const qreal major = majorIsX ? dx : dy;
    const qreal minor = majorIsX ? dy : dx;
    const qreal majorStep = std::floor(major / moveSpeed());
    // A major distance of 3 at speed 10 floors to a step of 0. The infinite step count then avoids
    // a division by zero, and both axes jump to the target in the first step.
    const qreal steps = majorStep == 0 ? std::numeric_limits<qreal>::infinity() : std::floor(major / majorStep);
    const qreal minorStep = std::isinf(steps) ? 0 : std::floor(minor / steps);
    m_stepX = majorIsX ? majorStep : minorStep;
    m_stepY = majorIsX ? minorStep : majorStep;

    bool arrived = false;
    // A slide already running just takes the new target and steps; it is neither counted nor
    // announced again. For a new one the owner hears of the start before the first step, since
    // that step may already land the card.
    if (!moveTimer()->running()) {
        countAnimation(true);
        m_moveTimer->start();
        m_owner->cardSetsOff(this);
        arrived = moveStep(dispatch);
    }
    if (playSound)
        playMoveSound();
    return arrived && !dispatch;
}

void Card::finishAnimations()
{
    if (!moving())
        return;
    if (flipping())
        endFlip(m_flipTarget);
    stopMoveTimer();
    setPos(finalX, finalY);
    relayOutPile(true);
    emit finishedMoving(this);
}

void Card::onMoveTimer()
{
    // Steps driven by the timer send finishedMoving even if the move was asked for without
    // dispatch, which covers only the step made inside moveCardToPosition.
    moveStep(true);
}

bool Card::moveStep(bool dispatch)
{
    qreal x = pos().x() + m_stepX;
    qreal y = pos().y() + m_stepY;
    // An axis with step 0 counts as passed on either side of its target, so it snaps there at
    // once. That is how a minor distance too small for a whole step is made up.
    const bool xPassed = (x >= finalX && m_stepX >= 0) || (x < finalX && m_stepX <= 0);
    const bool yPassed = (y >= finalY && m_stepY >= 0) || (y < finalY && m_stepY <= 0);
    if (xPassed) {
        m_stepX = 0;
        x = finalX;
    }
    if (yPassed) {
        m_stepY = 0;
        y = finalY;
    }
    setPos(x, y);
    const int speed = moveSpeed();
    const bool arrived = (std::abs(x - finalX) < speed && std::abs(y - finalY) < speed) || (xPassed && yPassed);
    if (!arrived)
        return false;
    // The timer stops and the count drops before the signal, so its receivers see this slide as
    // over.
    stopMoveTimer();
    setPos(finalX, finalY);
    if (!flipping())
        relayOutPile(true); // a card that still flips leaves this to the end of its flip
    if (dispatch)
        emit finishedMoving(this);
    return true;
}

void Card::relayOutPile(bool hideCovered)
{
    if (!placeholders)
        return;
    placeholders->truncatePlaceholder(currentPlaceholderNumber);
    if (hideCovered)
        placeholders->makeCardsInvisible(currentPlaceholderNumber);
}

void Card::playMoveSound() const
{
    if (!m_owner->playSounds)
        return;
    SoundPlayer::instance().play(m_owner->playMoveToFinalSlotsSound(this) ? QStringLiteral("CardMoveToFinalSlotsSound")
                                                                          : QStringLiteral("CardMoveSound"));
}

void Card::showHighlight()
{
    m_glow->showHighlight();
}

void Card::showSelectedHighlight()
{
    m_glow->showSelectedHighlight();
}

void Card::hideHighlight()
{
    m_glow->hideHighlight();
}

PointerEvent Card::pointerEvent(const QPointF &scenePos, Qt::KeyboardModifiers modifiers)
{
    return PointerEvent{this, scenePos, modifiers.testFlag(Qt::ShiftModifier)};
}

// Qt sends press, release, double click, release where the table expects
// press, release, press, release, double click: the double click stands in for
// the second press and the double-click step follows the second release.
void Card::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    PointerEvent notice = pointerEvent(event->scenePos(), event->modifiers());
    if (event->button() == Qt::RightButton) {
        emit doubleClicked(notice); // a right click sends the card home like a double click
        return;
    }
    emit pressed(notice);
}

void Card::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_doubleClickPending = true;
    emit pressed(pointerEvent(event->scenePos(), event->modifiers()));
}

void Card::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit pointerMoved(pointerEvent(event->scenePos(), event->modifiers()));
}

void Card::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    PointerEvent notice = pointerEvent(event->scenePos(), event->modifiers());
    emit released(notice);
    if (std::exchange(m_doubleClickPending, false))
        emit doubleClicked(notice);
}

void Card::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    emit pointerOver(pointerEvent(event->scenePos(), event->modifiers()));
}

void Card::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    emit pointerOut(pointerEvent(event->scenePos(), event->modifiers()));
}
