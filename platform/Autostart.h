#pragma once
// Starting Kestrine at login: the XDG autostart entry
// $XDG_CONFIG_HOME/autostart/<application id>.desktop (~/.config/autostart/
// when XDG_CONFIG_HOME is not an absolute path).

#include <QString>

class QTextStream;

namespace platform {

// On: writes the autostart entry, a copy of Kestrine's desktop entry whose
// Exec names the program at ProgramPath. Off: removes the entry. Says what it
// did in one line on Out, or what failed in one line on Err. Returns the exit
// status for the command line: 0 when done, 1 on failure. Only files change:
// it never starts Kestrine nor touches a running one.
//
// Kestrine replaces or removes only an entry of its own that nobody changed
// since it wrote it (the entry carries the digest of what Kestrine wrote).
// An entry made or edited by hand, or a symbolic link in the entry's place,
// stays as it is and the refusal says how to go ahead: with Force, the entry
// or the link itself is replaced or removed. A link is never written through.
int setAutostart(bool on, const QString& programPath, QTextStream& out, QTextStream& err,
                 bool force = false);

// The path of the autostart entry.
QString autostartEntryPath();

// ProgramPath as the program of a desktop entry's Exec key: quoted and
// escaped where the path holds characters the key reserves, with each layer
// of escaping the format asks for. Empty when the path holds a control
// character, which the key cannot carry.
QString desktopExecProgram(const QString& programPath);

} // namespace platform
