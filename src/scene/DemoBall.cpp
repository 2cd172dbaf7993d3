/*
 * Moves the ball by one sweep per frame, with at most one bounce in it, and leaves it turned for
 * the next frame.
 */
#include "scene/DemoBall.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Physics2D.h"

using namespace Engine;

void DemoBall::Update()
{
    const float distance = Speed * Time::deltaTime();
    // A frame in which no time passes leaves the ball alone.
    if (distance <= 0.0f)
        return;
    const Vector2 position = transform().position();
    const RaycastHit2D hit = Physics2D::CircleCast(position, Radius, Heading, distance, Mask);
    if (!hit) {
        transform().SetPosition(position + Heading * distance);
        return;
    }
    Heading = Vector2::Reflect(Heading, hit.normal).Normalized();
    // The rest of the frame's distance is dropped. With radius 0.38 the centre lands 0.399 from
    // the contact, so the next sweep starts clear of that surface.
    transform().SetPosition(hit.point + hit.normal * (Radius * 1.05f));
    PrefStore& prefs = scene().runtime().prefs();
    prefs.SetInt("DemoBounces", prefs.GetInt("DemoBounces") + 1);
}
