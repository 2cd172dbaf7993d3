#include "scene/SkillBarBuilder.h"

#include "items/ManaManager.h"
#include "items/SkillManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/GameSceneParts.h"

using namespace Engine;

// The bar and its buttons come with the skills.
SkillBarBuilder::Result SkillBarBuilder::Build(const GameSceneParts& parts)
{
    Result result;
    result.skills = &parts.scene->CreateObject("SkillManager").AddComponent<SkillManager>();
    result.mana = &parts.scene->CreateObject("ManaManager").AddComponent<ManaManager>();
    return result;
}
