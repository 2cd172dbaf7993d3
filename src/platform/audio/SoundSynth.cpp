#include "SoundSynth.h"

#include "../Random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr double Tau = 6.283185307179586;

enum class Wave { Sine, Triangle, Soft }; // Soft: sine with a little second harmonic

struct Buffer {
    std::vector<float> s;
    explicit Buffer(double seconds) : s(static_cast<std::size_t>(seconds * SoundSynth::SampleRate), 0.0f) {}

    // A note with a fast attack and an exponential decay; `glide` bends the pitch.
    void Note(double at, double freq, double length, double volume, Wave wave = Wave::Soft, double glide = 0.0)
    {
        const auto begin = static_cast<std::size_t>(at * SoundSynth::SampleRate);
        const auto count = static_cast<std::size_t>(length * SoundSynth::SampleRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && begin + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / SoundSynth::SampleRate;
            const double attack = std::min(1.0, t / 0.004);
            const double decay = std::exp(-4.5 * t / length);
            const double release = std::min(1.0, (length - t) / 0.01);
            phase += Tau * freq * (1.0 + glide * t / length) / SoundSynth::SampleRate;
            double v = 0.0;
            switch (wave) {
            case Wave::Sine: v = std::sin(phase); break;
            case Wave::Triangle: v = 2.0 / 3.14159265 * std::asin(std::sin(phase)); break;
            case Wave::Soft: v = 0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase); break;
            }
            s[begin + i] += static_cast<float>(v * volume * attack * decay * std::max(0.0, release));
        }
    }

    // A short burst of filtered noise (the crack of a breaking block).
    void Noise(double at, double length, double volume, std::uint64_t seed)
    {
        Rng rng(seed);
        const auto begin = static_cast<std::size_t>(at * SoundSynth::SampleRate);
        const auto count = static_cast<std::size_t>(length * SoundSynth::SampleRate);
        float low = 0.0f;
        for (std::size_t i = 0; i < count && begin + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / SoundSynth::SampleRate;
            low += 0.35f * (rng.Range(-1.0f, 1.0f) - low); // one-pole low-pass: less hiss
            s[begin + i] += static_cast<float>(low * volume * std::exp(-9.0 * t / length));
        }
    }

    AudioClipPtr Finish(std::string_view name)
    {
        float peak = 0.0f;
        for (float v : s)
            peak = std::max(peak, std::fabs(v));
        if (peak > 0.95f)
            for (float& v : s)
                v *= 0.95f / peak;
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::string(name);
        clip->sampleRate = SoundSynth::SampleRate;
        clip->samples = std::move(s);
        return clip;
    }
};

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

AudioClipPtr Music()
{
    // Four calm chords, two seconds each, with a soft arpeggio on top; loops seamlessly.
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    Buffer b(8.0);
    for (int c = 0; c < 4; ++c) {
        const double at = c * 2.0;
        for (int n : chords[c])
            b.Note(at, Midi(n - 12), 2.0, 0.10, Wave::Sine);
        for (int step = 0; step < 8; ++step)
            b.Note(at + step * 0.25, Midi(chords[c][step % 3] + 12), 0.35, 0.05, Wave::Triangle);
    }
    return b.Finish("music");
}
} // namespace

const std::vector<std::string_view>& SoundSynth::Names()
{
    static const std::vector<std::string_view> names = {"tap",      "coin",  "break",  "crit", "levelup",
                                                        "purchase", "error", "unlock", "music"};
    return names;
}

AudioClipPtr SoundSynth::Make(std::string_view name)
{
    if (name == "tap") {
        Buffer b(0.08);
        b.Note(0.0, 880.0, 0.07, 0.35, Wave::Sine, -0.3);
        return b.Finish(name);
    }
    if (name == "coin") {
        Buffer b(0.30);
        b.Note(0.0, Midi(83), 0.12, 0.30);
        b.Note(0.07, Midi(88), 0.22, 0.30);
        return b.Finish(name);
    }
    if (name == "break") {
        Buffer b(0.20);
        b.Noise(0.0, 0.12, 0.45, 7);
        b.Note(0.0, 220.0, 0.15, 0.35, Wave::Triangle, -0.5);
        return b.Finish(name);
    }
    if (name == "crit") {
        Buffer b(0.25);
        b.Note(0.0, Midi(76), 0.2, 0.3, Wave::Triangle, 0.6);
        b.Noise(0.0, 0.06, 0.2, 11);
        return b.Finish(name);
    }
    if (name == "levelup") {
        Buffer b(0.9);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            b.Note(i * 0.11, Midi(notes[i]), 0.5, 0.28);
        return b.Finish(name);
    }
    if (name == "purchase") {
        Buffer b(0.35);
        b.Note(0.0, Midi(79), 0.15, 0.3);
        b.Note(0.09, Midi(86), 0.25, 0.3);
        return b.Finish(name);
    }
    if (name == "error") {
        Buffer b(0.3);
        b.Note(0.0, Midi(52), 0.12, 0.3, Wave::Triangle);
        b.Note(0.13, Midi(49), 0.16, 0.3, Wave::Triangle);
        return b.Finish(name);
    }
    if (name == "unlock") {
        Buffer b(1.1);
        const int notes[] = {67, 71, 74, 79, 83};
        for (int i = 0; i < 5; ++i)
            b.Note(i * 0.09, Midi(notes[i]), 0.7, 0.22, Wave::Sine);
        return b.Finish(name);
    }
    if (name == "music")
        return Music();
    return nullptr;
}

} // namespace Engine
