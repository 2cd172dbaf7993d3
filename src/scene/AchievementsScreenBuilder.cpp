#include "scene/AchievementsScreenBuilder.h"

#include "scene/GameSceneParts.h"

void AchievementsScreenBuilder::Build(const GameSceneParts& /*parts*/) {}
