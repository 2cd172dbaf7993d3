#include "scene/PerksBuilder.h"

#include "items/PerkManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/GameSceneParts.h"

using namespace Engine;

// The offer, the notice and the list come with the perks.
PerkManager& PerksBuilder::Build(const GameSceneParts& parts)
{
    return parts.scene->CreateObject("PerkManager").AddComponent<PerkManager>();
}
