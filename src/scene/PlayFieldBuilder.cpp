#include "scene/PlayFieldBuilder.h"

#include "content/PlayFieldData.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "playfield/Block.h"

#include <cmath>
#include <string>

using namespace Engine;

namespace {
constexpr int c_BlockLayer = 3;

SpriteRenderer& Picture(GameObject& object, const Sprite& sprite, Vector2 size, Color color)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetColor(color);
    return renderer;
}

// A wall is drawn as one thin bar per segment, turned along it.
void DrawWall(Scene& scene, Transform& wall, const std::vector<Vector2>& outline, float thickness, Color color)
{
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[i + 1];
        const Vector2 d = b - a;
        GameObject& bar = scene.CreateObject("Segment" + std::to_string(i), &wall);
        bar.transform().SetPosition((a + b) * 0.5f);
        bar.transform().SetRotationZ(std::atan2(d.y, d.x) * Mathf::Rad2Deg);
        // A little longer than the segment so that corners close.
        Picture(bar, Sprite{}, {d.Magnitude() + thickness, thickness}, color);
    }
}
} // namespace

PlayFieldBuilder::Result PlayFieldBuilder::Build(Scene& scene, const PlayFieldData& data)
{
    const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(data.CameraSize);
    camera.SetBackgroundColor(data.BackgroundColor);

    Result result;
    GameObject& field = scene.CreateObject("PlayField");
    result.field = &field.transform();

    GameObject& walls = scene.CreateObject("Walls", result.field);
    for (const WallData& wallData : data.Walls) {
        GameObject& wall = scene.CreateObject(wallData.Name, &walls.transform());
        wall.SetLayer(PlayFieldData::c_ObstacleLayer);
        wall.AddComponent<EdgeCollider2D>().SetPoints(wallData.Outline());
        DrawWall(scene, wall.transform(), wallData.Outline(), wallData.Thickness, wallData.Color);
    }

    GameObject& obstacles = scene.CreateObject("Obstacles", result.field);
    for (const ObstacleData& o : data.Obstacles) {
        GameObject& obstacle = scene.CreateObject(o.Name, &obstacles.transform());
        obstacle.SetLayer(PlayFieldData::c_ObstacleLayer);
        obstacle.transform().SetPosition(o.Position);
        switch (o.Shape) {
        case ObstacleData::e_Shape::Circle:
            obstacle.AddComponent<CircleCollider2D>().SetRadius(o.Radius);
            Picture(obstacle, art.ball, {2.0f * o.Radius, 2.0f * o.Radius}, o.Color);
            break;
        case ObstacleData::e_Shape::Box:
            obstacle.transform().SetRotationZ(o.Rotation);
            obstacle.AddComponent<BoxCollider2D>().SetSize(o.Size);
            Picture(obstacle, art.block, o.Size, o.Color);
            break;
        case ObstacleData::e_Shape::Polygon: {
            // The collider is the polygon itself; its picture is a bar per edge, so the
            // deflector reads as a solid outline of its real shape.
            const std::vector<Vector2> corners = o.WorldCorners();
            std::vector<Vector2> local;
            for (Vector2 c : corners)
                local.push_back(c - o.Position);
            obstacle.AddComponent<PolygonCollider2D>().SetPoints(local);
            std::vector<Vector2> outline = corners;
            outline.push_back(corners.front());
            DrawWall(scene, obstacle.transform(), outline, 0.14f, o.Color);
            break;
        }
        }
    }

    GameObject& spawn = scene.CreateObject("BallSpawnPoint", result.field);
    spawn.transform().SetPosition(data.BallSpawnPoint);
    result.spawnPoint = &spawn.transform();
    BuildTestBlocks(scene, *result.field);
    return result;
}

void PlayFieldBuilder::BuildTestBlocks(Scene& scene, Transform& field)
{
    const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
    const Color coral{1.0f, 0.42f, 0.42f, 1.0f};
    const Color amber{1.0f, 0.74f, 0.3f, 1.0f};
    GameObject& blocks = scene.CreateObject("TestBlocks", &field);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column) {
            GameObject& block = scene.CreateObject("Block" + std::to_string(row * 6 + column), &blocks.transform());
            block.SetLayer(c_BlockLayer);
            block.transform().SetPosition({-3.25f + 1.3f * static_cast<float>(column), 2.0f + 0.7f * row});
            Picture(block, art.block, {1.1f, 0.55f}, row == 1 ? amber : coral);
            block.AddComponent<BoxCollider2D>().SetSize({1.1f, 0.55f});
            // Sturdy: these are for watching strikes, not for breaking.
            block.AddComponent<Vantor::Gameplay::Balls::Block>().m_BlockLife = 1e30f;
        }
}
