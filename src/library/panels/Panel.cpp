#include "library/panels/Panel.h"

#include "library/display/ButtonClip.h"
#include "library/effects/LayerPicture.h"
#include "library/panels/DialogFocus.h"
#include "library/utils/Timer.h"

#include <cmath>

Panel::Panel(std::shared_ptr<SharedObject> sharedObject, bool shown, QGraphicsItem *parent)
    : SimplePanel(std::move(sharedObject), parent),
      m_showing(shown),
      m_alphaSteps(shown ? FADE_STEPS : 0),
      m_timer(new Timer(FADE_INTERVAL, 0, this))
{
    setVisible(shown);
    setAlphaSteps(m_alphaSteps);
    // Keys typed while a dialog is up come to it and go no further.
    setFlag(ItemIsFocusable);
    connect(m_timer, &Timer::timer, this, &Panel::onFadeTick);
}

Panel::~Panel()
{
    DialogFocus::forget(this);
}

void Panel::setShown(bool shown)
{
    // Also when it is asked to show while it shows: a layer may have covered it since.
    showButtonsAtRest();
    const bool wasShowing = m_showing;
    if (!showAnimations()) {
        // Stopping the fade keeps one that was under way from finishing later with a stray event.
        setFading(false);
        m_showing = shown;
        setAlphaSteps(FADE_STEPS);
        setVisible(shown);
    } else if (shown != m_showing) {
        setVisible(true);
        m_showing = shown;
        setFading(true);
    }
    if (m_holdsFocus && m_showing != wasShowing) {
        if (m_showing)
            DialogFocus::opened(this);
        else
            DialogFocus::closed(this);
    }
}

void Panel::setFading(bool fading)
{
    if (fading)
        m_timer->start();
    else
        m_timer->stop();
    // A dialog is one sheet while it fades: drawn from a picture of what it holds.
    LayerPicture::setDrawnFromPictures(this, fading);
}

void Panel::showButtonsAtRest()
{
    QList<QGraphicsItem *> items = childItems();
    while (!items.isEmpty()) {
        QGraphicsItem *item = items.takeLast();
        items += item->childItems();
        if (auto *button = qobject_cast<ButtonClip *>(item->toGraphicsObject()))
            button->showPointerGone();
    }
}

void Panel::onFadeTick()
{
    if (!showAnimations()) {
        // Animations went off during the fade: finish it at once, as an immediate change would.
        setFading(false);
        setAlphaSteps(FADE_STEPS);
        setVisible(m_showing);
        return;
    }
    if (m_showing) {
        setAlphaSteps(m_alphaSteps + 1);
        if (m_alphaSteps >= FADE_STEPS)
            setFading(false);
        return;
    }
    setAlphaSteps(m_alphaSteps - 1);
    if (m_alphaSteps <= 0) {
        setVisible(false);
        setFading(false);
        emit fadeTimerComplete();
    }
}

void Panel::setAlphaSteps(int steps)
{
    m_alphaSteps = std::clamp(steps, 0, FADE_STEPS);
    setAlpha(static_cast<qreal>(m_alphaSteps) / FADE_STEPS);
}

void Panel::setPanel(AdvancedClip *clip)
{
    m_panel = addNamedChild(QStringLiteral("panel"), clip);
}

AdvancedClip *Panel::panelMiddle() const
{
    return m_panel ? m_panel->childAs<AdvancedClip>(QStringLiteral("panel")) : nullptr;
}

QSizeF Panel::boxSize(const AdvancedClip *box)
{
    if (const auto *background = box->childAs<AdvancedClip>(QStringLiteral("background")))
        return QSizeF(background->width(), background->height());
    return QSizeF(box->width(), box->height());
}

AdvancedClip *Panel::backdrop() const
{
    return m_panel ? m_panel->childAs<AdvancedClip>(QStringLiteral("background")) : nullptr;
}

void Panel::setSize(qreal width, qreal height)
{
    AdvancedClip *backdrop = this->backdrop();
    AdvancedClip *box = panelMiddle();
    if (!backdrop || !box)
        return;
    backdrop->setActualSize(width, height);
    const QSizeF size = boxSize(box);
    box->setPos(std::floor(backdrop->width() / 2 - size.width() / 2),
                std::floor(backdrop->height() / 2 - size.height() / 2));
}

void Panel::centreBoxVertically()
{
    AdvancedClip *backdrop = this->backdrop();
    AdvancedClip *box = panelMiddle();
    if (!backdrop || !box)
        return;
    box->setY(std::floor(backdrop->height() / 2 - boxSize(box).height() / 2));
}

void Panel::setBackground(const QString &frameLabel)
{
    if (AdvancedClip *box = panelMiddle()) {
        if (auto *background = box->childAs<AdvancedClip>(QStringLiteral("background")))
            background->gotoAndStop(frameLabel);
    }
}
