#include "scene/DronesBuilder.h"

#include "scene/GameSceneParts.h"

void DronesBuilder::Build(GameSceneParts& parts) { (void)parts; }
