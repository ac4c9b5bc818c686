// The sound check of the settings dialog against Qt's own player: a file the
// check calls playable loads in QSoundEffect, and one it turns down does not.

#include "platform/SoundFile.h"

#include "platform/RegularFile.h"
#include "platform/SoundPlayer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::SoundCheck;

QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray be16(quint16 v) {
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}
QByteArray be32(quint32 v) {
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray chunk(const char* id, const QByteArray& body, bool bigEndian = false) {
    QByteArray c = QByteArray(id, 4) + (bigEndian ? be32(body.size()) : le32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

struct Format {
    quint16 tag = 1, channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
};

QByteArray fmtBody(const Format& f, bool bigEndian = false) {
    const auto u16 = bigEndian ? be16 : le16;
    const auto u32 = bigEndian ? be32 : le32;
    const quint16 align = quint16(f.channels * ((f.bits + 7) / 8));
    return u16(f.tag) + u16(f.channels) + u32(f.rate) + u32(f.rate * align) + u16(align) +
           u16(f.bits);
}

// A WAV file: the container, the chunks in order, the size field right.
QByteArray riff(const QByteArray& chunks, const char* container = "RIFF") {
    const bool big = qstrcmp(container, "RIFX") == 0;
    return QByteArray(container) + (big ? be32(chunks.size() + 4) : le32(chunks.size() + 4)) +
           "WAVE" + chunks;
}

// A tenth of a second of silence in format f.
QByteArray silence(const Format& f) {
    return QByteArray(int(f.rate / 10) * f.channels * ((f.bits + 7) / 8), f.bits == 8 ? '\x80' : 0);
}

QByteArray wav(const Format& f) {
    return riff(chunk("fmt ", fmtBody(f)) + chunk("data", silence(f)));
}

// What Qt's sound effect makes of a file: "ready" or "error", asked of a
// process of its own (sound_probe). Qt 6.4's sample loader now and then
// loses a request: the probe is then left with nothing but its idle event
// loop (its loading thread has ended) and never answers, however long it
// is given; under load one probe in a hundred did. Such a probe is asked
// again in a new process. Bounded: three probes that do not answer count
// as no answer.
QString qtVerdict(const QString& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess probe;
        probe.start(QStringLiteral(KESTRINE_SOUND_PROBE), {path});
        if (probe.waitForFinished(10000))
            return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
        probe.kill();
        probe.waitForFinished();
    }
    return QStringLiteral("no answer");
}

} // namespace

namespace platform {
void PrintTo(SoundCheck c, std::ostream* os) {
    switch (c) {
    case SoundCheck::Playable:
        *os << "Playable";
        return;
    case SoundCheck::NotAFile:
        *os << "NotAFile";
        return;
    case SoundCheck::Unreadable:
        *os << "Unreadable";
        return;
    case SoundCheck::NotWave:
        *os << "NotWave";
        return;
    case SoundCheck::UnplayableFormat:
        *os << "UnplayableFormat";
        return;
    }
    *os << int(c);
}

} // namespace platform

TEST(SoundFile, TheCheckAgreesWithQtsPlayer) {
    const Format pcm16;
    Format pcm8;
    pcm8.bits = 8;
    Format stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    Format pcm24;
    pcm24.bits = 24;
    Format float32;
    float32.tag = 3;
    float32.bits = 32;
    Format adpcm;
    adpcm.tag = 2;
    adpcm.bits = 4;
    Format extensible;
    extensible.tag = 0xFFFE;
    Format noChannels;
    noChannels.channels = 0;

    const QByteArray info = chunk("LIST", QByteArray("INFOISFT\x05\0\0\0Test\0", 17));
    const QByteArray format = chunk("fmt ", fmtBody(pcm16));
    const QByteArray data = chunk("data", silence(pcm16));
    struct Case {
        const char* name;
        QByteArray bytes;
        SoundCheck check;
        // Whether Qt's player comes to a verdict on it at all: on a file that
        // ends before its header does, it waits for more for ever (and plays
        // nothing).
        bool qtDecides = true;
    };
    const Case cases[] = {
        {"16-bit mono", wav(pcm16), SoundCheck::Playable},
        {"8-bit mono", wav(pcm8), SoundCheck::Playable},
        {"16-bit stereo", wav(stereo), SoundCheck::Playable},
        {"24-bit mono", wav(pcm24), SoundCheck::Playable},
        {"a longer format chunk", riff(chunk("fmt ", fmtBody(pcm16) + le16(0)) + data),
         SoundCheck::Playable},
        // Tags, as editors and converters write them: Qt 6.4's player stops
        // at any chunk it does not know.
        {"a list chunk before the format", riff(info + format + data),
         SoundCheck::UnplayableFormat},
        {"a list chunk before the data", riff(format + info + data), SoundCheck::UnplayableFormat},
        {"an odd-sized chunk before the data", riff(format + chunk("junk", "abc") + data),
         SoundCheck::UnplayableFormat},
        {"float samples", wav(float32), SoundCheck::UnplayableFormat},
        {"compressed samples", wav(adpcm), SoundCheck::UnplayableFormat},
        {"an extensible format", wav(extensible), SoundCheck::UnplayableFormat},
        {"no channels", wav(noChannels), SoundCheck::UnplayableFormat},
        {"text", "This is not a sound.\n", SoundCheck::NotWave},
        {"empty", "", SoundCheck::NotWave, false},
        {"RIFF but not WAVE", QByteArray("RIFF\4\0\0\0AVI ", 12), SoundCheck::NotWave},
        {"a header cut short", "RIFF", SoundCheck::NotWave, false},
        {"a header and nothing more", riff({}), SoundCheck::NotWave},
        {"no data", riff(format), SoundCheck::NotWave},
        {"a format chunk cut short", riff(chunk("fmt ", fmtBody(pcm16).left(10))),
         SoundCheck::NotWave},
        {"a format chunk longer than the file",
         riff(QByteArray("fmt ") + le32(1u << 30) + fmtBody(pcm16)), SoundCheck::NotWave, false},
    };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(platform::checkSound(buffer), c.check);

        const QString path = dir.filePath(QStringLiteral("sound%1.wav").arg(++n));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(platform::checkSoundFile(path), c.check);
        if (c.qtDecides) {
            EXPECT_EQ(qtVerdict(path), c.check == SoundCheck::Playable ? QStringLiteral("ready")
                                                                       : QStringLiteral("error"));
        }
    }
    EXPECT_EQ(platform::checkSoundFile(dir.filePath(QStringLiteral("missing.wav"))),
              SoundCheck::Unreadable);
}

TEST(SoundFile, BigEndianContainers) {
    Format pcm16;
    const QByteArray rifx = riff(
        chunk("fmt ", fmtBody(pcm16, true), true) + chunk("data", silence(pcm16), true), "RIFX");
    QBuffer buffer;
    buffer.setData(rifx);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::checkSound(buffer), SoundCheck::Playable);
}

TEST(SoundFile, KestrinesOwnChimePlays) {
    EXPECT_EQ(platform::checkSoundFile(QStringLiteral(KESTRINE_CHIME_FILE)), SoundCheck::Playable);
}

// How long a sound plays, from its headers: what a ringing sound waits for
// before it plays again. A file cut short plays what it holds.
TEST(SoundFile, ItsLengthComesFromItsHeaders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const char* name, const QByteArray& data) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    Format mono8k;                    // 16 000 bytes a second
    Format stereo44{1, 2, 44100, 16}; // 176 400 bytes a second
    const QByteArray twoSeconds(32000, '\0');
    // Its data chunk says two seconds, and holds half of one.
    const QByteArray cut =
        riff(chunk("fmt ", fmtBody(mono8k)) + "data" + le32(32000) + QByteArray(8000, '\0'));
    const struct {
        const char* name;
        QByteArray data;
        int64_t lengthMs;
    } cases[] = {
        {"tenth.wav", wav(mono8k), 100},
        {"two.wav", riff(chunk("fmt ", fmtBody(mono8k)) + chunk("data", twoSeconds)), 2000},
        {"stereo.wav",
         riff(chunk("fmt ", fmtBody(stereo44)) + chunk("data", QByteArray(176400, 0))), 1000},
        {"cut.wav", cut, 500},
        {"float.wav", wav(Format{3, 1, 8000, 32}), -1},
        {"text.wav", "not a sound", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::soundLengthMs(write(c.name, c.data)), c.lengthMs);
    }
    EXPECT_EQ(platform::soundLengthMs(dir.filePath(QStringLiteral("missing.wav"))), -1);
}

// A path in a sound or launch setting that is not a regular file: a named
// pipe without a writer, a link to one, a device, a folder, a socket. None is
// a file, none is opened in a way that waits, none is a sound. A watchdog
// ends the test if anything waits.
TEST(SoundFile, PathsThatAreNotFilesAreNeverWaitedOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath(QStringLiteral("link.wav"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString folder = dir.filePath(QStringLiteral("folder.wav"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString socketPath = dir.filePath(QStringLiteral("socket.wav"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto closeSocket = qScopeGuard([sock] { ::close(sock); });

    ::alarm(20);
    const auto calmDown = qScopeGuard([] { ::alarm(0); });
    for (const QString& path :
         {fifo, linkToFifo, QStringLiteral("/dev/zero"), folder, socketPath}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(platform::pathKind(path), platform::PathKind::NotAFile);
        EXPECT_EQ(platform::checkSoundFile(path), SoundCheck::NotAFile);
        EXPECT_EQ(platform::soundLengthMs(path), -1);
        EXPECT_EQ(platform::readRegularFile(path, 64), std::nullopt);
    }
    // A regular file, and a link to one, are files.
    const QString chime = QStringLiteral(KESTRINE_CHIME_FILE);
    const QString linkToChime = dir.filePath(QStringLiteral("chime.wav"));
    ASSERT_TRUE(QFile::link(chime, linkToChime));
    for (const QString& path : {chime, linkToChime}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(platform::pathKind(path), platform::PathKind::File);
        EXPECT_EQ(platform::readRegularFile(path, 4), QByteArray("RIFF"));
    }
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));
    EXPECT_EQ(platform::pathKind(missing), platform::PathKind::Missing);
}

// The player is a module of its own, loaded with the first sound: found
// beside the program in the build tree; where it is missing the sounds are
// silence, and the reason is told.
TEST(SoundPlayer, TheModuleLoadsFromBesideTheProgramOrSaysWhyNot) {
    QString why;
    std::unique_ptr<platform::SoundPlayer> player =
        platform::loadSoundPlayer(QStringLiteral(KESTRINE_PROGRAM), &why);
    ASSERT_NE(player, nullptr) << why.toStdString();
    player->stop();

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    why.clear();
    EXPECT_EQ(platform::loadSoundPlayer(elsewhere.filePath(QStringLiteral("kestrine")), &why),
              nullptr);
    EXPECT_FALSE(why.isEmpty());
}
