#include "scene/CoinModulesBuilder.h"

#include "scene/GameSceneParts.h"

void CoinModulesBuilder::Build(const GameSceneParts& /*parts*/) {}
