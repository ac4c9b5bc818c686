#pragma once
// Starting a helper program (the desktop's opener) the light way.

#include <QString>
#include <QStringList>

namespace platform {

// Starts program (looked up in PATH) with arguments as a process of its own
// session, detached from Kestrine: it keeps running when Kestrine ends and
// Kestrine never waits for it. The program is started with posix_spawn, so
// Kestrine's memory is not copied for it (a launch every second stays cheap),
// and the ended process is collected from the event loop. The new process
// gets no blocked or ignored signals from Kestrine. False, with nothing left
// behind, when the program could not be started.
bool spawnDetached(const QString& program, const QStringList& arguments);

} // namespace platform
