#pragma once
// A private session bus: a dbus-daemon of the test's own that knows no
// services of the machine's, listening where the test says.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QString>

#include <functional>

namespace testing_support {

class PrivateBus {
public:
    ~PrivateBus() { stop(); }

    // Starts the daemon, listening on listen (a D-Bus listen address such as
    // "unix:dir=/tmp/x" or "unix:path=/tmp/x/bus"); its configuration goes to
    // configFile. False when it could not start.
    bool start(const QString& listen, const QString& configFile) {
        QFile file(configFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                           "Configuration 1.0//EN\"\n "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig>\n  <type>session</type>\n  <listen>%1</listen>\n"
                           "  <auth>EXTERNAL</auth>\n  <policy context=\"default\">\n"
                           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                           "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n"
                           "</busconfig>\n")
                .arg(listen)
                .toUtf8());
        file.close();
        FDaemon.setProcessChannelMode(QProcess::SeparateChannels);
        FDaemon.start(QStringLiteral("dbus-daemon"),
                      {"--config-file=" + configFile, "--nofork", "--print-address=1"});
        if (!FDaemon.waitForStarted(10000))
            return false;
        while (!FDaemon.canReadLine())
            if (!FDaemon.waitForReadyRead(10000))
                return false;
        FAddress = QString::fromUtf8(FDaemon.readLine().trimmed());
        return !FAddress.isEmpty();
    }
    // Ends the daemon, as a bus that goes away does.
    void stop() {
        if (FDaemon.state() == QProcess::NotRunning)
            return;
        FDaemon.terminate();
        if (!FDaemon.waitForFinished(5000)) {
            FDaemon.kill();
            FDaemon.waitForFinished(5000);
        }
    }
    QString address() const { return FAddress; }
    QString error() const { return FDaemon.errorString(); }

private:
    QProcess FDaemon;
    QString FAddress;
};

// Lets queued work and bus traffic run until done() holds (at most 5 s).
inline bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace testing_support
