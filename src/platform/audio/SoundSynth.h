#pragma once
// Makes the game's sounds at start instead of shipping sample files: short, soft tones
// with quick envelopes (a tap, a coin chime, a block break, a critical strike, a level-up
// arpeggio, a purchase, a refusal, an unlock), the clips of the game's audio library (a
// screen opening, a tab, a ball summoned or upgraded, an achievement shown and claimed, a
// card drawn, a ball discovered, a popup, four knocks on a block, a drone hit, the summoned
// balls' impacts, bursts and hum) and a calm
// music bed that loops without a seam. The same name always gives the same samples, so each
// clip is computed once per runtime and shared by every scene it builds (a reload asks again).
#include "AudioClip.h"

#include <string_view>
#include <vector>

namespace Engine {

class SoundSynth {
public:
    static constexpr int SampleRate = 44100;
    // The music: four bars of four beats at this tempo, looped.
    static constexpr int MusicBeatsPerMinute = 100;
    static constexpr int MusicBeats = 16;

    // The clip of that name, or null for an unknown name.
    static AudioClipPtr Make(std::string_view name);
    static const std::vector<std::string_view>& Names();
};

} // namespace Engine
