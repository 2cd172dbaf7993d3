#include "scene/PlayFieldBuilder.h"

#include "content/GameContent.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "content/BlockData.h"
#include "content/ColorData.h"
#include "foundation/PhysicsLayer.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/CameraManager.h"
#include "playfield/DummyBlock.h"
#include "playfield/FX_Block_Spawn.h"
#include "playfield/LevelLayout.h"
#include "scene/BlockTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Engine;

namespace {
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

PlayFieldBuilder::Result PlayFieldBuilder::Build(Scene& scene, const GameContent& content)
{
    const PlayFieldData& data = content.PlayField;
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
        wall.SetLayer(LayerNumber(PhysicsLayer::Obstacles));
        wall.AddComponent<EdgeCollider2D>().SetPoints(wallData.Outline());
        DrawWall(scene, wall.transform(), wallData.Outline(), wallData.Thickness, wallData.Color);
    }

    GameObject& obstacles = scene.CreateObject("Obstacles", result.field);
    for (const ObstacleData& o : data.Obstacles) {
        GameObject& obstacle = scene.CreateObject(o.Name, &obstacles.transform());
        obstacle.SetLayer(LayerNumber(PhysicsLayer::Obstacles));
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

    // The marker the camera keeps on screen, and the camera's fit to the window's shape. The
    // marker only lends its position, so it stays switched off like any bare marker.
    GameObject& boundary = scene.CreateObject("GameplayBoundary", result.field);
    boundary.transform().SetPosition(data.BoundaryMarker);
    boundary.SetActive(false);
    auto& fit = cameraObject.AddComponent<CameraManager>();
    fit.m_MainCamera = &camera;
    fit.m_GameplayBoundary = &boundary.transform();

    BuildBlocks(scene, *result.field, content);
    return result;
}

// The block supply (its templates in BlockTemplates), one layout object per authored
// layout (its slots are DummyBlock children) and the spawn wave. The level manager that
// picks among the layouts is wired by the scene, which knows the economy and the interface.
void PlayFieldBuilder::BuildBlocks(Scene& scene, Transform& field, const GameContent& content)
{
    using namespace Vantor::Gameplay::Balls;
    // The shapes, palettes and the supply's tuning come from blocks.toml.
    const std::vector<BlockData>& shapes = content.Blocks;
    const BlockSupplyData& supply = content.BlockSupply;
    // The kind weights live as long as the run: the manager rewrites the first two.
    RollTableData& rolls = scene.runtime().services().Get<RollTableData>();
    rolls.BlockRollTable = supply.RollWeights();

    GameObject& managerObject = scene.CreateObject("BlockManager", &field);
    auto& roller = managerObject.AddComponent<RollTable>();
    auto& manager = managerObject.AddComponent<BlockManager>();
    manager.BasicBlockBaseChance = supply.BasicBlockBaseChance;
    manager.SetCoinBlockChanceBase(supply.CoinBlockChance);
    manager.SetCoinBlockYieldBase(supply.CoinBlockYield);
    manager.MoneyBlockMultiplier = supply.MoneyBlockMultiplier;
    manager.FrostMultiplier = supply.FrostMultiplier;
    manager.m_BlockExplosionCount = supply.ExplosionCount;
    manager.RollTable = &roller;
    manager.BlockRollTable = &rolls;
    for (const BlockData& shape : shapes)
        manager.m_BlockData.push_back(&shape);
    for (const ColorData& palette : content.Palettes)
        manager.ColorPalettes.push_back(&palette);

    Block** templates[] = {&manager.m_SquareBlock, &manager.m_RectangleBlock, &manager.m_TriangleBlock, &manager.m_HexagonBlock};
    for (const BlockData& shape : shapes)
        *templates[shape.ID] = Block::CreateTemplate(scene, BlockTemplates::Block(shape), &managerObject.transform());
    manager.m_BlockExplosion = IPoolableObject::CreateTemplate(scene, BlockTemplates::Explosion(), &managerObject.transform());

    // Each pool starts as large as the most slots of its shape in any layout: the next
    // layout is laid out while the last block of the previous one is still on the field.
    int* counts[] = {&manager.m_SquaresPoolCount, &manager.m_RectanglesPoolCount, &manager.m_TrianglesPoolCount,
                     &manager.m_HexagonsPoolCount};
    GameObject& layouts = scene.CreateObject("Layouts", &field);
    for (const LayoutData& data : content.Layouts) {
        GameObject& layoutObject = scene.CreateObject(data.Name, &layouts.transform());
        auto& layout = layoutObject.AddComponent<LevelLayout>();
        layout.m_BlockManager = &manager;
        int perShape[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < data.Slots.size(); ++i) {
            const LayoutData::Slot& slot = data.Slots[i];
            GameObject& slotObject = scene.CreateObject("Slot" + std::to_string(i), &layoutObject.transform());
            slotObject.transform().SetPosition(slot.Position);
            auto& dummy = slotObject.AddComponent<DummyBlock>();
            dummy.blockShape = static_cast<DummyBlock::BlockShape>(slot.Shape);
            layout.DummyBlocks.push_back(&dummy);
            ++perShape[slot.Shape];
        }
        for (int shape = 0; shape < 4; ++shape)
            *counts[shape] = std::max(*counts[shape], perShape[shape] + 1);
    }

    const LayoutData::Tuning& levels = content.Levels;
    GameObject& wave = scene.CreateObject("BlockSpawnWave", &field);
    wave.transform().SetPosition(levels.WaveCentre);
    auto& spawn = wave.AddComponent<FX_Block_Spawn>();
    spawn.FX_SpawnPoint = &wave.transform();
    spawn.m_EndRadius = levels.WaveEndRadius;
    spawn.m_Timer = levels.WaveSeconds;
    spawn.m_CollMask = LayerMask(PhysicsLayer::Blocks);
}
