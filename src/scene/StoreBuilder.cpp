#include "scene/StoreBuilder.h"

#include "scene/GameSceneParts.h"

void StoreBuilder::Build(GameSceneParts& parts) { (void)parts; }
