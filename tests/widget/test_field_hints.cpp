// The hints under the settings dialog's file fields: a table of values per
// kind of field, and the dialog showing them as the user types.

#include "WidgetFixture.h"

#include "settings/FieldHints.h"
#include "settings/TFileNameEdit.h"
#include "settings/uDLGSettings.h"

#include "ui_uDLGSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// The tests compare these texts whole with the hints they get back, so a reworded hint has to be
// changed here as well. The texts come in three sets, for sounds, for the countdown's file and for
// the files the chime and the alarm open, because the same fault has a different consequence in
// each.
const QString kMissing = QStringLiteral("No such file: no sound will play.");
const QString kAddress = QStringLiteral("Only a file plays here, not a web address.");
const QString kNotWave = QStringLiteral("Not a WAV file: no sound will play.");
const QString kFormat = QStringLiteral("This WAV file does not play here: save it as plain PCM.");
const QString kTimerAddress = QStringLiteral("The timer opens only files, not web addresses.");
const QString kTimerMissing = QStringLiteral("No such file: the timer will open nothing.");
const QString kEventMissing = QStringLiteral("No such file: nothing will open.");
const QString kNotAFile = QStringLiteral("Not a regular file: not a sound Kestrine can play.");
const QString kTimerNotAFile = QStringLiteral("Not a regular file: the timer will open nothing.");
const QString kEventNotAFile = QStringLiteral("Not a regular file: nothing will open.");

// A tenth of a second of 16-bit mono silence; tag 3 makes its samples float.
QByteArray wave(quint16 tag = 1) {
    // The sixteen bytes of a plain fmt chunk, little-endian whatever the host: tag, channels,
    // frames a second, bytes a second, bytes a frame, bits a sample. The values must agree with
    // each other: 8000 frames of 2 bytes make 16000 bytes a second, so the 1600 bytes of data
    // below last 0.1 s.
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(tag, fmt.data());
    qToLittleEndian<quint16>(1, fmt.data() + 2);
    qToLittleEndian<quint32>(8000, fmt.data() + 4);
    qToLittleEndian<quint32>(16000, fmt.data() + 8);
    qToLittleEndian<quint16>(2, fmt.data() + 12);
    qToLittleEndian<quint16>(16, fmt.data() + 14);
    const QByteArray data(1600, '\0');
    // Both chunk sizes start as four zero bytes and are filled in afterwards by offset: the fmt
    // size at 8, behind "WAVE" and "fmt ", and the data size at 32, behind the 16 fmt bytes and
    // "data". A longer fmt chunk would shift the second offset.
    QByteArray body = "WAVEfmt " + QByteArray(4, '\0') + fmt + "data" + QByteArray(4, '\0') + data;
    qToLittleEndian<quint32>(16, body.data() + 8);
    qToLittleEndian<quint32>(quint32(data.size()), body.data() + 32);
    QByteArray file = "RIFF" + QByteArray(4, '\0') + body;
    // The RIFF size leaves out its own eight-byte header: 36 + 1600 = 1636 here, in a file of 1644
    // bytes.
    qToLittleEndian<quint32>(quint32(body.size()), file.data() + 4);
    return file;
}

class FieldHintsTest : public FormsTest {
protected:
    // A file in the test's folder, known to the fake desktop as existing.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
        // returns a path. The file is closed, and its bytes flushed, when f goes out of scope.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        desk.files << path;
        return path;
    }
};

} // namespace

TEST_F(FieldHintsTest, WhatEachKindOfFieldSaysOfAValue) {
    const QString playable = file("bell.wav", wave());
    const QString floating = file("float.wav", wave(3));
    const QString text = file("notes.txt", "Tea at four.\n");
    const QString folder = dir.filePath("music");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A named pipe is never opened: it would keep Kestrine waiting.
    const QString pipe = dir.filePath("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Neither path goes through file(), so desk.files doesn't list them; gone.wav below is in
    // neither list and never created.
    desk.notFiles = {folder, pipe};
    const QString missing = dir.filePath("gone.wav");
    const QString web = QStringLiteral("https://example.org/bell.wav");

    using K = TFileFieldKind;
    // The same form of value can get different answers by kind: a file: URL of an existing file is
    // missing to a sound field but opens for an event, and a folder is refused everywhere except
    // there.
    const struct {
        K kind;
        QString value;
        QString hint;
    } cases[] = {
        // Nothing chosen: nothing happens, and nothing needs saying.
        {K::Sound, "", ""},
        {K::TimerLaunch, "", ""},
        {K::EventLaunch, "", ""},
        // Sounds: an existing WAV file that the player takes.
        {K::Sound, playable, ""},
        {K::Sound, floating, kFormat},
        {K::Sound, text, kNotWave},
        {K::Sound, missing, kMissing},
        {K::Sound, folder, kNotAFile},
        {K::Sound, pipe, kNotAFile},
        {K::Sound, web, kAddress},
        {K::Sound, QUrl::fromLocalFile(playable).toString(), kMissing},
        // The countdown opens an existing file and nothing else.
        {K::TimerLaunch, text, ""},
        {K::TimerLaunch, playable, ""},
        {K::TimerLaunch, missing, kTimerMissing},
        {K::TimerLaunch, folder, kTimerNotAFile},
        {K::TimerLaunch, pipe, kTimerNotAFile},
        {K::TimerLaunch, web, kTimerAddress},
        {K::TimerLaunch, "mailto:me@example.org", kTimerAddress},
        // The chime and the alarm hand anything to the desktop's opener.
        {K::EventLaunch, text, ""},
        {K::EventLaunch, folder, ""},
        {K::EventLaunch, web, ""},
        {K::EventLaunch, QUrl::fromLocalFile(text).toString(), ""},
        {K::EventLaunch, pipe, kEventNotAFile},
        {K::EventLaunch, missing, kEventMissing},
        {K::EventLaunch, QUrl::fromLocalFile(missing).toString(), kEventMissing},
    };
    for (const auto& c : cases) {
        // The value goes in last, so that a percent sign inside it, as in an encoded URL, is not
        // taken for a place marker.
        SCOPED_TRACE(QString("kind %1, value \"%2\"").arg(int(c.kind)).arg(c.value).toStdString());
        EXPECT_EQ(FileFieldHint(c.kind, c.value, desk), c.hint);
    }
}

TEST_F(FieldHintsTest, TheDialogShowsThemAsTheUserTypesAndPlaysWhatPlays) {
    const QString playable = file("bell.wav", wave());
    TfrmDLGSettings dlg(nullptr, desk);
    Ui::TfrmDLGSettings& ui = *dlg.ui;
    // isVisible() is true only when every ancestor is shown too, so the checks on the hints need
    // the dialog on screen.
    dlg.show();
    // A launch field has neither button nor slider. Both pointers are null together, so the loop
    // tests play alone before it uses volume.
    const struct {
        TFileNameEdit* field;
        QLabel* hint;
        QToolButton* play;
        QSlider* volume;
        QString missingHint;
    } rows[] = {
        {ui.feLaunch, ui.lblLaunchHint, nullptr, nullptr, kTimerMissing},
        {ui.feSound, ui.lblSoundHint, ui.btnPlaySound, dlg.tbTimerVolume, kMissing},
        {ui.feChime, ui.lblChimeHint, ui.btnPlayChime, dlg.tbChimeVolume, kMissing},
        {ui.feChimeLaunch, ui.lblChimeLaunchHint, nullptr, nullptr, kEventMissing},
        {ui.feAlarm, ui.lblAlarmHint, ui.btnPlayAlarm, dlg.tbAlarmVolume, kMissing},
        {ui.feAlarmLaunch, ui.lblAlarmLaunchHint, nullptr, nullptr, kEventMissing},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.field->objectName().toStdString());
        // The hint can be visible only on the current page. This counts on each field lying
        // exactly two levels below its page.
        ui.nbSettings->setCurrentWidget(r.field->parentWidget()->parentWidget());
        r.field->setFileName(QString());
        EXPECT_FALSE(r.hint->isVisible());

        // Typed key by key: the hint follows each change.
        r.field->edit()->setFocus();
        // The path typed so far ends in "bel", which names no file; the "l.wav" typed next
        // completes it to bell.wav, and the hint must go.
        typeText(r.field->edit(), dir.path() + "/bel");
        EXPECT_TRUE(r.hint->isVisible());
        EXPECT_EQ(r.hint->text(), r.missingHint);
        EXPECT_EQ(r.field->edit()->accessibleDescription(), r.missingHint);
        if (r.play) {
            EXPECT_FALSE(r.play->isEnabled()) << "nothing to play";
        }
        typeText(r.field->edit(), "l.wav");
        EXPECT_FALSE(r.hint->isVisible());
        EXPECT_TRUE(r.field->edit()->accessibleDescription().isEmpty());

        if (r.play) {
            // Fatal, because click() does nothing on a disabled button and there would be no log
            // entry to take.
            ASSERT_TRUE(r.play->isEnabled());
            r.play->click();
            // takeLast() removes the entry it checks, which the check after the loop relies on.
            EXPECT_EQ(desk.log.takeLast(), "sound " + playable + " 100%");
            // At the volume its own slider shows, and only its own.
            r.volume->setValue(35);
            r.play->click();
            EXPECT_EQ(desk.log.takeLast(), "sound " + playable + " 35%");
            // Volume 0 still plays, and is logged as 0%.
            r.volume->setValue(0);
            r.play->click();
            EXPECT_EQ(desk.log.takeLast(), "sound " + playable + " 0%");
            r.volume->setValue(100);
        }
        // The value stays as typed.
        EXPECT_EQ(r.field->fileName(), playable);
    }
    // Every expected sound has been taken out by now, so whatever remains was played or opened
    // unasked, for example while typing in a launch field.
    EXPECT_TRUE(desk.log.isEmpty()) << desk.log.join("\n").toStdString();
}
