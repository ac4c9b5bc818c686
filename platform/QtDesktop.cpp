#include "platform/QtDesktop.h"

#include "platform/DataFiles.h"
#include "platform/DoNotDisturb.h"
#include "platform/Notifications.h"
#include "platform/QtTrayIcon.h"
#include "platform/RegularFile.h"
#include "platform/SleepWatcher.h"
#include "platform/SoundFile.h"
#include "platform/SoundPlayer.h"
#include "platform/Spawn.h"
#include "platform/WallClockWatch.h"
#include "settings/ShellFolders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>
#include <cstdio>

namespace platform {

QtDesktop::QtDesktop()
    : FTray(std::make_unique<QtTrayIcon>(QIcon(QStringLiteral(":/resources/icons/kestrine.svg")))) {
}

QtDesktop::~QtDesktop() = default;

WallClockWatch* QtDesktop::wallClockWatch() {
    if (!FWallClock)
        FWallClock = std::make_unique<KernelWallClockWatch>();
    return FWallClock.get();
}

SleepWatcher* QtDesktop::sleepWatcher() {
    if (!FSleep)
        FSleep = std::make_unique<LogindSleepWatcher>();
    return FSleep.get();
}

QDateTime QtDesktop::now() const {
    return QDateTime::currentDateTime();
}

int64_t QtDesktop::monotonicMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TrayIcon& QtDesktop::tray() {
    return *FTray;
}

void QtDesktop::playSound(const QString& file, int volume) {
    // The player is loaded with the first sound; one that cannot be loaded
    // leaves every sound silent, and says so once.
    if (!FSound && !FSoundUnavailable) {
        QString why;
        FSound = loadSoundPlayer(QCoreApplication::applicationFilePath(), &why);
        if (!FSound) {
            FSoundUnavailable = true;
            std::fprintf(stderr, "kestrine: no sounds: %s\n", qPrintable(why));
        }
    }
    if (FSound)
        FSound->play(QFileInfo(file).absoluteFilePath(), volume);
}

void QtDesktop::stopSound() {
    if (FSound)
        FSound->stop();
}

int64_t QtDesktop::soundLengthMs(const QString& file) const {
    return platform::soundLengthMs(file);
}

bool QtDesktop::doNotDisturb() const {
    // The notification server's word where it has one, else GNOME's own.
    if (NotificationClient* client = FTray->notifications())
        if (client->inhibitedNow() == true)
            return true;
    return gnomeDoNotDisturb() == true;
}

QUrl QtDesktop::launchUrl(const QString& target) {
    // A scheme of two or more letters followed by ":" (http:, file:, mailto:),
    // unless a file of that name exists.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch() && !QFileInfo::exists(target)) {
        const QUrl url(target, QUrl::StrictMode);
        if (url.isValid())
            return url;
    }
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

void QtDesktop::openWithShell(const QString& target) {
    // Never through a shell command line: the URL goes to the desktop's opener
    // as one argument. Started by Kestrine itself where it can, as Qt would
    // start it but without copying the program for it; inside a sandbox (where
    // Qt goes through the desktop portal), or with no opener installed, Qt's
    // own way.
    const QUrl url = launchUrl(target);
    const bool sandboxed =
        QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
    const QString opener =
        sandboxed ? QString() : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && spawnDetached(opener, {QString::fromUtf8(url.toEncoded())}))
        return;
    QDesktopServices::openUrl(url);
}

bool QtDesktop::fileExists(const QString& path) const {
    // A regular file: a named pipe or a device is no sound or document to
    // open, and reading one could wait for ever.
    return pathKind(path) == PathKind::File;
}

bool QtDesktop::existsButNotAFile(const QString& path) const {
    return pathKind(path) == PathKind::NotAFile;
}

namespace {
// A screen's place and size in device pixels.
QRect deviceGeometry(const QScreen& screen) {
    const qreal ratio = screen.devicePixelRatio();
    const QRect g = screen.geometry();
    return QRect(qRound(g.x() * ratio), qRound(g.y() * ratio), qRound(g.width() * ratio),
                 qRound(g.height() * ratio));
}
} // namespace

QSize QtDesktop::primaryScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? deviceGeometry(*screen).size() : QSize(0, 0);
}

QList<QRect> QtDesktop::screenGeometries() const {
    QList<QRect> out;
    for (const QScreen* screen : QGuiApplication::screens())
        out << deviceGeometry(*screen);
    return out;
}

qreal QtDesktop::screenScale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : qreal(1);
}

QString QtDesktop::shellFolder(const QString& name) const {
    return QString::fromStdString(GetShellFolder(name.toStdString()));
}

QString QtDesktop::defaultSoundPath() const {
    // Kestrine's own chime: beside the program in a build tree, else the
    // installed copy in the data folder.
    return platform::defaultSoundPath();
}

} // namespace platform
