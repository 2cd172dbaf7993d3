#pragma once
// The shared sprite set: the pictures that floating texts, ball panels and the tutorial
// take their icons from. Filled at start from the generated art; the interface manager
// publishes it class-wide at wake.
#include "platform/ui/Sprite.h"

struct SpriteData {
    Engine::Sprite Coin;
    Engine::Sprite Gem;
    Engine::Sprite Star;
    Engine::Sprite Ball;
    Engine::Sprite NewBall;
    Engine::Sprite Block;
    Engine::Sprite CriticalStrike;
    Engine::Sprite Info;
    Engine::Sprite Level;
    Engine::Sprite TransparentImage; // no picture at all: an icon slot that shows nothing
    Engine::Sprite BallDefaultGraphic;
    Engine::Sprite Inventory;
    Engine::Sprite Tick;

    // The set made from the generated pictures (painted once per process).
    static SpriteData FromGeneratedArt();
};
