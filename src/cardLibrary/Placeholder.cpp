/*
 * Wraps one slot asset and turns mouse input on it into signals. The constructor builds the
 * display and its glow; the accessors then look up the display's named children, and the mouse and
 * hover handlers emit PointerEvents that carry this slot as their target.
 */
#include "cardLibrary/Placeholder.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/HighlightGlow.h"
#include "cardLibrary/PlaceholderDisplay.h"
#include "library/display/AssetRegister.h"
#include "library/display/TextField.h"

#include <QGraphicsSceneMouseEvent>

Placeholder::Placeholder(const QString &assetKind, QGraphicsItem *parent)
    : AdvancedClip(parent), m_assetKind(assetKind)
{
    // The accessors use m_display without a null test, so it must be set here even for an unknown
    // kind.
    m_display = AssetRegister::instance().create(assetKind);
    if (!m_display)
        m_display = new AdvancedClip; // an unknown kind shows an empty slot
    // As a child item the display is deleted together with this slot.
    m_display->setParentItem(this);
    // Every card that joins or leaves a pile rewrites its texts: found once.
    m_numberText = qobject_cast<TextField *>(m_display->child(QStringLiteral("numberText")));
    m_infoText = qobject_cast<TextField *>(m_display->child(QStringLiteral("infoText")));
    // The glow sits on the outline; a slot without one glows as a whole.
    QGraphicsObject *outline = border();
    m_glow = new HighlightGlow(outline ? outline : this);
    setAcceptHoverEvents(true);
    // Presses of other buttons are not taken here and go on to whatever lies beneath.
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF Placeholder::contentRect() const
{
    return QRectF(0, 0, Card::WIDTH, Card::HEIGHT);
}

QGraphicsObject *Placeholder::border() const
{
    return m_display->child(QStringLiteral("border"));
}

TextField *Placeholder::numberText() const
{
    return m_numberText;
}

AdvancedClip *Placeholder::numbers() const
{
    return m_display->childAs<AdvancedClip>(QStringLiteral("numbers"));
}

TextField *Placeholder::infoText() const
{
    return m_infoText;
}

TextField *Placeholder::largeInfoText() const
{
    return qobject_cast<TextField *>(m_display->child(QStringLiteral("largeInfoText")));
}

// A PlaceholderDisplay makes its suit marks on demand, so it has to be asked through its own
// method; a plain child lookup would miss a mark not made yet.
QGraphicsObject *Placeholder::suitMark(const QString &suit) const
{
    if (auto *display = qobject_cast<PlaceholderDisplay *>(m_display))
        return display->suitMark(suit);
    return m_display->child(suit);
}

QGraphicsObject *Placeholder::redealMark() const
{
    return m_display->child(QStringLiteral("redealMark"));
}

void Placeholder::hideNumberText()
{
    TextField *count = numberText();
    if (!count)
        return;
    count->setVisible(false);
    // In a PlaceholderDisplay the info text starts 14 units below the count, so this lifts it by
    // 14. An asset without a count text keeps its info text where it is.
    if (TextField *info = infoText())
        info->setY(count->y());
}

void Placeholder::showHighlight()
{
    m_glow->showHighlight();
}

void Placeholder::showSelectedHighlight()
{
    m_glow->showSelectedHighlight();
}

void Placeholder::hideHighlight()
{
    m_glow->hideHighlight();
}

void Placeholder::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept(); // so that the release comes here
}

void Placeholder::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The slot that took the press also gets the release, wherever the pointer is by then. Letting
    // go outside the slot is therefore no click.
    if (boundingRect().contains(event->pos()))
        emit clicked(PointerEvent{this, event->scenePos(), event->modifiers().testFlag(Qt::ShiftModifier)});
}

void Placeholder::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    emit pointerOver(PointerEvent{this, event->scenePos(), false});
}

void Placeholder::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    emit pointerOut(PointerEvent{this, event->scenePos(), false});
}
