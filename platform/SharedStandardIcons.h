#pragma once
// Qt's styles make a new picture each time a standard icon is asked for:
// every alert window loads its Close button's icon from files again, every
// balloon Qt draws its pictures anew. The style installed here keeps the
// look of the style in use and hands out one icon per standard picture.

class QStyle;

namespace platform {

// Installs the sharing style over the application's style, once.
void shareStandardIcons();

// True for the sharing style.
bool isSharingStandardIcons(const QStyle* style);

} // namespace platform
