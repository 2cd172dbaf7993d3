#pragma once
// The game's sound clips, one field per moment that makes a sound: the screens and tabs, the
// roster's summons and upgrades, achievements, card draws, discoveries, popups, the taps on
// blocks (several, one picked at random per tap), a drone hit, the music bed, the summoned
// balls at work and a skill firing. The audio manager plays every effect from this one set;
// the clips are made once at start.
#include "platform/audio/AudioClip.h"

#include <vector>

struct AudioLibrary {
    Engine::AudioClipPtr ScreenButton;
    Engine::AudioClipPtr TabSwitch;
    Engine::AudioClipPtr BallSpawn;
    Engine::AudioClipPtr BallUpgrade;
    Engine::AudioClipPtr AchievementUnlocked;
    Engine::AudioClipPtr AchievementClaimed;
    Engine::AudioClipPtr ItemDiscovery;
    Engine::AudioClipPtr BallDiscovery;
    Engine::AudioClipPtr PopupShown;
    std::vector<Engine::AudioClipPtr> BasicBlockImpact;
    Engine::AudioClipPtr DroneHit;
    Engine::AudioClipPtr Music;
    // The summoned balls: a meteor smashing blocks and bursting, a black hole's hum, the
    // block-money ball turning blocks to money and bursting into coins.
    Engine::AudioClipPtr MeteorImpact;
    Engine::AudioClipPtr MeteorExplosion;
    Engine::AudioClipPtr BlackHoleHum;
    Engine::AudioClipPtr CoinSplash;
    Engine::AudioClipPtr CoinBurst;
    Engine::AudioClipPtr SkillFire; // a skill button fires
};
