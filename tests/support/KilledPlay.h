#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// The kill test's program: the test binary run again as a child, which starts
// as the program does (it takes the store's folder, or asks the program that
// holds it to show itself and ends), starts the main menu over the store,
// plays one counted move of a game and ends the play (won, lost or given up),
// says so on its output, and waits to be killed. Asked to show itself
// meanwhile, it says so and plays once more. Time stands still in it, so
// nothing written "soon" can reach the disk before the kill: only what is
// written at once.
namespace KilledPlay {

// Set to "<ending> <store folder>" in the child's environment.
inline constexpr char VARIABLE[] = "VELMORA_KILLED_PLAY";
// The child's line once a play has ended, followed by the play's moves.
inline constexpr char ENDED[] = "play ended";
// Its line when a later start asked it to show itself.
inline constexpr char SHOWN[] = "shown";
// The line of a child that found another on its folder, and ended with status 0.
inline constexpr char ALREADY_RUNNING[] = "already running";
// The line of a child whose running program did not answer, followed by the message; it ends with status 1.
inline constexpr char NOT_ANSWERING[] = "not answering";

// The endings a child can play.
inline const QString WON = QStringLiteral("won");
inline const QString LOST = QStringLiteral("lost");
inline const QString GIVEN_UP = QStringLiteral("givenUp");

// Writes the store a child starts from into the folder: one named player, automatic login, no records.
bool writeStartingStore(const QString &folder);

// The child's whole run; it returns only when it is not to run or something went wrong.
int runChild(const QByteArray &request);

// A child as its parent sees it, started at once.
class Child
{
public:
    Child(const QString &folder, const QString &ending);
    ~Child();

    // Reads the child's output until a line that begins with the text has come, at most the timeout;
    // each line is looked at by one wait only.
    bool waitForLine(const char *start, int timeoutMs = 60000);
    // The rest of the last line that began with the text.
    QByteArray lineAfter(const char *start) const;
    // SIGKILL, once what the child said had ended has had the store's write time (50 ms) to reach the device.
    void killOnceWritten();

    QProcess process;
    QByteArray output;

private:
    // Where the next wait starts looking.
    qsizetype m_read = 0;
};

} // namespace KilledPlay
