#pragma once
// The template of a kind of ball: a root with the Ball (radius, mask and record of the
// kind), a trail, and a graphic child that keeps its own rotation and scale (0.45 at rest)
// for the reset animation.
#include "platform/Scene.h"

struct BallData;

class BallTemplates {
public:
    static constexpr float c_GraphicScale = 0.45f;
    static Engine::Template For(const BallData& data);
};
