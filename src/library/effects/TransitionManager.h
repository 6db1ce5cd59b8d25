#pragma once

#include "library/effects/Transition.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QGraphicsObject;

// Runs transitions on one content and reports when a run in or out is done.
// A new run on a content whose earlier run (by any manager) still goes on
// takes over from where that run stands; at the end of every run the content
// is back at its home appearance (position, scale and alpha before the first run).
class TransitionManager : public QObject
{
    Q_OBJECT

public:
    explicit TransitionManager(QGraphicsObject *content, QObject *parent = nullptr);
    ~TransitionManager() override;

    QGraphicsObject *content() const { return m_content; }

    // The parameters carry "type" (a TransitionKind), "duration", "direction" and "easing".
    Transition *startTransition(const QVariantMap &parameters);

signals:
    void allTransitionsInDone();
    void allTransitionsOutDone();

private:
    void onFinished(Transition *transition);

    QPointer<QGraphicsObject> m_content;
};
