#include "scene/BallTemplates.h"

#include "content/BallData.h"
#include "platform/GameObject.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TrailRenderer.h"
#include "playfield/Ball.h"

using namespace Engine;
using Vantor::Gameplay::Balls::Ball;

Template BallTemplates::For(const BallData& data)
{
    const BallData* record = &data;
    return [record](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject(record->BallName, parent);
        root.SetLayer(Ball::c_BallLayer);
        auto& ball = root.AddComponent<Ball>();
        ball.BallData = record;
        ball.m_CollisionRadius = record->CollisionRadius;
        ball.m_CollisionMask = record->CollisionMask;

        auto& trail = root.AddComponent<TrailRenderer>();
        trail.SetSortingOrder(-1); // under the ball
        trail.SetTime(0.25f);
        trail.SetWidth(record->CollisionRadius * 1.3f, 0.0f);
        ball.Trail = &trail;

        GameObject& graphic = scene.CreateObject("Graphic", &root.transform());
        graphic.transform().SetLocalScale(c_GraphicScale);
        auto& sprite = graphic.AddComponent<SpriteRenderer>();
        sprite.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).ball);
        // The picture fills the collision circle at the graphic's resting scale.
        const float diameter = 2.0f * record->CollisionRadius / c_GraphicScale;
        sprite.SetSize({diameter, diameter});
        ball.m_BallGraphic = &graphic;
        return root;
    };
}
