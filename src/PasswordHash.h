#pragma once

#include <QString>

// The stored form of a player's password: a salted PBKDF2-SHA256 hash, never
// the clear text. The text names its method, rounds and salt, so a stored
// hash stays checkable when the rounds change.
class PasswordHash
{
public:
    static constexpr int ROUNDS = 100000;
    static inline const QString METHOD = QStringLiteral("pbkdf2-sha256");

    PasswordHash() = delete;

    // "pbkdf2-sha256$rounds$salt$hash", salt and hash in base 64; a new salt each time.
    static QString make(const QString &password);
    // Whether the typed password is the one stored. A record of an earlier
    // version may hold the clear text; that form is compared as it stands.
    static bool matches(const QString &password, const QString &stored);
    static bool isHash(const QString &stored);

private:
    static QByteArray derive(const QString &password, const QByteArray &salt, int rounds);
};
