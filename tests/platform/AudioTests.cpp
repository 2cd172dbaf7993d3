#include "EngineFixture.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>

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
        for (float v : clip->samples)
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 0.96f);
        // The same name always makes the same sound.
        EXPECT_EQ(SoundSynth::Make(name)->samples, clip->samples);
    }
    EXPECT_EQ(SoundSynth::Make("no such sound"), nullptr);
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
