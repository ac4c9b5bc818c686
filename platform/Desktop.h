#pragma once
// Everything Kestrine does to, or asks of, the desktop goes through these
// classes, so the controller can run in a test with a fake clock and a
// recorder of what it did.

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QMenu;

namespace platform {

class SleepWatcher;
class WallClockWatch;

// A button an alert window or a notification offers beside Close: the key
// its answer carries, and its label.
struct AlertButton {
    QString key;
    QString label;
    bool operator==(const AlertButton&) const = default;
};

// What an alert window offers beyond Close, and who hears the answer.
struct AlertChoices {
    // Alert windows of one tag can be closed together (closeAlerts).
    QString tag;
    QList<AlertButton> buttons;
    // Called once per window: with the key of the button chosen (the window
    // closes), or with an empty key when the user closed the window. Not
    // called for a window closeAlerts closes or the program's end destroys.
    std::function<void(const QString& key)> answered;
};

// The icon shown in a balloon.
enum TBalloonFlags : int { bfNone = 0, bfInfo = 1, bfWarning = 2, bfError = 3 };

// How urgent a balloon is: a notification server shows a critical one until
// it is dismissed, and may let a low one pass quietly.
enum class TBalloonUrgency : uint8_t { Low = 0, Normal = 1, Critical = 2 };

// The pictures the tray icon can show.
enum class TrayPicture { Application, Start, Stop, Alarming };

// The tray icon. The four balloon properties keep their values between calls,
// as a tray component's properties do; ShowBalloonHint shows them.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    QString BalloonTitle;
    QString BalloonHint;
    TBalloonFlags BalloonFlags = bfNone;
    int32_t BalloonTimeout = 3000;
    // Buttons the notification offers where the notification service can
    // show them (a balloon Kestrine draws has none), and who hears the
    // one chosen. Empty for a passing word.
    QList<AlertButton> BalloonActions;
    std::function<void(const QString& key)> BalloonAnswer;
    // Who asks (the alarm, the countdown), so its notifications can be
    // taken off the screen together (closeBalloons).
    QString BalloonTag;
    // What the desktop's notification service is told besides: how urgent
    // the balloon is, and that Kestrine plays a sound of its own for it.
    TBalloonUrgency BalloonUrgency = TBalloonUrgency::Normal;
    bool BalloonSuppressSound = false;

    // Shows the balloon: through the desktop's notification service where
    // there is one, else beside an XEmbed tray icon. A balloon that comes
    // while the last one still shows takes its place.
    virtual void ShowBalloonHint() = 0;
    // Takes the notifications of this tag that still show off the screen:
    // a question answered elsewhere is not left asking.
    virtual void closeBalloons(const QString& tag) { Q_UNUSED(tag); }
    // Takes every balloon of ours that still shows off the screen, as the
    // program ends: none is left asking for an answer nobody can give.
    virtual void closeAllBalloons() {}
    // True where a balloon is a window of Kestrine's own (drawn beside an
    // XEmbed tray icon because no notification service is there), false
    // where the desktop's notification service shows it.
    virtual bool balloonsAreWindows() const = 0;
    // A tray shows the icon (it may appear after start-up, or never: stock
    // GNOME has none).
    virtual bool present() const = 0;

    virtual void setHint(const QString& hint) = 0;
    virtual QString hint() const = 0;
    // Shows one of the controller's pictures; the tray keeps the icon it is given.
    virtual void setPicture(TrayPicture picture, const QIcon& icon) = 0;
    virtual TrayPicture picture() const = 0;
    // The same picture drawn anew (a countdown's progress over it).
    virtual void redrawPicture(const QIcon& icon) = 0;
    // The menu that opens on a right click; the tray does not own it.
    virtual void setPopupMenu(QMenu* menu) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

signals:
    // The left button was released on the icon.
    void clicked();
};

// The desktop services the controller and its handlers use.
class Desktop {
public:
    virtual ~Desktop() = default;

    // One reading of the local wall clock.
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that only moves forward (not the wall clock):
    // what the countdown measures its seconds with.
    virtual int64_t monotonicMs() const = 0;
    virtual TrayIcon& tray() = 0;
    // Starts a WAV file in the background at volume (0 to 100 %, as loud as
    // it sounds, not as the samples are scaled), cutting off any sound of
    // ours still playing. A file that cannot be played is silence.
    virtual void playSound(const QString& file, int volume) = 0;
    // Cuts off the sound of ours still playing, if any.
    virtual void stopSound() = 0;
    // How long a WAV file plays, in milliseconds; -1 when it is not one the
    // player can play.
    virtual int64_t soundLengthMs(const QString& file) const = 0;
    // The desktop holds notifications back (Do Not Disturb): its
    // notification service says it is inhibited, or GNOME shows no banners.
    virtual bool doNotDisturb() const = 0;
    // Opens a file, document or web address with the desktop's default action.
    virtual void openWithShell(const QString& target) = 0;
    // Shows a modeless alert window above all others.
    virtual void showAlert(const QString& title, const QString& message) = 0;
    // The same with buttons beside Close. A desktop whose alert windows have
    // no buttons shows the plain alert.
    virtual void showAlert(const QString& title, const QString& message,
                           const AlertChoices& choices) {
        Q_UNUSED(choices);
        showAlert(title, message);
    }
    // Closes every open alert window of this tag, as its Close would, but
    // without an answer.
    virtual void closeAlerts(const QString& tag) { Q_UNUSED(tag); }
    // Tells when the machine goes to sleep and wakes up; null where nothing can.
    virtual SleepWatcher* sleepWatcher() { return nullptr; }
    // Tells when the wall clock was set or its time zone changed; null where
    // nothing can.
    virtual WallClockWatch* wallClockWatch() { return nullptr; }
    // True for an existing regular file (following links): a folder, a
    // named pipe, a device or a socket is not one.
    virtual bool fileExists(const QString& path) const = 0;
    // Something is there that is not a regular file (a folder, a named
    // pipe, a device).
    virtual bool existsButNotAFile(const QString& path) const {
        Q_UNUSED(path);
        return false;
    }
    // The primary screen's size in device pixels (what the screen shows).
    virtual QSize primaryScreenSize() const = 0;
    // Every screen's place and size in device pixels.
    virtual QList<QRect> screenGeometries() const = 0;
    // Device pixels per logical pixel of the windows (2 on a screen scaled
    // to 200 %). Window places in the settings are kept in device pixels.
    virtual qreal screenScale() const = 0;
    // The per-user folder registered under Name ("AppData"), with a trailing "/".
    virtual QString shellFolder(const QString& name) const = 0;
    // The sound Kestrine proposes where a setting names none: a WAV file
    // beside the program, named after it.
    virtual QString defaultSoundPath() const = 0;
    // The application's default error report: what a handler threw, shown to
    // the user (one critical message box) and written to stderr.
    virtual void reportError(const QString& text) = 0;
};

} // namespace platform
