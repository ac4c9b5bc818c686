// Entry point of the bus tests: a pinned zone and locale, the offscreen
// platform, one application object, and a private session bus that knows no
// services of the machine's own, started before anything connects to it.
//
// Started as "bus_tests --hold-name NAME", the program is instead another
// program of the same user on that bus: it takes NAME, says "held" on its
// standard output and keeps it until its standard input closes.
#include "app/TApplication.h"
#include "bus/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int holdName(int argc, char** argv, const char* name) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(QString::fromUtf8(name))) {
        std::fprintf(stderr, "bus_tests: cannot take %s\n", name);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold-name") == 0)
        return holdName(argc, argv, argv[2]);

    testing_support::pinTestEnvironment();
    TApplication app(argc, argv);
    testing_support::pinTestLocale();
    ::testing::InitGoogleTest(&argc, argv);

    // Listing the tests needs no bus.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir dir;
    testing_support::PrivateBus bus;
    if (!dir.isValid() ||
        !bus.start(QStringLiteral("unix:dir=") + dir.path(), dir.filePath("bus.conf"))) {
        std::fprintf(stderr, "bus_tests: cannot start a private dbus-daemon: %s\n",
                     qPrintable(bus.error()));
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    return RUN_ALL_TESTS();
}
