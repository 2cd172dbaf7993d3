#include "scene/BallTemplates.h"

#include "content/BallData.h"
#include "foundation/PhysicsLayer.h"
#include "platform/GameObject.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TrailRenderer.h"
#include "playfield/Ball.h"
#include "playfield/FX_Splash.h"
#include "playfield/balls/FireBall.h"
#include "playfield/balls/FrostBall.h"
#include "playfield/balls/MoneyBall.h"
#include "playfield/balls/ShotgunBall.h"
#include "playfield/balls/ShotgunPellet.h"
#include "playfield/balls/SplashBall.h"
#include "playfield/balls/StaticBall.h"
#include "playfield/balls/VoidBall.h"

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {

// The splash picture: a soft glow as wide as the splash, fading as it swells.
Template SplashAnimation(float radius)
{
    return [radius](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Splash", parent);
        auto& sprite = root.AddComponent<SpriteRenderer>();
        sprite.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).glow);
        sprite.SetGlow(true);
        sprite.SetSize({2.0f * radius, 2.0f * radius});
        sprite.SetSortingOrder(-2); // under the ball and its trail
        root.AddComponent<FX_Splash>().m_Sprite = &sprite;
        return root;
    };
}

// The parts every ball has: the record, radius and mask, a trail under it and the graphic
// child that keeps its own rotation and scale. Returns the graphic's sprite.
SpriteRenderer& Dress(Scene& scene, GameObject& root, Ball& ball, const BallData& record, float radius)
{
    ball.BallData = &record;
    ball.m_CollisionRadius = radius;
    ball.m_CollisionMask = record.CollisionMask;

    auto& trail = root.AddComponent<TrailRenderer>();
    trail.SetSortingOrder(-1); // under the ball
    trail.SetTime(0.25f);
    trail.SetWidth(radius * 1.3f, 0.0f);
    ball.Trail = &trail;

    GameObject& graphic = scene.CreateObject("Graphic", &root.transform());
    graphic.transform().SetLocalScale(BallTemplates::c_GraphicScale);
    auto& sprite = graphic.AddComponent<SpriteRenderer>();
    sprite.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).ball);
    // The picture fills the collision circle at the graphic's resting scale.
    const float diameter = 2.0f * radius / BallTemplates::c_GraphicScale;
    sprite.SetSize({diameter, diameter});
    ball.m_BallGraphic = &graphic;
    return sprite;
}

// A pellet of a shotgun kind: smaller, in the kind's colours, not part of the roster.
Template Pellet(const BallData* record)
{
    return [record](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject(record->BallName + " Pellet", parent);
        root.SetLayer(LayerNumber(PhysicsLayer::Balls));
        auto& pellet = root.AddComponent<ShotgunPellet>();
        pellet.m_Lives = record->PelletLives;
        SpriteRenderer& image = Dress(scene, root, pellet, *record, record->PelletRadius);
        image.SetColor(record->BallColor);
        pellet.Trail->SetColorGradient(record->BallTrailColor);
        pellet.m_Image = &image;
        return root;
    };
}

// The ball of the record's kind, with the kind's own values.
Ball& AddKind(GameObject& root, const BallData& record)
{
    switch (record.ballKind) {
    case BallData::BallKind::Basic: break;
    case BallData::BallKind::Fire: return root.AddComponent<FireBall>();
    case BallData::BallKind::Frost: return root.AddComponent<FrostBall>();
    case BallData::BallKind::Money: return root.AddComponent<MoneyBall>();
    case BallData::BallKind::Splash: {
        auto& ball = root.AddComponent<SplashBall>();
        ball.m_CollRadius = record.SplashRadius;
        ball.m_CollMask = LayerMask(PhysicsLayer::Blocks);
        ball.m_SplashAnimation = SplashAnimation(record.SplashRadius);
        return ball;
    }
    case BallData::BallKind::Static: return root.AddComponent<StaticBall>();
    case BallData::BallKind::Void: {
        auto& ball = root.AddComponent<VoidBall>();
        ball.DamageInterval = record.DamageInterval;
        return ball;
    }
    case BallData::BallKind::Shotgun: {
        auto& ball = root.AddComponent<ShotgunBall>();
        ball.m_NumberOfPellets = record.NumberOfPellets;
        ball.m_ShotgunPellet = Pellet(&record);
        return ball;
    }
    }
    return root.AddComponent<Ball>();
}

} // namespace

Template BallTemplates::For(const BallData& data)
{
    const BallData* record = &data;
    return [record](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject(record->BallName, parent);
        root.SetLayer(LayerNumber(PhysicsLayer::Balls));
        Ball& ball = AddKind(root, *record);
        Dress(scene, root, ball, *record, record->CollisionRadius);
        return root;
    };
}
