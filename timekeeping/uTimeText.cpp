#include "timekeeping/uTimeText.h"

QString TimeText(int32_t ms) {
    // Work on the magnitude in 64 bits: -2^31 has no 32-bit magnitude.
    const int64_t n = ms;
    const int64_t s = (n < 0 ? -n : n) / 1000;
    const int64_t m = s / 60;
    const auto field = [](int64_t v) {
        return QString::number(v).rightJustified(2, '0');
    };
    QString text = field(m / 60) + ':' + field(m % 60) + ':' + field(s % 60);
    if (n <= -1000)
        text.prepend('-');
    return text;
}
