#pragma once
// Whether a file is a sound Kestrine's player can play. The player (Qt 6.4's
// sound effect) takes RIFF WAVE files, little- or big-endian, holding
// uncompressed PCM of 8, 16, 24 or 32 bits, whose format chunk comes first
// and is followed straight by the sound data: it cannot step over any other
// chunk (a LIST of tags, as many editors write). Anything else it plays as
// silence, without a word.

#include <QString>

#include <cstdint>

class QIODevice;

namespace platform {

enum class SoundCheck {
    Playable,
    // Not a regular file: a folder, a named pipe, a device. Never opened in
    // a way that could wait.
    NotAFile,
    // The file could not be opened or read.
    Unreadable,
    // No RIFF/WAVE header, or no format or sound data in it.
    NotWave,
    // A WAV file the player does not take: compressed or float samples, no
    // channels, or other chunks before the sound data.
    UnplayableFormat,
};

// What the player makes of the WAV data from device's current position on.
SoundCheck checkSound(QIODevice& device);
// The same for a file; reads its headers only, and only of a regular file.
SoundCheck checkSoundFile(const QString& path);

// How long the player plays the file, in milliseconds (from its headers);
// -1 when it is not a sound the player plays.
int64_t soundLengthMs(const QString& path);

// True for an existing folder.
bool isFolder(const QString& path);

} // namespace platform
