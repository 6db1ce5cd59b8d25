#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Makes and checks password hashes on a worker thread, so the window never
// waits for one, and hands each result back on this object's thread, in a
// later turn of its event loop. Results of jobs still running when the
// object goes, or when cancel() is called, are never handed back.
class PasswordHasher : public QObject
{
    Q_OBJECT

public:
    explicit PasswordHasher(QObject *parent = nullptr) : QObject(parent) {}

    // The stored form of the password, made with a new salt.
    void make(const QString &password, std::function<void(const QString &hash)> done);
    // Whether the typed password is the stored one.
    void check(const QString &password, const QString &stored, std::function<void(bool matches)> done);
    // The results still to come are dropped.
    void cancel() { ++m_generation; }
    // Jobs still running, dropped or not.
    bool isRunning() const { return m_running > 0; }

private:
    template<typename T>
    void run(std::function<T()> work, std::function<void(const T &)> done);

    int m_running = 0;
    quint64 m_generation = 0;
};
