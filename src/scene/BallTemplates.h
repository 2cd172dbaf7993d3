#pragma once
// The template of a kind of ball: a root with the ball of the record's kind (the plain Ball
// or one of the special kinds, with the kind's own values: the splash picture, the void
// interval, the pellet template ...), a trail, and a graphic child that keeps its own
// rotation and scale (0.45 at rest) for the reset animation. Stateless: the templates point
// at the records, which must outlive them.
#include "platform/Scene.h"

struct BallData;

class BallTemplates {
public:
    static constexpr float c_GraphicScale = 0.45f;
    static Engine::Template For(const BallData& data);
};
