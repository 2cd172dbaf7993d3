#include "EngineFixture.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

using namespace Engine;
using TestSupport::EngineFixture;

TEST(SoundSynth, EveryClipIsShortAudibleAndNeverClips)
{
    for (std::string_view name : SoundSynth::Names()) {
        SCOPED_TRACE(std::string(name));
        AudioClipPtr clip = SoundSynth::Make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->Length(), 0.05);
        EXPECT_LE(clip->Length(), name == "music" ? 10.0 : 1.2);
        float peak = 0.0f;
        for (float v : clip->Ready())
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 0.96f);
        // The same name always makes the same sound.
        EXPECT_EQ(SoundSynth::Make(name)->Ready(), clip->Ready());
    }
    EXPECT_EQ(SoundSynth::Make("no such sound"), nullptr);
}

// Without a sound device (a headless run) a clip is not made when it is asked for: it knows
// its length, and its samples are made the first time they are read, the same as those of
// a clip made at once.
TEST(SoundSynth, WithoutASoundDeviceClipsAreMadeWhenFirstRead)
{
    std::vector<AudioClipPtr> madeAtOnce;
    for (std::string_view name : SoundSynth::Names())
        madeAtOnce.push_back(SoundSynth::Make(name)); // no runtime: made at once
    EngineFixture game([](Scene&) {});
    for (std::size_t i = 0; i < madeAtOnce.size(); ++i) {
        SCOPED_TRACE(madeAtOnce[i]->name);
        AudioClipPtr clip = SoundSynth::Make(madeAtOnce[i]->name);
        EXPECT_TRUE(madeAtOnce[i]->Made());
        EXPECT_FALSE(clip->Made());
        EXPECT_EQ(clip->Length(), madeAtOnce[i]->Length());
        EXPECT_EQ(clip->Ready(), madeAtOnce[i]->samples);
        EXPECT_TRUE(clip->Made());
    }
}

// The clips of the game's audio library: every effect is short, stays clear of full scale
// and swings around silence (no offset that would thump as it starts and stops).
// Every build of a scene asks for the whole sound library again (a prestige reloads the
// scene); the runtime makes each clip once and hands the same one out after, while another
// runtime makes its own.
TEST(SoundSynth, ARuntimeMakesEachClipOnceForAllTheScenesItBuilds)
{
    std::vector<AudioClipPtr> built;
    auto build = [&built](Scene&) { built.push_back(SoundSynth::Make("music")); };
    AudioClipPtr first;
    {
        EngineFixture game(build);
        game.runtime.LoadScene("Test");
        ASSERT_EQ(built.size(), 2u);
        ASSERT_NE(built[0], nullptr);
        EXPECT_EQ(built[1], built[0]);
        for (std::string_view name : SoundSynth::Names())
            EXPECT_EQ(SoundSynth::Make(name), SoundSynth::Make(name)) << name;
        first = built[0];
    }
    EngineFixture next(build);
    ASSERT_EQ(built.size(), 3u);
    EXPECT_NE(built[2], first);
    EXPECT_EQ(built[2]->Ready(), first->Ready());
}

TEST(SoundSynth, TheLibraryEffectsAreShortSoftAndCentred)
{
    const char* effects[] = {"screen_button", "tab_switch",  "ball_spawn", "ball_upgrade",   "achievement_unlocked",
                             "achievement_claimed", "item_discovery", "ball_discovery", "popup_shown", "impact_1",
                             "impact_2", "impact_3", "impact_4", "drone_hit"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = SoundSynth::Make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_LT(clip->Length(), 0.6);
        double sum = 0.0;
        float peak = 0.0f;
        for (float v : clip->Ready()) {
            sum += v;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LT(peak, 0.8f) << "soft, far from full scale";
        EXPECT_GT(peak, 0.1f) << "but audible";
        EXPECT_LT(std::fabs(sum / static_cast<double>(clip->Ready().size())), 0.01 * peak) << "an offset from silence";
        EXPECT_LT(std::fabs(clip->Ready().front()), 0.01f) << "starts at rest";
        EXPECT_LT(std::fabs(clip->Ready().back()), 0.01f) << "ends at rest";
    }
}

// The music loops: its length is a whole number of beats and the jump from its last sample
// back to its first is no larger than the steps of the music itself (no click at the seam).
TEST(SoundSynth, TheMusicLoopsWithoutAClick)
{
    AudioClipPtr music = SoundSynth::Make("music");
    ASSERT_NE(music, nullptr);
    const std::vector<float>& s = music->Ready();
    constexpr int samplesPerBeat = SoundSynth::SampleRate * 60 / SoundSynth::MusicBeatsPerMinute;
    EXPECT_EQ(s.size() % samplesPerBeat, 0u);
    EXPECT_EQ(s.size() / samplesPerBeat, static_cast<std::size_t>(SoundSynth::MusicBeats));
    float largestStep = 0.0f;
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        sum += s[i];
    }
    const float seam = std::fabs(s.front() - s.back());
    EXPECT_LE(seam, largestStep);
    EXPECT_LT(seam, 0.01f);
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.005);
    for (float v : s)
        ASSERT_LT(std::fabs(v), 1.0f);
}

TEST(AudioSource, PlaysPausesResumesAndEndsWithItsClip)
{
    EngineFixture f;
    GameObject& object = f.scene().CreateObject("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = SoundSynth::Make("levelup"); // 0.9 s
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    f.Frames(30); // 0.5 s
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    f.Frames(120); // a pause does not use up the clip
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    f.Frames(30);
    EXPECT_FALSE(source.isPlaying());

    AudioSource& copy = source.Clone();
    EXPECT_EQ(copy.clip, source.clip);
    copy.loop = true;
    copy.Play();
    f.Frames(600);
    EXPECT_TRUE(copy.isPlaying());
    copy.gameObject().SetActive(false); // a source falls silent with its object
    EXPECT_FALSE(copy.isPlaying());
}
