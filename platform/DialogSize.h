#pragma once
// The size of a fixed dialog: the one it was designed with, or larger where
// the desktop's fonts, scale or language need more room for what its layout
// holds, so that no control is squeezed over another or cut off.

#include <QSize>

class QWidget;

namespace platform {

// Fixes dialog's size at designed, grown to its layout's minimum where that
// is larger. Without a layout the designed size stands.
void fixDialogSize(QWidget& dialog, const QSize& designed);

} // namespace platform
