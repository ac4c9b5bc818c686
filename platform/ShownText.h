#pragma once
// Texts from the settings file can be any length. No window, balloon or
// tooltip of Kestrine shows more of a text than this: beyond it, laying the
// text out costs time and memory on every paint and nothing more can be seen.
// The stored value is never touched.

#include <QString>

namespace platform {

constexpr int kMaxShownChars = 1000;

// Text cut to at most maxChars characters (never inside a surrogate pair),
// with "…" at the end when something was cut.
QString shownText(const QString& text, int maxChars = kMaxShownChars);

} // namespace platform
