#include "platform/SoundFile.h"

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

} // namespace

SoundCheck checkSound(QIODevice& device) {
    const QByteArray riff = device.read(12);
    if (riff.size() < 12 || riff.mid(8, 4) != "WAVE")
        return SoundCheck::NotWave;
    const bool bigEndian = riff.startsWith("RIFX");
    if (!bigEndian && !riff.startsWith("RIFF"))
        return SoundCheck::NotWave;
    const auto u16 = [bigEndian](const char* p) {
        return bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    };
    const auto u32 = [bigEndian](const char* p) {
        return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    };

    // The format chunk, first.
    const QByteArray format = device.read(8 + kFormatSize);
    if (format.size() < 8 + kFormatSize)
        return SoundCheck::NotWave;
    if (!format.startsWith("fmt ")) {
        // Another chunk first: a WAV file, but one the player gives up on.
        return SoundCheck::UnplayableFormat;
    }
    const quint32 size = u32(format.constData() + 4);
    if (size < kFormatSize)
        return SoundCheck::NotWave;
    const char* f = format.constData() + 8;
    const quint16 tag = u16(f);
    const quint16 channels = u16(f + 2);
    const quint32 rate = u32(f + 4);
    const quint16 bits = u16(f + 14);
    if ((tag != kFormatPcm && tag != kFormatUnknown) ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32) || channels == 0 || rate == 0)
        return SoundCheck::UnplayableFormat;

    // Then, straight after it (chunks are padded to an even length), the
    // sound data.
    const qint64 rest = qint64(size) - kFormatSize + (size & 1);
    if (rest > 0 && device.skip(rest) != rest)
        return SoundCheck::NotWave;
    const QByteArray data = device.read(8);
    if (data.size() < 8)
        return SoundCheck::NotWave;
    return data.startsWith("data") ? SoundCheck::Playable : SoundCheck::UnplayableFormat;
}

SoundCheck checkSoundFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SoundCheck::Unreadable;
    return checkSound(file);
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

} // namespace platform
