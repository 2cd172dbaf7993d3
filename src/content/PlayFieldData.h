#pragma once
// The play field as authored in content/playfield.toml: the size of the screen in world
// units, the camera's framing, the background, where balls appear, and the walls and fixed
// obstacles that they reflect off. Read once at start and shared read-only by the play field.
#include "content/FieldBounds.h"
#include "content/ObstacleData.h"
#include "content/TapEffectData.h"
#include "content/WallData.h"
#include "platform/Vector.h"

#include <vector>

class ContentReader;

struct PlayFieldData {
    Engine::Vector2 FieldSize{9.0f, 16.0f}; // world width and height of the screen, centred on the origin
    float CameraSize = 8.0f;                // the camera's orthographic size: half the visible height
    // Where the field's left edge must stay visible: the camera widens until it is on screen.
    Engine::Vector2 BoundaryMarker{-4.5f, 0.0f};
    Engine::Color BackgroundColor;
    Engine::Vector2 BallSpawnPoint;         // where new and reset balls appear
    std::vector<WallData> Walls;
    std::vector<ObstacleData> Obstacles;
    float TouchDamage = 1.0f; // the tap attack: damage to every block within the radius
    float TouchRadius = 0.6f; // world units
    TapEffectData StrikeEffect = TapEffectData::Strike(); // where a tap struck blocks
    TapEffectData MissEffect = TapEffectData::Miss();     // where a tap struck nothing

    FieldBounds Bounds() const { return FieldBounds::Centred(FieldSize); }

    static PlayFieldData Read(ContentReader& reader);
};
