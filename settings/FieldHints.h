#pragma once
// The short hint the settings dialog shows under a file field whose value
// will silently do nothing when its event comes: a sound that will not play,
// a file that will not open. The value is stored as typed either way; the
// hint only says what will happen.

#include <QString>

namespace platform {
class Desktop;
}

enum class TFileFieldKind {
    // A sound of the countdown, the chime or the alarm: a WAV file.
    Sound,
    // The countdown's file to launch: opened only when it is an existing file.
    TimerLaunch,
    // The chime's or the alarm's file to launch: any file, folder or web
    // address is handed to the desktop.
    EventLaunch,
};

// The hint for value in a field of kind; empty where the value works, and
// for an empty value (no sound, nothing to open). Existence is asked of
// desktop, as the events ask it.
QString FileFieldHint(TFileFieldKind kind, const QString& value, const platform::Desktop& desktop);
