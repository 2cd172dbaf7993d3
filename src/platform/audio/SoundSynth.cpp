#include "SoundSynth.h"

#include "../Random.h"
#include "../Runtime.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Engine {

namespace {
constexpr double Tau = 6.283185307179586;

enum class Wave { Sine, Triangle, Soft }; // Soft: sine with a little second harmonic

// Whether a recipe makes its samples, or only tells its clip's length (for a clip made on
// first need).
enum class Mode { Make, Measure };

struct Buffer {
    std::vector<float> s;
    std::size_t frames = 0;
    bool wrap = false; // a loop: what runs past the end sounds again from the start
    bool measureOnly = false;
    Buffer(double seconds, Mode mode, bool loop = false)
        : frames(static_cast<std::size_t>(std::llround(seconds * SoundSynth::SampleRate))), wrap(loop),
          measureOnly(mode == Mode::Measure)
    {
        if (!measureOnly)
            s.assign(frames, 0.0f);
    }

    // Where sample `i` of something starting at sample `begin` lands; false past the end
    // of a clip that does not loop.
    bool Slot(std::size_t begin, std::size_t i, std::size_t* at) const
    {
        *at = begin + i;
        if (wrap)
            *at %= s.size();
        return *at < s.size();
    }

    // A note with a fast attack and an exponential decay; `glide` bends the pitch.
    void Note(double at, double freq, double length, double volume, Wave wave = Wave::Soft, double glide = 0.0)
    {
        if (measureOnly)
            return;
        const auto begin = static_cast<std::size_t>(at * SoundSynth::SampleRate);
        const auto count = static_cast<std::size_t>(length * SoundSynth::SampleRate);
        double phase = 0.0;
        std::size_t slot = 0;
        for (std::size_t i = 0; i < count && Slot(begin, i, &slot); ++i) {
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
            s[slot] += static_cast<float>(v * volume * attack * decay * std::max(0.0, release));
        }
    }

    // A short burst of filtered noise (the crack of a breaking block), faded in and out so
    // that it starts and ends at rest.
    void Noise(double at, double length, double volume, std::uint64_t seed)
    {
        if (measureOnly)
            return;
        Rng rng(seed);
        const auto begin = static_cast<std::size_t>(at * SoundSynth::SampleRate);
        const auto count = static_cast<std::size_t>(length * SoundSynth::SampleRate);
        float low = 0.0f;
        float band = 0.0f;
        std::size_t slot = 0;
        for (std::size_t i = 0; i < count && Slot(begin, i, &slot); ++i) {
            const double t = static_cast<double>(i) / SoundSynth::SampleRate;
            low += 0.35f * (rng.Range(-1.0f, 1.0f) - low); // one-pole low-pass: less hiss
            band += 0.02f * (low - band);                    // and what stays of a slow drift
            const double edges = std::min(1.0, t / 0.002) * std::min(1.0, (length - t) / 0.01);
            s[slot] += static_cast<float>((low - band) * volume * std::exp(-9.0 * t / length) * std::max(0.0, edges));
        }
    }

    // The clip, scaled down when its loudest sample passes `peak`.
    AudioClipPtr Finish(std::string_view name, float peak = 0.95f)
    {
        float loudest = 0.0f;
        for (float v : s)
            loudest = std::max(loudest, std::fabs(v));
        if (loudest > peak)
            for (float& v : s)
                v *= peak / loudest;
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::string(name);
        clip->sampleRate = SoundSynth::SampleRate;
        clip->samples = std::move(s);
        clip->madeLength = frames;
        return clip;
    }
};

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

AudioClipPtr Music(Mode mode)
{
    // Four bars of four beats over four calm chords (A minor, F, C, G): a low pad, a soft
    // bass on the first and third beats and an arpeggio in eighths on top. Written as a loop,
    // so the tails of the last bar ring on into the first and the seam cannot be heard.
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const double beat = 60.0 / SoundSynth::MusicBeatsPerMinute;
    Buffer b(SoundSynth::MusicBeats * beat, mode, true);
    for (int c = 0; c < 4; ++c) {
        const double bar = c * 4 * beat;
        for (int n : chords[c])
            b.Note(bar, Midi(n - 12), 4.4 * beat, 0.09, Wave::Sine);
        b.Note(bar, Midi(chords[c][0] - 24), 1.8 * beat, 0.12, Wave::Sine);
        b.Note(bar + 2 * beat, Midi(chords[c][0] - 24), 1.8 * beat, 0.09, Wave::Sine);
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int step = 0; step < 8; ++step)
            b.Note(bar + step * beat / 2, Midi(chords[c][pattern[step]] + 12), 0.7 * beat, step % 2 == 0 ? 0.05 : 0.035,
                   Wave::Triangle);
    }
    return b.Finish("music", 0.6f);
}

// The clips of the interface and the play field: short and soft, none louder than this.
constexpr float c_EffectPeak = 0.7f;

AudioClipPtr Effect(std::string_view name, Mode mode)
{
    if (name == "screen_button") { // a soft pop as a screen opens or closes
        Buffer b(0.16, mode);
        b.Note(0.0, Midi(76), 0.11, 0.35, Wave::Sine, 0.15);
        b.Note(0.04, Midi(83), 0.11, 0.2, Wave::Sine);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "tab_switch") { // a light tick
        Buffer b(0.08, mode);
        b.Note(0.0, Midi(88), 0.07, 0.3, Wave::Sine, -0.2);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "ball_spawn") { // a rising bubble
        Buffer b(0.32, mode);
        b.Note(0.0, Midi(67), 0.2, 0.3, Wave::Sine, 0.5);
        b.Note(0.07, Midi(79), 0.24, 0.22);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "ball_upgrade") { // three quick steps up
        Buffer b(0.36, mode);
        const int notes[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i)
            b.Note(i * 0.055, Midi(notes[i]), 0.22, 0.26);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "achievement_unlocked") { // a small fanfare
        Buffer b(0.56, mode);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            b.Note(i * 0.075, Midi(notes[i]), 0.32, 0.24);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "achievement_claimed") { // a chime with a sparkle
        Buffer b(0.46, mode);
        b.Note(0.0, Midi(84), 0.18, 0.28);
        b.Note(0.08, Midi(91), 0.36, 0.26);
        b.Note(0.12, Midi(96), 0.3, 0.1, Wave::Sine);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "item_discovery") { // a shimmer up a pentatonic run
        Buffer b(0.56, mode);
        const int notes[] = {74, 76, 79, 81, 86};
        for (int i = 0; i < 5; ++i)
            b.Note(i * 0.05, Midi(notes[i]), 0.3, 0.18, Wave::Sine);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "ball_discovery") { // a warm major arpeggio
        Buffer b(0.56, mode);
        const int notes[] = {67, 71, 74, 79};
        for (int i = 0; i < 4; ++i)
            b.Note(i * 0.07, Midi(notes[i]), 0.34, 0.22, Wave::Soft);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "popup_shown") { // a soft swish up
        Buffer b(0.22, mode);
        b.Noise(0.0, 0.16, 0.12, 5);
        b.Note(0.0, Midi(69), 0.18, 0.2, Wave::Sine, 0.35);
        return b.Finish(name, c_EffectPeak);
    }
    if (name.starts_with("impact_") && name.size() == 8 && name[7] >= '1' && name[7] <= '4') { // a block knocked
        const int variant = name[7] - '1';
        const double pitch[] = {196.0, 220.0, 247.0, 262.0};
        Buffer b(0.14, mode);
        b.Noise(0.0, 0.05, 0.22, 20 + static_cast<std::uint64_t>(variant));
        b.Note(0.0, pitch[variant], 0.12, 0.34, Wave::Triangle, -0.35);
        b.Note(0.0, pitch[variant] * 2.0, 0.06, 0.1, Wave::Sine);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "drone_hit") { // a metallic clank
        Buffer b(0.3, mode);
        b.Noise(0.0, 0.06, 0.2, 31);
        b.Note(0.0, 523.0, 0.26, 0.2, Wave::Triangle, -0.1);
        b.Note(0.0, 741.0, 0.2, 0.14, Wave::Sine, -0.1);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "skill_fire") { // a bright rising zap with a breath of air under it
        Buffer b(0.34, mode);
        b.Noise(0.0, 0.1, 0.14, 61);
        b.Note(0.0, Midi(72), 0.3, 0.24, Wave::Triangle, 0.6);
        b.Note(0.04, Midi(84), 0.24, 0.12, Wave::Sine, 0.4);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "meteor_impact") { // a heavy thud with a crackle
        Buffer b(0.3, mode);
        b.Noise(0.0, 0.16, 0.3, 41);
        b.Note(0.0, 98.0, 0.26, 0.4, Wave::Triangle, -0.5);
        b.Note(0.0, 147.0, 0.12, 0.16, Wave::Sine, -0.4);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "meteor_explosion") { // a deep boom with a long crackling tail
        Buffer b(0.9, mode);
        b.Noise(0.0, 0.5, 0.4, 43);
        b.Noise(0.12, 0.7, 0.18, 44);
        b.Note(0.0, 62.0, 0.8, 0.45, Wave::Sine, -0.45);
        b.Note(0.0, 93.0, 0.4, 0.2, Wave::Triangle, -0.5);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "black_hole_hum") { // a low hum that wavers and falls away
        Buffer b(1.2, mode);
        b.Note(0.0, 55.0, 1.2, 0.35, Wave::Soft, -0.2);
        b.Note(0.0, 57.0, 1.15, 0.25, Wave::Sine, -0.25); // the beat against the first makes it waver
        b.Note(0.05, 110.0, 1.0, 0.1, Wave::Sine, -0.3);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "coin_splash") { // a soft splash with a bright chink
        Buffer b(0.3, mode);
        b.Noise(0.0, 0.08, 0.14, 47);
        b.Note(0.02, Midi(91), 0.2, 0.2, Wave::Sine);
        return b.Finish(name, c_EffectPeak);
    }
    if (name == "coin_burst") { // a shower of coin chimes
        Buffer b(0.7, mode);
        const int notes[] = {86, 91, 88, 93, 95};
        for (int i = 0; i < 5; ++i)
            b.Note(i * 0.06, Midi(notes[i]), 0.3, 0.2, Wave::Sine);
        b.Noise(0.0, 0.1, 0.12, 53);
        return b.Finish(name, c_EffectPeak);
    }
    return nullptr;
}
} // namespace

const std::vector<std::string_view>& SoundSynth::Names()
{
    static const std::vector<std::string_view> names = {
        "tap",          "coin",       "break",          "crit",          "levelup",
        "purchase",     "error",      "unlock",         "music",         "screen_button",
        "tab_switch",   "ball_spawn", "ball_upgrade",   "achievement_unlocked", "achievement_claimed",
        "item_discovery", "ball_discovery", "popup_shown", "impact_1",   "impact_2",
        "impact_3",     "impact_4",   "drone_hit",      "meteor_impact", "meteor_explosion",
        "black_hole_hum", "coin_splash", "coin_burst",     "skill_fire"};
    return names;
}

namespace {
AudioClipPtr Synthesise(std::string_view name, Mode mode)
{
    if (name == "tap") {
        Buffer b(0.08, mode);
        b.Note(0.0, 880.0, 0.07, 0.35, Wave::Sine, -0.3);
        return b.Finish(name);
    }
    if (name == "coin") {
        Buffer b(0.30, mode);
        b.Note(0.0, Midi(83), 0.12, 0.30);
        b.Note(0.07, Midi(88), 0.22, 0.30);
        return b.Finish(name);
    }
    if (name == "break") {
        Buffer b(0.20, mode);
        b.Noise(0.0, 0.12, 0.45, 7);
        b.Note(0.0, 220.0, 0.15, 0.35, Wave::Triangle, -0.5);
        return b.Finish(name);
    }
    if (name == "crit") {
        Buffer b(0.25, mode);
        b.Note(0.0, Midi(76), 0.2, 0.3, Wave::Triangle, 0.6);
        b.Noise(0.0, 0.06, 0.2, 11);
        return b.Finish(name);
    }
    if (name == "levelup") {
        Buffer b(0.9, mode);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            b.Note(i * 0.11, Midi(notes[i]), 0.5, 0.28);
        return b.Finish(name);
    }
    if (name == "purchase") {
        Buffer b(0.35, mode);
        b.Note(0.0, Midi(79), 0.15, 0.3);
        b.Note(0.09, Midi(86), 0.25, 0.3);
        return b.Finish(name);
    }
    if (name == "error") {
        Buffer b(0.3, mode);
        b.Note(0.0, Midi(52), 0.12, 0.3, Wave::Triangle);
        b.Note(0.13, Midi(49), 0.16, 0.3, Wave::Triangle);
        return b.Finish(name);
    }
    if (name == "unlock") {
        Buffer b(1.1, mode);
        const int notes[] = {67, 71, 74, 79, 83};
        for (int i = 0; i < 5; ++i)
            b.Note(i * 0.09, Midi(notes[i]), 0.7, 0.22, Wave::Sine);
        return b.Finish(name);
    }
    if (name == "music")
        return Music(mode);
    return Effect(name, mode);
}

// The clips the current runtime has made so far. Every build of the scene asks for the
// whole library again (a prestige reloads the scene), and the music bed alone takes tens of
// milliseconds to make; the clips are read-only and the same for a name, so they are kept.
struct MadeClips {
    std::map<std::string, AudioClipPtr, std::less<>> byName;
};
} // namespace

AudioClipPtr SoundSynth::Make(std::string_view name)
{
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr)
        return Synthesise(name, Mode::Make);
    auto& made = runtime->services().Get<MadeClips>().byName;
    if (const auto found = made.find(name); found != made.end())
        return found->second;
    // Without a sound device nothing is heard: the clip knows its length, and its samples
    // are made only if something asks for them (AudioClip::Ready).
    const bool heard = runtime->devices().audio != nullptr;
    AudioClipPtr clip = Synthesise(name, heard ? Mode::Make : Mode::Measure);
    if (clip != nullptr && !heard)
        clip->make = [key = std::string(name)] { return Synthesise(key, Mode::Make)->samples; };
    if (clip != nullptr)
        made.emplace(std::string(name), clip);
    return clip;
}

} // namespace Engine
