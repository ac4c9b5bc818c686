#include "platform/WallClockWatch.h"

#include "platform/OwnEnvironment.h"

#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

namespace {

const char* const kZoneFolder = "/etc";
const char* const kZoneFile = "localtime";
// Two names of the same file: glibc reads the zone again only when TZ
// changes, so a reread switches between them.
const char* const kHeldZone = ":/etc/localtime";
const char* const kHeldZoneAgain = ":/etc/./localtime";

} // namespace

void holdTimeZoneFile() {
    if (setForKestrineOnly("TZ", kHeldZone))
        ::tzset();
}

void rereadTimeZone() {
    if (!setByKestrine("TZ")) {
        ::tzset();
        return;
    }
    const char* now = std::getenv("TZ");
    setForKestrineOnly("TZ", now != nullptr && std::strcmp(now, kHeldZone) == 0 ? kHeldZoneAgain
                                                                                : kHeldZone);
    ::tzset();
}

KernelWallClockWatch::KernelWallClockWatch(QObject* parent) : WallClockWatch(parent) {
    FClockFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FClockFd >= 0) {
        armClockSet();
        auto* notifier = new QSocketNotifier(FClockFd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &KernelWallClockWatch::clockSet);
    }
    FZoneFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (FZoneFd >= 0 && ::inotify_add_watch(FZoneFd, kZoneFolder,
                                            IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE |
                                                IN_ONLYDIR) >= 0) {
        auto* notifier = new QSocketNotifier(FZoneFd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                &KernelWallClockWatch::zoneFolderChanged);
    } else if (FZoneFd >= 0) {
        ::close(FZoneFd);
        FZoneFd = -1;
    }
}

KernelWallClockWatch::~KernelWallClockWatch() {
    if (FClockFd >= 0)
        ::close(FClockFd);
    if (FZoneFd >= 0)
        ::close(FZoneFd);
}

void KernelWallClockWatch::armClockSet() {
    // A moment far off, on the realtime clock, whose wait the kernel cancels
    // when that clock is set.
    itimerspec far{};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    far.it_value.tv_sec = now.tv_sec + 10L * 365 * 24 * 3600;
    ::timerfd_settime(FClockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

void KernelWallClockWatch::clockSet() {
    uint64_t expirations = 0;
    const ssize_t got = ::read(FClockFd, &expirations, sizeof expirations);
    // ECANCELED: the clock was set. Either way the wait is armed anew.
    armClockSet();
    if (got < 0 && errno == ECANCELED)
        emit changed();
}

void KernelWallClockWatch::zoneFolderChanged() {
    alignas(inotify_event) char buffer[4096];
    bool zone = false;
    for (;;) {
        const ssize_t got = ::read(FZoneFd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::strcmp(event->name, kZoneFile) == 0)
                zone = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (!zone)
        return;
    rereadTimeZone();
    emit changed();
}

} // namespace platform
