/*
 * Creates the audio manager's object, fills its library with synthesised clips and gives it a
 * music source, a parent for effects and a way to make new sound objects. The clips are made first
 * because the music source takes its clip from the library. No playback is started here.
 */
#include "scene/AudioBuilder.h"

#include "interface/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "playfield/SelfDestructTimer.h"

using namespace Engine;

namespace {
// The sound template: a source that removes its object once its sound has stopped.
GameObject& Sound(Scene& scene, Transform* parent)
{
    // The object comes without a clip, so whoever asks for one has to assign the sound and start
    // it.
    GameObject& object = scene.CreateObject("Sound", parent);
    object.AddComponent<AudioSource>();
    auto& timer = object.AddComponent<SelfDestructTimer>();
    timer.SoundStoppedActivator = true;
    return object;
}
} // namespace

AudioManager& AudioBuilder::Build(Scene& scene)
{
    GameObject& object = scene.CreateObject("AudioManager");
    auto& audio = object.AddComponent<AudioManager>();
    // A reference, so the clips are written straight into the manager's own library.
    AudioLibrary& clips = audio.AudioLibrary;
    clips.ScreenButton = SoundSynth::Make("screen_button");
    clips.TabSwitch = SoundSynth::Make("tab_switch");
    clips.BallSpawn = SoundSynth::Make("ball_spawn");
    clips.BallUpgrade = SoundSynth::Make("ball_upgrade");
    clips.AchievementUnlocked = SoundSynth::Make("achievement_unlocked");
    clips.AchievementClaimed = SoundSynth::Make("achievement_claimed");
    clips.ItemDiscovery = SoundSynth::Make("item_discovery");
    clips.BallDiscovery = SoundSynth::Make("ball_discovery");
    clips.PopupShown = SoundSynth::Make("popup_shown");
    // Four variants of the one impact sound, kept as a list.
    clips.BasicBlockImpact = {SoundSynth::Make("impact_1"), SoundSynth::Make("impact_2"), SoundSynth::Make("impact_3"),
                              SoundSynth::Make("impact_4")};
    clips.DroneHit = SoundSynth::Make("drone_hit");
    clips.Music = SoundSynth::Make("music");
    clips.MeteorImpact = SoundSynth::Make("meteor_impact");
    clips.MeteorExplosion = SoundSynth::Make("meteor_explosion");
    clips.BlackHoleHum = SoundSynth::Make("black_hole_hum");
    clips.CoinSplash = SoundSynth::Make("coin_splash");
    clips.CoinBurst = SoundSynth::Make("coin_burst");
    clips.SkillFire = SoundSynth::Make("skill_fire");

    auto& music = scene.CreateObject("Music", &object.transform()).AddComponent<AudioSource>();
    // Reads the library entry set above; moving this before that assignment would leave the music
    // source without its clip.
    music.clip = clips.Music;
    music.loop = true;
    music.SetVolume(0.6f); // a bed under the effects
    audio.MusicAudioSource = &music;
    audio.m_AudioParent = &scene.CreateObject("Sounds", &object.transform()).transform();
    // Stores the function itself, not an object made by it, so no sound object exists in the scene
    // until the function is called.
    audio.m_AudioSource = Sound;
    return audio;
}
