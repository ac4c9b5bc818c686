// Kestrine's own chime, as the build makes it: a WAV file Qt's sound effect
// accepts, short, modest in level, and free of clicks at either end.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const QString kChime = QStringLiteral(KESTRINE_CHIME_FILE);

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t le(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct Wav {
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples; // -1 to 1
};

// The canonical 44-byte header followed by 16-bit samples.
Wav parse(const QByteArray& bytes) {
    Wav wav;
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " ||
        bytes.mid(36, 4) != "data" ||
        le(bytes, 4, 4) != static_cast<std::uint32_t>(bytes.size() - 8))
        return wav;
    wav.format = le(bytes, 20, 2);
    wav.channels = le(bytes, 22, 2);
    wav.rate = le(bytes, 24, 4);
    wav.bits = le(bytes, 34, 2);
    const std::uint32_t dataSize = le(bytes, 40, 4);
    if (wav.bits != 16 || dataSize != static_cast<std::uint32_t>(bytes.size() - 44))
        return wav;
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(le(bytes, at, 2)) / 32768.0);
    return wav;
}

double rms(const std::vector<double>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(Chime, IsAShortCleanMonoBell) {
    const Wav wav = parse(readAll(kChime));
    ASSERT_EQ(wav.format, 1u) << "not a PCM WAV file: " << kChime.toStdString();
    EXPECT_EQ(wav.channels, 1u);
    EXPECT_TRUE(wav.rate == 44100 || wav.rate == 22050) << wav.rate;
    ASSERT_FALSE(wav.samples.empty());

    const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 1.5);
    // Starts and ends at silence: no click.
    EXPECT_LT(std::abs(wav.samples.front()), 0.002);
    EXPECT_LT(std::abs(wav.samples.back()), 0.002);
    // Clearly heard, far from clipping.
    double peak = 0;
    for (double s : wav.samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2);
    EXPECT_LT(peak, 0.7);
    // A bell dies away: the last tenth of a second is far softer than the first.
    const std::size_t tenth = wav.rate / 10;
    EXPECT_LT(rms(wav.samples, wav.samples.size() - tenth, tenth),
              0.1 * rms(wav.samples, 0, tenth));
}

QSoundEffect::Status loadedStatus(const QString& path) {
    QSoundEffect effect;
    QEventLoop loop;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() != QSoundEffect::Loading)
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // bounds a hung load
    effect.setSource(QUrl::fromLocalFile(path));
    if (effect.status() == QSoundEffect::Loading)
        loop.exec();
    return effect.status();
}

qsizetype threadCount() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// Qt loads sounds on a thread of its own that winds down after each load; a
// process that ends while it does leaves the sanitizer's leak check seeing
// Qt's half-freed loader. Wait (bounded) until the loader is gone.
void waitForThreadsBackTo(qsizetype count) {
    QElapsedTimer waited;
    waited.start();
    while (threadCount() > count && waited.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

TEST(Chime, QtSoundEffectLoadsIt) {
    const qsizetype threadsBefore = threadCount();
    EXPECT_EQ(loadedStatus(kChime), QSoundEffect::Ready);

    // The check tells a file Qt cannot play apart: the chime's header
    // claiming a compressed format.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.wav"));
    QByteArray bytes = readAll(kChime);
    ASSERT_GT(bytes.size(), 44);
    bytes[20] = 0x55;
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(loadedStatus(broken), QSoundEffect::Error);
    waitForThreadsBackTo(threadsBefore);
}

} // namespace
