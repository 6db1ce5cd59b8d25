/*
 * Keeps a single drop-shadow effect on the target and recolours it as the kind of glow and its
 * alpha change. Showing a glow stops a fade in progress and starts again at full alpha. Hiding
 * takes the first fade step at once and leaves the others to the timer, until the alpha is used up
 * and the effect is taken off.
 */
#include "cardLibrary/HighlightGlow.h"

#include "library/utils/Timer.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsObject>

namespace {
constexpr qreal GLOW_RADIUS = 14;
}

HighlightGlow::HighlightGlow(QGraphicsObject *target) : QObject(target), m_target(target)
{
}

void HighlightGlow::showHighlight()
{
    show(Kind::Hover);
}

void HighlightGlow::showSelectedHighlight()
{
    show(Kind::Selected);
}

void HighlightGlow::show(Kind kind)
{
    if (m_fadeTimer)
        m_fadeTimer->stop();
    m_current = kind;
    m_alpha = 1;
    apply();
}

void HighlightGlow::hideHighlight()
{
    if (m_current == Kind::None)
        return;
    if (!m_fadeTimer) {
        m_fadeTimer = new Timer(FADE_DELAY, 0, this);
        connect(m_fadeTimer, &Timer::timer, this, &HighlightGlow::fadeStep);
    }
    m_fadeTimer->start();
    fadeStep();
}

void HighlightGlow::fadeStep()
{
    m_alpha -= 0.1;
    if (m_alpha <= 0) {
        m_fadeTimer->stop();
        remove();
        return;
    }
    apply();
}

void HighlightGlow::apply()
{
    if (!m_effect) {
        m_effect = new QGraphicsDropShadowEffect;
        m_effect->setOffset(0, 0);
        m_effect->setBlurRadius(GLOW_RADIUS);
        m_target->setGraphicsEffect(m_effect); // the item owns it from here on
    }
    QColor colour(m_current == Kind::Selected ? SELECTED_COLOUR : HIGHLIGHT_COLOUR);
    colour.setAlphaF(static_cast<float>(m_alpha));
    m_effect->setColor(colour);
}

void HighlightGlow::remove()
{
    // Setting a null effect deletes the old one, which clears the guarded pointer, so the next
    // glow builds a new effect.
    if (m_effect)
        m_target->setGraphicsEffect(nullptr);
}

QColor HighlightGlow::shownColour() const
{
    return m_effect ? m_effect->color() : QColor();
}

bool HighlightGlow::fading() const
{
    return m_fadeTimer && m_fadeTimer->running();
}
