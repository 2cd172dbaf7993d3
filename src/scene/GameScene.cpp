#include "scene/GameScene.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TrailRenderer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "scene/DemoBall.h"
#include "scene/DemoHud.h"

#include <cmath>
#include <string>

using namespace Engine;

namespace GameScene {

namespace {
constexpr Color Field{0.071f, 0.078f, 0.165f, 1.0f};
constexpr Color Wall{0.29f, 0.32f, 0.5f, 1.0f};
constexpr Color CoralBlock{1.0f, 0.42f, 0.42f, 1.0f};
constexpr Color AmberBlock{1.0f, 0.74f, 0.3f, 1.0f};
constexpr Color Bumper{0.2f, 0.78f, 0.76f, 1.0f};
constexpr Color BallWhite{0.96f, 0.97f, 1.0f, 1.0f};
constexpr Color ButtonGreen{0.18f, 0.8f, 0.44f, 1.0f};

constexpr float HalfWidth = 4.3f;
constexpr float HalfHeight = 6.6f;

ProceduralArt::Sprites Art() { return ProceduralArt::Ensure(TextureRegistry::Shared()); }

GameObject& Solid(Scene& scene, const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color,
                  const Sprite& sprite = {})
{
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetColor(color);
    return object;
}

void BuildField(Scene& scene)
{
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(8.0f);
    camera.SetBackgroundColor(Field);

    GameObject& field = scene.CreateObject("PlayField");
    GameObject& walls = scene.CreateObject("Walls", &field.transform());
    walls.SetLayer(7);
    walls.AddComponent<EdgeCollider2D>().SetPoints({{-HalfWidth, -HalfHeight},
                                                    {HalfWidth, -HalfHeight},
                                                    {HalfWidth, HalfHeight},
                                                    {-HalfWidth, HalfHeight},
                                                    {-HalfWidth, -HalfHeight}});
    const float t = 0.12f;
    Solid(scene, "Bottom", &walls.transform(), {0, -HalfHeight - t / 2}, {2 * HalfWidth + 2 * t, t}, Wall);
    Solid(scene, "Top", &walls.transform(), {0, HalfHeight + t / 2}, {2 * HalfWidth + 2 * t, t}, Wall);
    Solid(scene, "Left", &walls.transform(), {-HalfWidth - t / 2, 0}, {t, 2 * HalfHeight}, Wall);
    Solid(scene, "Right", &walls.transform(), {HalfWidth + t / 2, 0}, {t, 2 * HalfHeight}, Wall);

    for (int side = -1; side <= 1; side += 2) {
        GameObject& bumper = Solid(scene, side < 0 ? "BumperLeft" : "BumperRight", &field.transform(),
                                   {2.0f * side, -2.5f}, {1.0f, 1.0f}, Bumper, Art().ball);
        bumper.SetLayer(7);
        bumper.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    }

    GameObject& blocks = scene.CreateObject("Blocks", &field.transform());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column) {
            const Vector2 at{-3.25f + 1.3f * column, 2.0f + 0.7f * row};
            GameObject& block = Solid(scene, "Block" + std::to_string(row * 6 + column), &blocks.transform(), at,
                                      {1.1f, 0.55f}, row == 1 ? AmberBlock : CoralBlock, Art().block);
            block.SetLayer(3);
            block.AddComponent<BoxCollider2D>().SetSize({1.1f, 0.55f});
        }
}

void SpawnBall(Scene& scene)
{
    Transform* field = &scene.Find("PlayField")->transform();
    GameObject& ball = Solid(scene, "Ball", field, {Random::Range(-2.0f, 2.0f), -5.0f}, {0.76f, 0.76f}, BallWhite,
                             Art().ball);
    ball.SetLayer(6);
    auto& trail = ball.AddComponent<TrailRenderer>();
    trail.SetSortingOrder(-1); // under the ball
    trail.SetTime(0.25f);
    trail.SetWidth(0.5f, 0.0f);
    trail.SetColorGradient(ColorGradient({0.55f, 0.75f, 1.0f, 0.6f}, {0.55f, 0.75f, 1.0f, 0.0f}));
    auto& motion = ball.AddComponent<DemoBall>();
    const float angle = Random::Range(30.0f, 150.0f) * Mathf::Deg2Rad;
    motion.Heading = {std::cos(angle), std::sin(angle)};
}

void BuildInterface(Scene& scene)
{
    GameObject& ui = scene.CreateObject("UI");
    ui.AddComponent<Canvas>();
    // The canvas sizes itself when it wakes, after this builder; the children below are
    // anchored against its reference size from the start.
    UIRect::Of(ui).SetSize({1080.0f, 1920.0f});

    GameObject& labelObject = scene.CreateObject("BallsLabel", &ui.transform());
    UIRect& labelRect = UIRect::Of(labelObject);
    labelRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    labelRect.SetSize({900.0f, 140.0f});
    labelRect.SetAnchoredPosition({0.0f, -150.0f});
    auto& label = labelObject.AddComponent<TextLabel>();
    label.SetFontSize(72.0f);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

    GameObject& buttonObject = scene.CreateObject("AddBallButton", &ui.transform());
    UIRect& buttonRect = UIRect::Of(buttonObject);
    buttonRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    buttonRect.SetSize({400.0f, 120.0f});
    buttonRect.SetAnchoredPosition({0.0f, 180.0f});
    auto& buttonImage = buttonObject.AddComponent<Image>();
    buttonImage.SetSprite(Art().panel);
    buttonImage.SetSliced(true);
    buttonImage.SetColor(ButtonGreen);
    auto& button = buttonObject.AddComponent<Button>();

    GameObject& captionObject = scene.CreateObject("Caption", &buttonObject.transform());
    UIRect::Of(captionObject).Stretch();
    auto& caption = captionObject.AddComponent<TextLabel>();
    caption.SetText("Add ball");
    caption.SetFontSize(54.0f);
    caption.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

    auto& hud = ui.AddComponent<DemoHud>();
    hud.BallsLabel = &label;
    hud.AddBallButton = &button;
    hud.SpawnBall = [&scene] { SpawnBall(scene); };
}

void Build(Scene& scene)
{
    BuildField(scene);
    BuildInterface(scene);
    auto* hud = scene.Find("UI")->GetComponent<DemoHud>();
    for (int i = 0; i < 3; ++i)
        hud->AddBall();
}
} // namespace

void Register() { SceneRegistry::Register(Name, Build); }

} // namespace GameScene
