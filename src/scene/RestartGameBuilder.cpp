#include "scene/RestartGameBuilder.h"

#include "scene/GameSceneParts.h"

RestartGameBuilder::Result RestartGameBuilder::Build(const GameSceneParts&) { return {}; }
