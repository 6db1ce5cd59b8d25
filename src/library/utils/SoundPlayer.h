#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QSoundEffect;

// Plays the built-in sounds by name (assets/sounds/<name>.wav). In recording
// mode, used by the tests, it plays nothing and keeps the names it was asked for.
class SoundPlayer
{
public:
    static SoundPlayer &instance();

    void play(const QString &name);

    void setRecording(bool recording);
    bool isRecording() const { return m_recording; }
    const QStringList &played() const { return m_played; }
    void clearPlayed() { m_played.clear(); }

    static QString resourcePath(const QString &name);

private:
    SoundPlayer() = default;
    ~SoundPlayer();

    bool m_recording = false;
    QStringList m_played;
    QHash<QString, QSoundEffect *> m_effects;
};
