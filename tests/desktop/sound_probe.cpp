// Asks Qt's sound effect what it makes of one file, in a process of its own
// (after a file it gives up on, Qt 6.4's loader may never finish the next
// one in the same process): prints "ready" or "error" and ends.
//
//   sound_probe FILE

#include <QCoreApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_probe FILE\n");
        return 2;
    }
    QSoundEffect effect;
    const auto report = [&] {
        switch (effect.status()) {
        case QSoundEffect::Ready:
            std::puts("ready");
            break;
        case QSoundEffect::Error:
            std::puts("error");
            break;
        default:
            return;
        }
        // Said at once: the answer must not wait for the end of the process.
        std::fflush(stdout);
        app.exit(0);
    };
    QObject::connect(&effect, &QSoundEffect::statusChanged, &app, report);
    effect.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    report();
    return app.exec();
}
