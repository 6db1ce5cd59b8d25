#pragma once

#include <QString>

// The stored form of a player's password: a salted PBKDF2-SHA256 hash, never
// the clear text. The text names its method, rounds and salt, so a hash made
// with fewer rounds by an earlier version stays checkable; the next login
// replaces it. A hash takes a noticeable fraction of a second on purpose:
// PasswordHasher makes and checks them off the interface thread.
class PasswordHash
{
public:
    static constexpr int ROUNDS = 600000;
    static inline const QString METHOD = QStringLiteral("pbkdf2-sha256");

    PasswordHash() = delete;

    // "pbkdf2-sha256$rounds$salt$hash", salt and hash in base 64; a new salt each time.
    static QString make(const QString &password);
    // Whether the typed password is the one stored. A record of an earlier
    // version may hold the clear text; that form is compared as it stands.
    static bool matches(const QString &password, const QString &stored);
    static bool isHash(const QString &stored);
    // The rounds of a stored hash; 0 for any other form.
    static int roundsOf(const QString &stored);

    // The rounds new hashes get: ROUNDS, unless a test suite wants its hashes quick.
    static int rounds();
    static void setRoundsForTests(int rounds);

private:
    static QByteArray derive(const QString &password, const QByteArray &salt, int rounds);
};
