#pragma once
// Reading a file that a user's setting names without ever waiting on it.
//
// Opening a named pipe for reading waits for a writer, and a device may wait
// or never end: Kestrine opens such paths without blocking and reads them
// only when what it opened is a regular file (checked on the open file, so
// nothing swapped in after a look at the path is read either).

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

namespace platform {

// What is at a path, following symbolic links.
enum class PathKind {
    Missing,
    // A regular file.
    File,
    // Something else: a folder, a named pipe, a device, a socket.
    NotAFile,
};
PathKind pathKind(const QString& path);

// Opens path read-only into file when it is a regular file; false, with
// file closed, when it is not one or cannot be opened.
bool openRegularFile(const QString& path, QFile& file);

// The first maxBytes bytes of a regular file; none when path is not one or
// cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

} // namespace platform
