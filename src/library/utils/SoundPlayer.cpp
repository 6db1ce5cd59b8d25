#include "library/utils/SoundPlayer.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer &SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

SoundPlayer::~SoundPlayer()
{
    // The effects belong to the audio backend's thread machinery; leave them to process exit.
    m_effects.clear();
}

QString SoundPlayer::resourcePath(const QString &name)
{
    return QStringLiteral(":/assets/sounds/%1.wav").arg(name);
}

void SoundPlayer::play(const QString &name)
{
    if (m_recording) {
        m_played << name;
        return;
    }
    QSoundEffect *effect = m_effects.value(name);
    if (!effect) {
        if (!QFile::exists(resourcePath(name)))
            return; // an unknown sound is silence, never a failure
        effect = new QSoundEffect;
        effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath(name)));
        effect->setVolume(0.8f);
        m_effects.insert(name, effect);
    }
    effect->play();
}

void SoundPlayer::setRecording(bool recording)
{
    m_recording = recording;
    m_played.clear();
}
