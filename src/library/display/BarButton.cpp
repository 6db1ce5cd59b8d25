/*
 * Draws a bar button from its current frame. When the frame changes, showFrameContent fades the
 * child icon and label or switches the icon's frame, and paint lays the highlight or the filled
 * backing beneath them. Both setters end in the same showFrameContent, so content added late still
 * matches the frame.
 */
#include "library/display/BarButton.h"

#include "library/display/DialogLook.h"
#include "library/display/Label.h"
#include "library/display/SvgClip.h"

#include <QPainter>

#include <cmath>

namespace {
const QColor HOVER(255, 255, 255, 36);
}

BarButton::BarButton(Kind kind, QGraphicsItem *parent) : ButtonClip(parent), m_kind(kind)
{
    setFrames(kind == Kind::Plain ? 2 : kind == Kind::Disableable ? 3 : 4);
    setActualSize(ICON_BUTTON_WIDTH, HEIGHT);
}

void BarButton::setIcon(const QString &iconName)
{
    delete m_icon;
    m_icon = new SvgClip(QStringLiteral("icons/") + iconName, this);
    // The icon lies over the button, so it takes no press itself and leaves it to the button.
    m_icon->setAcceptedMouseButtons(Qt::NoButton);
    m_icon->setPos((width() - ICON_SIZE) / 2, (HEIGHT - ICON_SIZE) / 2);
    // A new icon has had no frame change to react to, so a disabled or switched-on button applies
    // its look here.
    showFrameContent();
}

void BarButton::setLabel(const QString &label)
{
    if (!m_label)
        m_label = new Label(QString(), DialogLook::BODY_SIZE, true, Qt::white, this);
    m_label->setText(label.toUpper());
    // The width is rounded up before padding: a label 50.3 wide gives 51 + 24 = 75.
    setActualSize(std::ceil(m_label->width()) + 2 * LABEL_PADDING, HEIGHT);
    m_label->setPos(LABEL_PADDING, std::floor((HEIGHT - m_label->height()) / 2));
    showFrameContent();
}

void BarButton::onFrameChanged()
{
    showFrameContent();
}

void BarButton::showFrameContent()
{
    const bool disabled = m_kind == Kind::Disableable && currentFrame() == 3;
    const qreal opacity = disabled ? 0.4 : 1;
    if (m_icon) {
        m_icon->setOpacity(opacity);
        m_icon->gotoAndStop(m_kind == Kind::Toggle && currentFrame() >= 3 ? 2 : 1);
    }
    if (m_label)
        m_label->setOpacity(opacity);
}

void BarButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int frame = currentFrame();
    const bool hover = frame == 2 || (m_kind == Kind::Toggle && frame == 4);
    const bool on = m_kind == Kind::Toggle && frame >= 3;
    // Frame 1 of each kind and the disabled frame 3 have no backing; only the children show.
    if (!hover && !on)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(on ? (hover ? DialogLook::BUTTON_HOVER : DialogLook::BUTTON) : HOVER);
    const QRectF backing = QRectF(0, 0, width(), height()).adjusted(2, 3, -2, -3);
    painter->drawRoundedRect(backing, DialogLook::BUTTON_RADIUS, DialogLook::BUTTON_RADIUS);
}
