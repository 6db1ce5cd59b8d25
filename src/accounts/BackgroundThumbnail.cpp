/*
 * Shows a small picture of one background theme as a button, which lightens under the mouse and
 * can be given a glow.
 */
#include "accounts/BackgroundThumbnail.h"

#include "library/display/BackgroundDisplay.h"

#include <QBrush>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QPen>

BackgroundThumbnail::BackgroundThumbnail(const QString &theme, QGraphicsItem *parent) : ButtonClip(parent)
{
    m_background = addNamedChild(QStringLiteral("background"), AdvancedClip::create<BackgroundDisplay>());
    m_background->setActualSize(WIDTH, HEIGHT);
    // The picture and the overlay refuse mouse buttons so that clicks reach the thumbnail itself.
    m_background->setAcceptedMouseButtons(Qt::NoButton);
    m_background->gotoAndStop(theme);
    // The button takes over the picture's frames and labels first, so that the theme name is a
    // known label for its own gotoAndStop.
    setFrames(m_background->totalFrames(), m_background->frameLabels());
    gotoAndStop(theme);
    // The glow falls outside the thumbnail's own size.
    setActualSize(WIDTH, HEIGHT);

    m_overlay = new QGraphicsRectItem(0, 0, WIDTH, HEIGHT, this);
    // White at 26 of 255, about a tenth opaque.
    m_overlay->setBrush(QColor(255, 255, 255, 26));
    m_overlay->setPen(Qt::NoPen);
    m_overlay->setAcceptedMouseButtons(Qt::NoButton);
    m_overlay->setVisible(false);
    connect(this, &ButtonClip::mouseOver, this, [this] { m_overlay->setVisible(true); });
    connect(this, &ButtonClip::mouseOut, this, [this] { m_overlay->setVisible(false); });
}

void BackgroundThumbnail::setGlowing(bool glowing)
{
    if (glowing == isGlowing())
        return;
    if (!glowing) {
        // Setting no effect also deletes the old one, as the item owns it.
        m_background->setGraphicsEffect(nullptr);
        return;
    }
    auto *glow = new QGraphicsDropShadowEffect;
    glow->setColor(Qt::black);
    // Without an offset the shadow spreads evenly on all sides and looks like a glow.
    glow->setOffset(0, 0);
    glow->setBlurRadius(20);
    m_background->setGraphicsEffect(glow);
}

bool BackgroundThumbnail::isGlowing() const
{
    // The effect itself is the state, so no separate flag can disagree with it.
    return m_background->graphicsEffect() != nullptr;
}

bool BackgroundThumbnail::overlayShows() const
{
    // Also false while the thumbnail is hidden, since a child item is not visible then.
    return m_overlay->isVisible();
}
