// The options and the sound in the shipped game: a fresh install runs at 60 frames a second
// with music and effects on and saves the lock; switched off, effects make no sound clone
// (and the taps fall silent), music pauses and comes back where it paused; the saved
// switches apply at the next start; every effect's clone removes itself once it has sounded.
#include "support/GameSceneSupport.h"

#include "interface/AudioManager.h"
#include "interface/GUIToggle.h"
#include "interface/Options.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "playfield/Block.h"
#include "playfield/TouchDamage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace {
struct SoundGame {
    explicit SoundGame(void (*before)(Runtime&) = nullptr) : runtime(TestSupport::HeadlessOptions(3))
    {
        EXPECT_TRUE(runtime.Open(nullptr));
        if (before != nullptr)
            before(runtime);
        EXPECT_TRUE(TestSupport::StartShippedGame(runtime));
    }
    AudioManager& audio() { return TestSupport::Find<AudioManager>(runtime, "AudioManager"); }
    int clones() { return audio().m_AudioParent->childCount(); }
    // How often the silent device was asked to start a clip of that name.
    long started(const std::string& name)
    {
        const auto& played = dynamic_cast<const HeadlessAudioDevice&>(runtime.audio()).played();
        return std::count(played.begin(), played.end(), name);
    }
    // The player screen open on its options page, as a player opens it: its bottom button,
    // then its second tab, and the slide's time.
    void ShowOptions()
    {
        auto& ui = TestSupport::Find<UIManager>(runtime, "UIManager");
        if (!ui.m_ActiveScreen[4])
            ui.FocusToScreen(4);
        ui.TabSwitcher(1, UIManager::e_ScreenType::Player);
        Frames(20);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    Runtime runtime;
};
} // namespace

TEST(OptionsAndSound, AFreshInstallRunsAtSixtyWithMusicAndEffectsOn)
{
    SoundGame game;
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(game.runtime.prefs().GetInt("FPS60", -1), 1) << "the lock is saved at the first start";
    EXPECT_FALSE(game.runtime.prefs().HasKey("MSC")) << "the switches are saved when they are pressed";
    EXPECT_FALSE(game.runtime.prefs().HasKey("SFX"));
    AudioManager& audio = game.audio();
    EXPECT_TRUE(audio.IsMusicPlaying);
    EXPECT_TRUE(audio.IsSFXPlaying);
    EXPECT_TRUE(audio.MusicAudioSource->isPlaying());
    EXPECT_TRUE(audio.MusicAudioSource->loop);
    for (const GUIToggle* toggle : {TestSupport::Find<Options>(game.runtime, "Options").m_FPSToggle, audio.ToggleMusic,
                                    audio.ToggleSFX}) {
        EXPECT_TRUE(toggle->State);
        EXPECT_EQ(toggle->m_Text->text(), "On");
    }
}

TEST(OptionsAndSound, EffectsOffMakeNoCloneAndSilenceTheTaps)
{
    SoundGame game;
    AudioManager& audio = game.audio();
    audio.PlaySound(audio.AudioLibrary.BallSpawn, 1.0f);
    EXPECT_EQ(game.clones(), 1) << "every effect on a clone of its own";
    const auto* clone = audio.m_AudioParent->children().front()->gameObject().GetComponent<AudioSource>();
    EXPECT_EQ(clone->clip, audio.AudioLibrary.BallSpawn);
    EXPECT_TRUE(clone->isPlaying());
    game.Frames(static_cast<int>(audio.AudioLibrary.BallSpawn->Length() * 60.0) + 3);
    EXPECT_EQ(game.clones(), 0) << "a clone removes itself once its sound has stopped";

    audio.MuteSFX();
    EXPECT_FALSE(audio.IsSFXPlaying);
    EXPECT_EQ(game.runtime.prefs().GetInt("SFX", -1), 0);
    EXPECT_FALSE(audio.ToggleSFX->State);
    EXPECT_EQ(audio.ToggleSFX->m_Text->text(), "Off");
    audio.PlaySound(audio.AudioLibrary.BallSpawn, 1.0f);
    audio.PlaySound(audio.AudioLibrary.ScreenButton, 0.5f);
    game.Frames(1);
    EXPECT_EQ(game.clones(), 0) << "no clone at all";

    // A tap on a block: its knock sounds with effects on, not with them off.
    auto& touch = TestSupport::Find<TouchDamage>(game.runtime, "TouchDamage");
    GameObject* blocks = game.runtime.scene().Find("PlayField/BlockManager");
    Vector3 at{};
    for (Transform* child : blocks->transform().children())
        if (child->gameObject().activeInHierarchy() && child->gameObject().GetComponent<Vantor::Gameplay::Balls::Block>()) {
            at = child->position();
            break;
        }
    auto knocks = [&game] {
        long all = 0;
        for (const char* name : {"impact_1", "impact_2", "impact_3", "impact_4"})
            all += game.started(name);
        return all;
    };
    ASSERT_GE(touch.SpawnDamageToPosition(at), 1);
    EXPECT_EQ(knocks(), 0);
    audio.MuteSFX();
    EXPECT_EQ(game.runtime.prefs().GetInt("SFX", -1), 1);
    ASSERT_GE(touch.SpawnDamageToPosition(at), 1);
    EXPECT_GE(knocks(), 1);
}

TEST(OptionsAndSound, MusicOffThenOnResumesWhereItPaused)
{
    SoundGame game;
    AudioManager& audio = game.audio();
    EXPECT_EQ(game.started("music"), 1);
    game.Frames(60);
    audio.MuteMusic();
    EXPECT_FALSE(audio.IsMusicPlaying);
    EXPECT_FALSE(audio.MusicAudioSource->isPlaying());
    EXPECT_EQ(game.runtime.prefs().GetInt("MSC", -1), 0);
    EXPECT_EQ(audio.ToggleMusic->m_Text->text(), "Off");
    game.Frames(60);
    audio.MuteMusic();
    EXPECT_TRUE(audio.MusicAudioSource->isPlaying());
    EXPECT_EQ(game.runtime.prefs().GetInt("MSC", -1), 1);
    EXPECT_EQ(audio.ToggleMusic->m_Text->text(), "On");
    EXPECT_EQ(game.started("music"), 1) << "resumed, not started again";

    // Through the switch's own press on the options page: the same, both ways.
    game.ShowOptions();
    audio.ToggleMusic->m_Button->NotifyClick();
    EXPECT_FALSE(audio.IsMusicPlaying);
    EXPECT_FALSE(audio.ToggleMusic->State);
    audio.ToggleMusic->m_Button->NotifyClick();
    EXPECT_TRUE(audio.IsMusicPlaying);
    EXPECT_EQ(game.started("music"), 1);
}

TEST(OptionsAndSound, TheSavedSwitchesApplyAtTheNextStart)
{
    SoundGame game([](Runtime& runtime) {
        runtime.prefs().SetInt("FPS60", 0);
        runtime.prefs().SetInt("MSC", 0);
        runtime.prefs().SetInt("SFX", 0);
    });
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_EQ(game.runtime.prefs().GetInt("FPS60", -1), 0);
    AudioManager& audio = game.audio();
    EXPECT_FALSE(audio.IsMusicPlaying);
    EXPECT_FALSE(audio.MusicAudioSource->isPlaying());
    EXPECT_FALSE(audio.IsSFXPlaying);
    for (const GUIToggle* toggle : {TestSupport::Find<Options>(game.runtime, "Options").m_FPSToggle, audio.ToggleMusic,
                                    audio.ToggleSFX}) {
        EXPECT_FALSE(toggle->State);
        EXPECT_EQ(toggle->m_Text->text(), "Off");
    }
    audio.PlaySound(audio.AudioLibrary.PopupShown, 1.0f);
    EXPECT_EQ(game.clones(), 0);

    game.ShowOptions();
    TestSupport::Find<Options>(game.runtime, "Options").m_FPSToggle->m_Button->NotifyClick();
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(game.runtime.prefs().GetInt("FPS60", -1), 1);
}
