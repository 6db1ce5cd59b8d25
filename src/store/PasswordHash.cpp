/*
 * Turns a password into one line of text by deriving a PBKDF2 key under a fresh random salt, and
 * later checks a typed password by deriving again with the salt and rounds read back from that
 * text. Text without the method prefix is compared directly. The rounds for new hashes sit in a
 * shared atomic, while a check goes by the rounds in the stored text.
 */
#include "store/PasswordHash.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>

namespace {
constexpr int SALT_BYTES = 16;
constexpr int HASH_BYTES = 32;
const QChar SEPARATOR = QLatin1Char('$');

// Read on the hashing threads.
std::atomic<int> newHashRounds{PasswordHash::ROUNDS};

// Takes as long whatever the first difference, so timing tells nothing.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char(a[i] ^ b[i]);
    return difference == 0;
}
} // namespace

int PasswordHash::rounds()
{
    return newHashRounds;
}

void PasswordHash::setRoundsForTests(int rounds)
{
    newHashRounds = rounds;
}

QByteArray PasswordHash::derive(const QString &password, const QByteArray &salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds,
                                              HASH_BYTES);
}

QString PasswordHash::make(const QString &password)
{
    QByteArray salt(SALT_BYTES, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Read once, so that the count written in the text is the one used for the key even if the
    // setting changes meanwhile.
    const int rounds = PasswordHash::rounds();
    return QStringList{METHOD, QString::number(rounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, rounds).toBase64())}
        .join(SEPARATOR);
}

bool PasswordHash::isHash(const QString &stored)
{
    return stored.startsWith(METHOD + SEPARATOR);
}

int PasswordHash::roundsOf(const QString &stored)
{
    if (!isHash(stored))
        return 0;
    const QStringList parts = stored.split(SEPARATOR);
    bool numeric = false;
    const int rounds = parts.value(1).toInt(&numeric);
    // 0 stands for failure: "pbkdf2-sha256$abc$x$y" has four parts but no number, so it gives 0.
    return parts.size() == 4 && numeric && rounds > 0 ? rounds : 0;
}

bool PasswordHash::matches(const QString &password, const QString &stored)
{
    if (!isHash(stored))
        return !stored.isEmpty() && password == stored;
    const int rounds = roundsOf(stored);
    if (rounds == 0)
        return false;
    // A count above 0 also proves that there are four parts, so indexes 2 and 3 exist.
    const QStringList parts = stored.split(SEPARATOR);
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    return sameBytes(derive(password, salt, rounds), expected);
}
