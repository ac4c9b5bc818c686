// Writes Kestrine's own chime, the default sound of the countdown, the hourly
// chime and the alarm: one soft bell stroke, about 1.4 s, as a 16-bit mono
// PCM WAV file. Standard C++ only, and fully deterministic, so every build
// makes the same bytes.
//
//   make_chime OUTPUT.wav

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 1.4;
constexpr double kFundamental = 784.0; // G5: bright enough to be heard, not shrill
constexpr double kAttack = 0.004;      // a strike, but no click
constexpr double kRelease = 0.15;      // the tail fades to exact silence
constexpr double kPeak = 0.45;         // about -7 dBFS: audible, never startling

struct Partial {
    double ratio;     // of the fundamental
    double amplitude; // relative
    double decay;     // seconds for the partial to fall to 1/e
};

// A small bell: a low hum, the strike note, a minor third and a fifth above
// it, the octave, and two quickly dying inharmonic overtones that give the
// strike its metal. A twin of the strike note 1.2 Hz apart lets it beat
// gently as real bells do.
constexpr std::array<Partial, 8> kPartials{{
    {0.5, 0.30, 0.90},
    {1.0, 1.00, 0.55},
    {1.0 + 1.2 / kFundamental, 0.35, 0.60},
    {1.19, 0.18, 0.40},
    {1.5, 0.16, 0.35},
    {2.0, 0.40, 0.28},
    {2.74, 0.12, 0.16},
    {3.76, 0.07, 0.10},
}};

std::vector<std::int16_t> synthesize() {
    const int count = static_cast<int>(kRate * kSeconds);
    std::vector<double> wave(static_cast<std::size_t>(count));
    double loudest = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : kPartials)
            v += p.amplitude * std::exp(-t / p.decay) *
                 std::sin(2.0 * std::numbers::pi * kFundamental * p.ratio * t);
        // Raised-cosine edges: from silence at the first sample, to silence
        // at the last.
        if (t < kAttack)
            v *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttack);
        const double left = static_cast<double>(count - 1 - i) / kRate;
        if (left < kRelease)
            v *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / kRelease);
        wave[static_cast<std::size_t>(i)] = v;
        loudest = std::max(loudest, std::abs(v));
    }
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    const double scale = loudest > 0.0 ? kPeak * 32767.0 / loudest : 0.0;
    for (double v : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return samples;
}

void putLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string wavFile(const std::vector<std::int16_t>& samples) {
    constexpr int channels = 1;
    constexpr int bits = 16;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    putLE(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);                          // size of the format chunk
    putLE(out, 1, 2);                           // PCM
    putLE(out, channels, 2);                    //
    putLE(out, kRate, 4);                       //
    putLE(out, kRate * channels * bits / 8, 4); // bytes per second
    putLE(out, channels * bits / 8, 2);         // bytes per frame
    putLE(out, bits, 2);                        //
    out += "data";
    putLE(out, dataSize, 4);
    for (std::int16_t s : samples)
        putLE(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_chime OUTPUT.wav\n");
        return 2;
    }
    const std::filesystem::path target = argv[1];
    const std::filesystem::path partial = target.string() + ".part";
    const std::string bytes = wavFile(synthesize());
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "make_chime: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    // Replace in one step, so an interrupted build never leaves half a chime.
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "make_chime: cannot write %s: %s\n", target.c_str(),
                     error.message().c_str());
        std::filesystem::remove(partial, error);
        return 1;
    }
    return 0;
}
