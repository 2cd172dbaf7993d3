/*
 * Adds speed times frame time to its object's z rotation, wrapped at 360 degrees to keep the angle
 * small.
 */
#include "playfield/FX_Swirl.h"

#include "interface/DisplaySettings.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <cmath>

void FX_Swirl::Update()
{
    if (DisplaySettings::Current().ReducedMotion)
        return;
    const float turned = transform().localRotationZ() + m_DegreesPerSecond * Engine::Time::deltaTime();
    transform().SetLocalRotationZ(std::fmod(turned, 360.0f));
}
