/*
 * Packs a transition's settings into one map and plays them on a target through a manager made for
 * that target. Whether the transition ran in or out, its end is passed on as effectFinished.
 */
#include "library/effects/Effect.h"

#include "library/display/AdvancedClip.h"
#include "library/effects/TransitionManager.h"

Effect::Effect(TransitionKind kind, double duration, int direction,
               const std::optional<QEasingCurve> &easing,
               const QVariantMap &extraParams, QObject *parent)
    : QObject(parent), m_extraParams(extraParams)
{
    // Inserted after the copy, so these four win over entries of the same name in extraParams.
    m_extraParams.insert(QStringLiteral("type"), QVariant::fromValue(kind));
    m_extraParams.insert(QStringLiteral("duration"), duration);
    m_extraParams.insert(QStringLiteral("direction"), direction);
    m_extraParams.insert(QStringLiteral("easing"),
                         QVariant::fromValue(easing.value_or(QEasingCurve(QEasingCurve::OutQuint))));
}

Effect::~Effect() = default;

void Effect::setTarget(AdvancedClip *target)
{
    if (target == m_target)
        return;
    // Deleting the manager drops its connections too, so it can no longer report an end here.
    delete m_transitionManager;
    m_transitionManager = nullptr;
    m_target = target;
    if (!target)
        return;
    m_transitionManager = new TransitionManager(target, this);
    connect(m_transitionManager, &TransitionManager::allTransitionsInDone, this, &Effect::effectFinished);
    connect(m_transitionManager, &TransitionManager::allTransitionsOutDone, this, &Effect::effectFinished);
}

void Effect::play()
{
    // Without a manager nothing plays, and no effectFinished follows from this call.
    if (m_transitionManager)
        m_transitionManager->startTransition(m_extraParams);
}
