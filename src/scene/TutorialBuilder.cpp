#include "scene/TutorialBuilder.h"

#include "scene/GameSceneParts.h"

void TutorialBuilder::Build(const GameSceneParts& /*parts*/) {}
