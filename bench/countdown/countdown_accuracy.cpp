// How true Kestrine's countdown keeps time on a real event loop.
//
//   countdown_accuracy [PERIOD_MS [FIRINGS]]      (default 5000 10)
//
// The real controller with the real desktop outputs (alert window, balloon,
// launch), a settings file in a temporary folder, and a tray that notes when
// each firing began: the tick that fires sets the hint (its fourth step)
// before it shows the alarming picture. A firing ends when the countdown
// timer runs again, seen from the event loop right after. The countdown is
// started once; firing n is due at
//   start + n x period + the time firings 1 .. n-1 took,
// since the countdown does not count the time its outputs take. The error
// of each firing against that is printed as a Markdown table.
#include "app/KestrineDesktop.h"
#include "app/TApplication.h"
#include "app/uMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A tray that keeps the times at which the pictures change.
class RecordingTray : public platform::TrayIcon {
public:
    std::vector<Clock::time_point> firingStarts;
    // The outputs are done: the running picture is back.
    std::function<void()> onOutputsDone;

    void ShowBalloonHint() override {}
    bool balloonsAreWindows() const override { return true; }
    bool present() const override { return true; }
    void setHint(const QString& hint) override {
        FHintSetAt = Clock::now();
        FHint = hint;
    }
    QString hint() const override { return FHint; }
    void setPicture(platform::TrayPicture picture, const QIcon&) override {
        if (picture == platform::TrayPicture::Alarming) {
            firingStarts.push_back(FHintSetAt);
        } else if (picture == platform::TrayPicture::Start && !firingStarts.empty() &&
                   onOutputsDone) {
            onOutputsDone();
        }
        FPicture = picture;
    }
    platform::TrayPicture picture() const override { return FPicture; }
    void redrawPicture(const QIcon&) override {}
    void setPopupMenu(QMenu*) override {}
    void show() override {}
    void hide() override {}

private:
    QString FHint;
    Clock::time_point FHintSetAt;
    platform::TrayPicture FPicture = platform::TrayPicture::Application;
};

// The real desktop's outputs with the recording tray and a private folder.
class BenchDesktop : public platform::Desktop {
public:
    explicit BenchDesktop(const QString& appData) : FAppData(appData) {}
    RecordingTray trayIcon;

    QDateTime now() const override { return FReal.now(); }
    int64_t monotonicMs() const override { return FReal.monotonicMs(); }
    platform::TrayIcon& tray() override { return trayIcon; }
    void playSound(const QString& file, int volume) override { FReal.playSound(file, volume); }
    void stopSound() override { FReal.stopSound(); }
    int64_t soundLengthMs(const QString& file) const override { return FReal.soundLengthMs(file); }
    bool doNotDisturb() const override { return FReal.doNotDisturb(); }
    void openWithShell(const QString& target) override { FReal.openWithShell(target); }
    void showAlert(const QString& title, const QString& message) override {
        FReal.showAlert(title, message);
    }
    bool fileExists(const QString& path) const override { return FReal.fileExists(path); }
    QSize primaryScreenSize() const override { return FReal.primaryScreenSize(); }
    QList<QRect> screenGeometries() const override { return FReal.screenGeometries(); }
    qreal screenScale() const override { return FReal.screenScale(); }
    QString shellFolder(const QString&) const override { return FAppData + "/"; }
    QString defaultSoundPath() const override { return FReal.defaultSoundPath(); }
    void reportError(const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }

private:
    KestrineDesktop FReal;
    QString FAppData;
};

class AlwaysFirst : public platform::SingleInstance {
public:
    platform::InstanceCheck registerInstance(const QString&) override {
        return {platform::InstanceCheck::First, {}};
    }
};

} // namespace

int main(int argc, char** argv) {
    const int period = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int firings = argc > 2 ? std::atoi(argv[2]) : 10;
    if (period < 1000 || period % 1000 != 0 || firings < 2) {
        std::fprintf(stderr, "usage: countdown_accuracy [PERIOD_MS (whole seconds)] [FIRINGS]\n");
        return 2;
    }
    TApplication app(argc, argv);
    QTemporaryDir folder;
    QDir().mkpath(folder.path() + "/Velmor");
    const QString launch = folder.path() + "/due.txt";
    QFile(launch).open(QIODevice::WriteOnly);
    QFile settings(folder.path() + "/Velmor/Velmor.cfg");
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write(QString("[Timer]\r\nTimer=%1\r\nEnabled=0\r\nTitle=Bench\r\nMessage=Due\r\n"
                           "ShowMessage=1\r\nShowNotifier=1\r\nLaunch=%2\r\n")
                       .arg(period)
                       .arg(launch)
                       .toUtf8());
    settings.close();

    BenchDesktop desktop(folder.path());
    AlwaysFirst unique;
    TfrmMain form(desktop, unique);
    form.FormShow(&form);

    Clock::time_point start;
    RecordingTray& tray = desktop.trayIcon;
    // When the countdown timer runs again. This is seen from the event loop
    // as soon as the tick that restarted it has returned, a few microseconds
    // later; QTimer::remainingTime() counts whole milliseconds, too coarse to
    // back-date by.
    std::vector<Clock::time_point> firingEnds;
    std::function<void()> watchRestart = [&] {
        QTimer::singleShot(0, &app, [&] {
            if (!form.tmrMain->isActive()) {
                watchRestart();
                return;
            }
            firingEnds.push_back(Clock::now());
            if (static_cast<int>(firingEnds.size()) >= firings)
                QCoreApplication::exit(0);
        });
    };
    tray.onOutputsDone = [&] {
        if (firingEnds.size() < tray.firingStarts.size())
            watchRestart();
    };
    QTimer::singleShot(500, &app, [&] {
        start = Clock::now();
        form.actTimerStartExecute(&form);
    });
    // Never hang: give up well after the last firing was due.
    QTimer::singleShot(500 + (firings + 3) * period, &app, [] { QCoreApplication::exit(1); });
    const int status = app.exec();
    form.actTimerStopExecute(&form);
    if (status != 0 || static_cast<int>(firingEnds.size()) < firings) {
        std::fprintf(stderr, "only %zu firings came\n", firingEnds.size());
        return 1;
    }

    std::printf("| Firing | Due at (s) | Came at (s) | Error (ms) | Firing took (ms) |\n");
    std::printf("|---|---|---|---|---|\n");
    double outputs = 0, worst = 0;
    double sumN = 0, sumE = 0, sumNN = 0, sumNE = 0;
    for (int n = 1; n <= firings; ++n) {
        const double due = double(n) * period + outputs;
        const double came = msSince(start, tray.firingStarts[n - 1]);
        const double error = came - due;
        const double took = msSince(tray.firingStarts[n - 1], firingEnds[n - 1]);
        std::printf("| %d | %.3f | %.3f | %+.1f | %.1f |\n", n, due / 1000, came / 1000, error,
                    took);
        outputs += took;
        worst = std::max(worst, std::fabs(error));
        sumN += n;
        sumE += error;
        sumNN += double(n) * n;
        sumNE += n * error;
    }
    const double slope = (firings * sumNE - sumN * sumE) / (firings * sumNN - sumN * sumN);
    std::printf("\nLargest error %.1f ms (target: every firing within 50 ms): %s\n", worst,
                worst <= 50 ? "met" : "MISSED");
    std::printf("Drift %+.2f ms per firing (least-squares slope of the error over n)\n", slope);
    return 0;
}
