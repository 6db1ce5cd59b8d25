#pragma once

#include "library/effects/Transition.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

class AdvancedClip;
class TransitionManager;

// One transition bound to one target; sends effectFinished() when it has run in or out.
class Effect : public QObject
{
    Q_OBJECT

public:
    static inline const QString EFFECT_FINISHED = QStringLiteral("effectFinished");

    // No easing means the strong quintic ease-out.
    explicit Effect(TransitionKind kind, double duration = 1, int direction = Transition::IN,
                    const std::optional<QEasingCurve> &easing = std::nullopt,
                    const QVariantMap &extraParams = {},
                    QObject *parent = nullptr);
    ~Effect() override;

    AdvancedClip *target() const { return m_target; }
    void setTarget(AdvancedClip *target);

    const QVariantMap &parameters() const { return m_extraParams; }

    // Needs a target.
    void play();

signals:
    void effectFinished();

private:
    QVariantMap m_extraParams;
    QPointer<AdvancedClip> m_target;
    TransitionManager *m_transitionManager = nullptr;
};
