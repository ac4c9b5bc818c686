#pragma once
// Starting a helper program (the desktop's opener) the light way.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Starts program (looked up in PATH) with arguments as a process of its own
// session, detached from Kestrine: it keeps running when Kestrine ends and
// Kestrine never waits for it. The program is started with posix_spawn, so
// Kestrine's memory is not copied for it (a launch every second stays cheap),
// and the ended process is collected from the event loop. The new process
// gets no blocked or ignored signals from Kestrine. False, with nothing left
// behind, when the program could not be started.
bool spawnDetached(const QString& program, const QStringList& arguments);

// Runs program (looked up in PATH) with arguments, never through a shell,
// and returns what it wrote on its standard output once it has ended with
// status 0: at most maxBytes of it, the rest read and thrown away. None when
// it could not be started, failed, or took longer than timeoutMs (it is then
// killed). Blocks the caller meanwhile, for at most timeoutMs: for small
// questions to helpers that answer at once.
std::optional<QByteArray> runForOutput(const QString& program, const QStringList& arguments,
                                       int timeoutMs, qint64 maxBytes = 4096);

} // namespace platform
