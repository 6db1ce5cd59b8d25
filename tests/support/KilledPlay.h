#pragma once

#include <QByteArray>
#include <QString>

// The kill test's program: the test binary run again as a child, which starts
// the main menu over a store in a given folder, plays one counted move of a
// game and ends the play (won, lost or given up), says so on its output, and
// waits to be killed. Time stands still in it, so nothing written "soon" can
// reach the disk before the kill: only what is written at once.
namespace KilledPlay {

// Set to "<ending> <store folder>" in the child's environment.
inline constexpr char VARIABLE[] = "VELMORA_KILLED_PLAY";
// The child's line once the play has ended, followed by the play's moves.
inline constexpr char ENDED[] = "play ended";

// The endings a child can play.
inline const QString WON = QStringLiteral("won");
inline const QString LOST = QStringLiteral("lost");
inline const QString GIVEN_UP = QStringLiteral("givenUp");

// The store a child starts from: one named player, automatic login, no records.
QByteArray startingStore();

// The child's whole run; it returns only when something went wrong.
int runChild(const QByteArray &request);

} // namespace KilledPlay
