#pragma once

#include "library/display/AdvancedClip.h"
#include "library/display/ViewRectClip.h"
#include "support/SceneInput.h"

#include <algorithm>
#include <cmath>

// Drags and wheel turns on a scrolling content, given as a player gives them,
// each measured by how far the content moved.
class ScrollProbe
{
public:
    ScrollProbe(SceneInput &input, AdvancedClip *content) : m_input(input), m_content(content) {}

    qreal viewHeight() const { return ViewRectClip::viewHeightOf(m_content); }
    // The content's y with its bottom shown.
    qreal bottomY() const { return std::min<qreal>(0, viewHeight() - m_content->height()); }

    // A drag of `distance` from a place of the content (in its own units), scrolled
    // first to stand in the middle of the view, toward whichever end has room. The
    // pointer comes back before the release, so that nothing flings on.
    qreal dragFrom(QPointF place, qreal distance)
    {
        m_content->setY(std::clamp(std::round(viewHeight() / 2 - place.y()), bottomY(), qreal(0)));
        const qreal dy = m_content->y() - distance >= bottomY() ? -distance : distance;
        const QPointF from = m_content->mapToScene(place);
        const qreal before = m_content->y();
        m_input.press(from);
        m_input.moveTo(from + QPointF(0, dy));
        const qreal moved = std::abs(m_content->y() - before);
        m_input.moveTo(from);
        m_input.release(from);
        return moved;
    }

    // One notch toward the player over the middle of the view, from the content's top.
    qreal notch()
    {
        m_content->setY(0);
        const QPointF at = m_content->parentItem()->mapToScene(QPointF(100, viewHeight() / 2));
        m_input.wheel(at, -120);
        return -m_content->y();
    }

private:
    SceneInput &m_input;
    AdvancedClip *m_content;
};
