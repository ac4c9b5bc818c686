#pragma once
// Where Kestrine finds the data files it ships.

#include <QString>

namespace platform {

// The default sound of the countdown, the chime and the alarm, for the
// program at ProgramPath: the program's path with ".wav" appended when that
// file exists (the build tree puts the chime there), else the installed chime
// in the data folder beside the program's (<bin>/../share/kestrine/), else,
// so the value stays the same whatever is missing, the program's path with
// ".wav" appended.
QString defaultSoundPath(const QString& programPath);

// The same for the running program.
QString defaultSoundPath();

// The folder of Kestrine's translations (kestrine_<language>.qm) for the
// program at ProgramPath: "translations" beside the program when that folder
// exists (the build tree puts them there), else the installed folder in the
// data folder beside the program's (<bin>/../share/kestrine/translations).
QString translationsFolder(const QString& programPath);

// The same for the running program.
QString translationsFolder();

} // namespace platform
