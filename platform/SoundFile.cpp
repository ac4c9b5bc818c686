#include "platform/SoundFile.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

namespace platform {

namespace {

// The uncompressed-PCM format tags (0 is what some writers put there too).
constexpr quint16 kFormatUnknown = 0;
constexpr quint16 kFormatPcm = 1;
// The fields of a format chunk the player reads.
constexpr qint64 kFormatSize = 16;

struct TProbe {
    SoundCheck check = SoundCheck::NotWave;
    int64_t lengthMs = -1;
};

TProbe probe(QIODevice& device) {
    const QByteArray riff = device.read(12);
    if (riff.size() < 12 || riff.mid(8, 4) != "WAVE")
        return {};
    const bool bigEndian = riff.startsWith("RIFX");
    if (!bigEndian && !riff.startsWith("RIFF"))
        return {};
    const auto u16 = [bigEndian](const char* p) {
        return bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    };
    const auto u32 = [bigEndian](const char* p) {
        return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    };

    // The format chunk, first.
    const QByteArray format = device.read(8 + kFormatSize);
    if (format.size() < 8 + kFormatSize)
        return {};
    if (!format.startsWith("fmt ")) {
        // Another chunk first: a WAV file, but one the player gives up on.
        return {SoundCheck::UnplayableFormat};
    }
    const quint32 size = u32(format.constData() + 4);
    if (size < kFormatSize)
        return {};
    const char* f = format.constData() + 8;
    const quint16 tag = u16(f);
    const quint16 channels = u16(f + 2);
    const quint32 rate = u32(f + 4);
    const quint16 bits = u16(f + 14);
    if ((tag != kFormatPcm && tag != kFormatUnknown) ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32) || channels == 0 || rate == 0)
        return {SoundCheck::UnplayableFormat};

    // Then, straight after it (chunks are padded to an even length), the
    // sound data.
    const qint64 rest = qint64(size) - kFormatSize + (size & 1);
    if (rest > 0 && device.skip(rest) != rest)
        return {};
    const QByteArray data = device.read(8);
    if (data.size() < 8)
        return {};
    if (!data.startsWith("data"))
        return {SoundCheck::UnplayableFormat};
    // The length the data chunk declares, or what the file holds where it
    // ends sooner (a recording cut short).
    const int64_t bytesPerSecond = int64_t(rate) * channels * (bits / 8);
    int64_t bytes = u32(data.constData() + 4);
    const int64_t left = device.bytesAvailable();
    if (!device.isSequential() && left >= 0 && left < bytes)
        bytes = left;
    return {SoundCheck::Playable, bytes * 1000 / bytesPerSecond};
}

} // namespace

SoundCheck checkSound(QIODevice& device) {
    return probe(device).check;
}

SoundCheck checkSoundFile(const QString& path) {
    if (pathKind(path) == PathKind::NotAFile)
        return SoundCheck::NotAFile;
    QFile file;
    if (!openRegularFile(path, file))
        return SoundCheck::Unreadable;
    return checkSound(file);
}

int64_t soundLengthMs(const QString& path) {
    QFile file;
    if (!openRegularFile(path, file))
        return -1;
    return probe(file).lengthMs;
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

} // namespace platform
