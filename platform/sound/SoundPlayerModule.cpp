// The sound module: Kestrine's player over Qt Multimedia's sound effect,
// loaded by platform/SoundPlayer when the first sound plays.

#include "platform/SoundPlayer.h"

#include <QAudio>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class QtSoundPlayer : public platform::SoundPlayer {
public:
    void play(const QString& path, int volume) override {
        // One effect: a new request cuts off the sound still playing. An
        // effect that failed (no audio device, a file it cannot decode) is
        // built anew for the next request; failures stay silent.
        if (FSound && FSound->status() == QSoundEffect::Error)
            FSound.reset();
        if (!FSound)
            FSound = std::make_unique<QSoundEffect>();
        FSound->stop();
        FSound->setSource(QUrl::fromLocalFile(path));
        // The effect's volume is linear in the samples: a slider at half
        // must sound half as loud.
        const qreal perceived = qBound(0, volume, 100) / qreal(100);
        FSound->setVolume(float(QAudio::convertVolume(perceived, QAudio::LogarithmicVolumeScale,
                                                      QAudio::LinearVolumeScale)));
        FSound->play();
    }
    void stop() override {
        if (FSound)
            FSound->stop();
    }

private:
    std::unique_ptr<QSoundEffect> FSound;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* kestrine_make_sound_player() {
    return new QtSoundPlayer;
}
