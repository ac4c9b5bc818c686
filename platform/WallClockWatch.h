#pragma once
// Tells when the wall clock may have moved other than by running on, so that
// the schedulers that sleep until a moment of the wall clock plan again at
// once: the kernel says its realtime clock was set (a user, a time server's
// step), or the time zone changed (/etc/localtime replaced). What neither
// tells (a clock moved by other means) the schedulers catch by looking
// again once a minute.
//
// The local time zone is read once, and again only when its file changes:
// the C library otherwise looks at /etc/localtime at every reading of the
// local time, several times at each wake-up.

#include <QObject>

namespace platform {

class WallClockWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The wall clock was set, or its time zone changed.
    void changed();
};

// The kernel's word: a timerfd cancelled when the realtime clock is set,
// and inotify on the folder of the time-zone file. Either facility missing
// is left out without a word.
class KernelWallClockWatch : public WallClockWatch {
    Q_OBJECT
public:
    explicit KernelWallClockWatch(QObject* parent = nullptr);
    ~KernelWallClockWatch() override;

private:
    void armClockSet();
    void clockSet();
    void zoneFolderChanged();

    int FClockFd = -1;
    int FZoneFd = -1;
};

// Where TZ is not set, Kestrine sets it to the system's zone file, so that
// the C library reads it once rather than at every reading of the clock;
// rereadTimeZone() makes it read the file again. It is Kestrine's alone
// (see OwnEnvironment): the programs it starts do not get it.
void holdTimeZoneFile();
void rereadTimeZone();

} // namespace platform
