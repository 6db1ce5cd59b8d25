/*
 * Starts transitions and hands a content over from one run to the next. A table shared by all
 * managers holds the current run of each content and the look to restore. A finished run restores
 * that look, leaves the table and then is reported.
 */
#include "library/effects/TransitionManager.h"

#include <QGraphicsObject>
#include <QHash>

namespace {
struct Home
{
    QPointF position;
    qreal scale = 1;
    qreal opacity = 1;
};

// The pointer clears itself if the transition is deleted, for instance along with its manager.
struct Running
{
    QPointer<Transition> transition;
    Home home;
};

// One running transition per content, whichever manager started it.
QHash<QGraphicsObject *, Running> &runningByContent()
{
    static QHash<QGraphicsObject *, Running> running;
    return running;
}
} // namespace

TransitionManager::TransitionManager(QGraphicsObject *content, QObject *parent)
    : QObject(parent), m_content(content)
{
}

// Drops the entry only if its run belongs to this manager or is gone; another manager's run on the
// same content keeps its own.
TransitionManager::~TransitionManager()
{
    auto &running = runningByContent();
    auto found = running.find(m_content.data());
    if (found != running.end() && (!found->transition || found->transition->parent() == this))
        running.erase(found);
}

Transition *TransitionManager::startTransition(const QVariantMap &parameters)
{
    if (!m_content)
        return nullptr;
    TransitionKind kind = parameters.value(QStringLiteral("type")).value<TransitionKind>();
    if (!kind)
        return nullptr;
    Transition *transition = kind(m_content, parameters, this);
    transition->setParent(this);

    auto &running = runningByContent();
    double from = transition->direction() == Transition::IN ? 0 : 1;
    auto found = running.find(m_content.data());
    // Read before start(), which already changes the content.
    Home home{m_content->pos(), m_content->scale(), m_content->opacity()};
    if (found != running.end() && found->transition && found->transition->isRunning()) {
        from = found->transition->progress();
        // The content now stands in mid-run, perhaps at scale 0.4; the first run's home, say scale
        // 1, is passed on so that 0.4 does not become permanent.
        home = found->home;
        found->transition->stop();
        found->transition->deleteLater();
    }
    running.insert(m_content.data(), Running{transition, home});

    connect(transition, &Transition::finished, this, [this, transition] { onFinished(transition); });
    transition->start(from);
    return transition;
}

void TransitionManager::onFinished(Transition *transition)
{
    auto &running = runningByContent();
    auto found = running.find(m_content.data());
    // A run that has been replaced neither restores the content nor reports.
    if (found == running.end() || found->transition != transition)
        return;
    Home home = found->home;
    // Erased before the signals go out, so a listener can start a new run, which then reads the
    // restored look as its home.
    running.erase(found);
    if (m_content) {
        m_content->setPos(home.position);
        m_content->setScale(home.scale);
        m_content->setOpacity(home.opacity);
    }
    transition->deleteLater();
    if (transition->direction() == Transition::IN)
        emit allTransitionsInDone();
    else
        emit allTransitionsOutDone();
}
