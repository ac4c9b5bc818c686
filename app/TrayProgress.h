#pragma once
// The tray icon's picture of how much of a countdown's period is left: a pie
// drawn over the running picture, in steps, so that the icon changes only
// when what it shows does (a one-hour period changes it every 150 seconds).

#include <QIcon>

#include <cstdint>

namespace trayprogress {

// Steps of the pie, a full circle.
inline constexpr int kSteps = 24;

// The step for left of period (both in milliseconds): kSteps when all of it
// is left, 0 when none; a period of 0 is none left.
int stepFor(int64_t left, int64_t period);

// The running picture with the pie of step drawn over it, at the sizes a
// tray asks for (16, 22, 24, 32 and 48 pixels).
QIcon iconFor(const QIcon& running, int step);

} // namespace trayprogress
