/*
 * Shortens overlong text for display, counting UTF-16 units.
 */
#include "platform/ShownText.h"

namespace platform {

QString shownText(const QString& text, int maxChars) {
    if (maxChars < 1)
        maxChars = 1;
    if (text.size() <= maxChars)
        return text;
    // Leaves room for the ellipsis: a limit of 1000 keeps at most 999.
    qsizetype cut = maxChars - 1;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace platform
