// GameCalls: the frame-rate lock and the sound, as the options screen leaves them.
#include "app/GameCalls.h"

#include "app/WordQuote.h"
#include "interface/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"

#include <string_view>
#include <utility>

namespace App {

namespace {
// The clips of the audio library by their field names (the first of the impacts).
Engine::AudioClipPtr Clip(const AudioLibrary& library, std::string_view name)
{
    // The table holds pointers to the library's fields, so building it copies no clip handles;
    // only the one that matches is copied on return. The names are typed by hand and must be
    // extended when the library gains a clip.
    const std::pair<std::string_view, const Engine::AudioClipPtr*> clips[] = {
        {"ScreenButton", &library.ScreenButton},
        {"TabSwitch", &library.TabSwitch},
        {"BallSpawn", &library.BallSpawn},
        {"BallUpgrade", &library.BallUpgrade},
        {"AchievementUnlocked", &library.AchievementUnlocked},
        {"AchievementClaimed", &library.AchievementClaimed},
        {"ItemDiscovery", &library.ItemDiscovery},
        {"BallDiscovery", &library.BallDiscovery},
        {"PopupShown", &library.PopupShown},
        {"DroneHit", &library.DroneHit},
        {"Music", &library.Music},
        {"SkillFire", &library.SkillFire},
        {"MeteorImpact", &library.MeteorImpact},
        {"MeteorExplosion", &library.MeteorExplosion},
        {"BlackHoleHum", &library.BlackHoleHum},
        {"CoinSplash", &library.CoinSplash},
        {"CoinBurst", &library.CoinBurst},
    };
    for (const auto& [clipName, clip] : clips)
        if (clipName == name)
            return *clip;
    // BasicBlockImpact is a list, so it cannot stand in the table of single clips. The empty test
    // guards front(), which may not be called on an empty list.
    if (name == "BasicBlockImpact" && !library.BasicBlockImpact.empty())
        return library.BasicBlockImpact.front();
    // Null stands for an unknown name or an empty impact list. A named field that is itself null
    // gives the same answer, so the caller needs one test for all three.
    return nullptr;
}
} // namespace

// Finds the object by name and then its component; lacking either gives null and the one message.
// `failure` is left alone on success.
AudioManager* GameCalls::Audio(Result* failure) const
{
    Engine::GameObject* object = m_Runtime.scene().Find("AudioManager");
    AudioManager* audio = object != nullptr ? object->GetComponent<AudioManager>() : nullptr;
    if (audio == nullptr)
        *failure = Result::Fail("the scene has no AudioManager");
    return audio;
}

void GameCalls::AddSound()
{
    Add("TargetFrameRate", "TargetFrameRate: the frame rate the engine aims at", [](const Args& args) {
        if (!args.empty())
            return Result::Fail("usage: TargetFrameRate");
        // The rate belongs to the engine's Time, so this command works without an AudioManager in
        // the scene.
        return Result::Ok(std::to_string(Engine::Time::targetFrameRate()));
    });
    Add("MusicState", "MusicState: playing, paused or stopped", [this](const Args& args) {
        Result failure;
        // The manager is looked up before the words are counted, so in a scene without one that
        // error is given even when the usage is wrong too.
        AudioManager* audio = Audio(&failure);
        if (audio == nullptr)
            return failure;
        if (!args.empty())
            return Result::Fail("usage: MusicState");
        const Engine::AudioSource* music = audio->MusicAudioSource;
        // The source itself is asked first, so "playing" means that it plays now, whatever the
        // manager's flag says.
        if (music != nullptr && music->isPlaying())
            return Result::Ok("playing");
        // With the source null or silent, the manager's flag decides: IsMusicPlaying still set
        // gives "stopped", and cleared gives "paused".
        return Result::Ok(audio->IsMusicPlaying ? "stopped" : "paused");
    });
    Add("SoundClones", "SoundClones: the effects sounding now, each on a clone of the sound template",
        [this](const Args& args) {
            Result failure;
            AudioManager* audio = Audio(&failure);
            if (audio == nullptr)
                return failure;
            if (!args.empty())
                return Result::Fail("usage: SoundClones");
            // Counts the children of m_AudioParent, so the number is right only as long as nothing
            // but sound clones is parented there.
            return Result::Ok(std::to_string(audio->m_AudioParent->childCount()));
        });
    Add("PlaySound", "PlaySound CLIP: plays a clip of the audio library (ScreenButton, BallSpawn, ...)",
        [this](const Args& args) {
            Result failure;
            AudioManager* audio = Audio(&failure);
            if (audio == nullptr)
                return failure;
            if (args.size() != 1)
                return Result::Fail("usage: PlaySound CLIP");
            // The name is matched exactly; null covers both an unknown name and a clip that is not
            // set, and PlaySound is never reached with it.
            const Engine::AudioClipPtr clip = Clip(audio->AudioLibrary, args[0]);
            if (clip == nullptr)
                return Result::Fail("no clip " + WordQuote::Quote(args[0]) + " in the audio library");
            audio->PlaySound(clip, 1.0f);
            return Result::Ok();
        });
}

} // namespace App
