#include "scene/GemModulesBuilder.h"

#include "scene/GameSceneParts.h"

void GemModulesBuilder::Build(const GameSceneParts& /*parts*/) {}
