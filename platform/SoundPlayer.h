#pragma once
// Kestrine's player of WAV sounds, a module loaded when the first sound
// plays. The sound stack (Qt Multimedia, PulseAudio and its codecs, Qt
// Network) costs megabytes and milliseconds at every start, which a Kestrine
// that plays no sound today need not pay.

#include <QString>

#include <memory>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the WAV file at path (absolute) at volume (0 to 100 %, as loud
    // as it sounds), cutting off the sound still playing. A file the player
    // cannot play is silence.
    virtual void play(const QString& path, int volume) = 0;
    // Cuts off the sound still playing, if any.
    virtual void stop() = 0;
};

// The module's one entry point, found by this name.
using MakeSoundPlayer = SoundPlayer* (*)();
inline constexpr char kMakeSoundPlayer[] = "kestrine_make_sound_player";

// The module's file for the program at programPath: beside the program (the
// build tree puts it there), else where it is installed, in the library
// folder's kestrine/ beside the program's.
QString soundModulePath(const QString& programPath);

// Loads the player from the module for the program at programPath; null,
// with the reason in why, when it cannot be loaded (the sounds are then
// silence).
std::unique_ptr<SoundPlayer> loadSoundPlayer(const QString& programPath, QString* why = nullptr);

} // namespace platform
