// Entry point of the bus tests: a pinned zone and locale, the offscreen
// platform, one application object, and a private session bus that knows no
// services of the machine's own, started before anything connects to it.
#include "app/TApplication.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool startPrivateBus(QProcess& daemon, const QTemporaryDir& dir) {
    const QString config = dir.filePath("bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\"\n \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n  <type>session</type>\n  <listen>unix:dir=%1</listen>\n"
                   "  <auth>EXTERNAL</auth>\n  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n"
                   "</busconfig>\n")
                   .arg(dir.path())
                   .toUtf8());
    file.close();
    daemon.setProcessChannelMode(QProcess::SeparateChannels);
    daemon.start(QStringLiteral("dbus-daemon"),
                 {"--config-file=" + config, "--nofork", "--print-address=1"});
    if (!daemon.waitForStarted(10000))
        return false;
    while (!daemon.canReadLine())
        if (!daemon.waitForReadyRead(10000))
            return false;
    const QByteArray address = daemon.readLine().trimmed();
    if (address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    testing_support::pinTestEnvironment();
    TApplication app(argc, argv);
    testing_support::pinTestLocale();
    ::testing::InitGoogleTest(&argc, argv);

    // Listing the tests needs no bus.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir dir;
    QProcess daemon;
    if (!dir.isValid() || !startPrivateBus(daemon, dir)) {
        std::fprintf(stderr, "bus_tests: cannot start a private dbus-daemon: %s\n",
                     qPrintable(daemon.errorString()));
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    daemon.terminate();
    daemon.waitForFinished(5000);
    return status;
}
