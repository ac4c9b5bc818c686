// Plays one sound through Kestrine's player at one volume and ends once it
// has played: play_at FILE VOLUME. What run.sh records from the null sink.

#include "app/KestrineDesktop.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_at FILE VOLUME\n");
        return 2;
    }
    QApplication app(argc, argv);
    KestrineDesktop desktop;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int64_t length = desktop.soundLengthMs(file);
    if (length < 0) {
        std::fprintf(stderr, "play_at: not a sound Kestrine plays: %s\n", argv[1]);
        return 1;
    }
    desktop.playSound(file, QString::fromLatin1(argv[2]).toInt());
    QTimer::singleShot(int(length) + 700, &app, &QApplication::quit);
    return app.exec();
}
