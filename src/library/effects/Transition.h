#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

class QGraphicsObject;
class QVariantAnimation;
class Transition;
class TransitionManager;

// Makes a transition of one kind: (content, parameters, manager) → transition.
using TransitionKind = std::function<Transition *(QGraphicsObject *, const QVariantMap &, TransitionManager *)>;
Q_DECLARE_METATYPE(TransitionKind)

// One run of a transition on its content: progress t goes from 0 to 1 when
// running in, from 1 to 0 when running out, shaped by the easing curve.
class Transition : public QObject
{
    Q_OBJECT

public:
    static constexpr int IN = 0;
    static constexpr int OUT = 1;

    Transition(QGraphicsObject *content, const QVariantMap &parameters, TransitionManager *manager);

    template<typename T>
    static TransitionKind kind()
    {
        return [](QGraphicsObject *content, const QVariantMap &parameters, TransitionManager *manager) {
            return static_cast<Transition *>(new T(content, parameters, manager));
        };
    }

    // Starts from progress `from` (0 for a fresh run in, 1 for a fresh run out).
    void start(double from);
    // Stops where it stands, without finishing.
    void stop();

    int direction() const { return m_direction; }
    double progress() const { return m_progress; }
    bool isRunning() const;
    QGraphicsObject *content() const { return m_content; }

    // Moves the content to progress t; subclasses extend it, base first.
    virtual void setProgress(double t);

signals:
    void finished();

private:
    double progressAt(double u) const;
    double timeForProgress(double t) const;

    QPointer<QGraphicsObject> m_content;
    int m_direction;
    double m_durationSeconds;
    QEasingCurve m_easing;
    double m_progress = 0;
    QVariantAnimation *m_animation;
};
