#pragma once
// Qt's styles make a new picture each time a standard icon is asked for
// (the balloon an XEmbed tray shows asks for its close button's icon every
// time), and each new picture leaves a copy of its own in the application's
// pixmap cache, which then grows by every balloon until it is full. The
// style installed here keeps the look of the style in use and hands out one
// icon per standard picture.

class QStyle;

namespace platform {

// Installs the sharing style over the application's style, once.
void shareStandardIcons();

// True for the sharing style.
bool isSharingStandardIcons(const QStyle* style);

} // namespace platform
