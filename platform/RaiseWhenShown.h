#pragma once
// A window shown without taking the keyboard is put, by some window managers
// (GNOME's mutter), just below the window that has the keyboard, even when
// that is a dialog of the same program: an alert that comes while "Edit
// Timer" is open would open behind it. A raise asked for once the window
// manager has put the window on the screen is granted where the window with
// the keyboard is Kestrine's own, and takes no keyboard; where another
// program has the keyboard, the window manager decides (GNOME then marks
// the window as wanting attention).

class QWidget;

namespace platform {

// Raises window once, as soon as it is on the screen.
void raiseWhenShown(QWidget& window);

} // namespace platform
