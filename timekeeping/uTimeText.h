#pragma once

#include <QString>

#include <cstdint>

// A millisecond count as hours, minutes and seconds, each at least two digits,
// joined by ":" (30000 gives "00:00:30"; 100 hours give "100:00:00"). A
// negative count is shown with one leading "-": -5000 gives "-00:00:05".
QString TimeText(int32_t ms);
