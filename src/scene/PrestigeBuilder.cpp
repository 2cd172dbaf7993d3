#include "scene/PrestigeBuilder.h"

#include "scene/GameSceneParts.h"

void PrestigeBuilder::Build(const GameSceneParts& /*parts*/) {}
