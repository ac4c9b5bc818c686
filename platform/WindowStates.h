#pragma once
// What a window asks the window manager for when it is mapped, beyond what
// Qt's window flags say: to stay off the task bar and the pager, to be kept
// above ordinary windows, to be treated as a utility window. On X11 these
// are the window's _NET_WM_STATE and _NET_WM_WINDOW_TYPE atoms; elsewhere
// (Wayland, the offscreen platform) nothing is asked.

#include <initializer_list>

class QWidget;

namespace platform {

enum class WindowState { SkipTaskbar, SkipPager, Above };

// Adds the states to a top-level window that is about to be mapped: call it
// from the window's show event, which comes before the window is mapped
// (a window manager forgets the states of a window it unmapped). The
// states the window asked for before, and those Qt adds, are kept.
void requestWindowStates(QWidget& window, std::initializer_list<WindowState> states);

// Makes a top-level window about to be mapped a utility window (a small
// window that serves a program, like a palette): window managers neither
// list it among the programs to switch to nor hide it while its program is
// inactive, and tiling ones float it. Qt's own window type for the window
// stays as the fallback after it. Call it from the show event.
void requestUtilityWindowType(QWidget& window);

} // namespace platform
