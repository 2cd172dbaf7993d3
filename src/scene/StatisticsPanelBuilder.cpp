#include "scene/StatisticsPanelBuilder.h"

#include "scene/GameSceneParts.h"

void StatisticsPanelBuilder::Build(const GameSceneParts&) {}
