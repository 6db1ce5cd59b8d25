/*
 * Runs each hash job on the global thread pool and brings its result back through a promise and a
 * watcher. Both jobs go through run(), which tags them with the current generation; the counters
 * are changed only on this object's side, not by the pool.
 */
#include "store/PasswordHasher.h"

#include "store/PasswordHash.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

template<typename T>
void PasswordHasher::run(std::function<T()> work, std::function<void(const T &)> done)
{
    auto promise = std::make_shared<QPromise<T>>();
    // The watcher is this object's child: when it goes, no result comes back.
    auto *watcher = new QFutureWatcher<T>(this);
    const quint64 generation = m_generation;
    ++m_running;
    // Connected before setFuture(), so that a job that ends at once is still noticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, done = std::move(done)] {
        --m_running;
        watcher->deleteLater();
        // A cancel() since the start has raised m_generation, and result() needs a result to be
        // there.
        if (generation == m_generation && watcher->future().resultCount() > 0)
            done(watcher->result());
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
}

void PasswordHasher::make(const QString &password, std::function<void(const QString &hash)> done)
{
    run<QString>([password] { return PasswordHash::make(password); }, std::move(done));
}

void PasswordHasher::check(const QString &password, const QString &stored, std::function<void(bool matches)> done)
{
    run<bool>([password, stored] { return PasswordHash::matches(password, stored); }, std::move(done));
}
