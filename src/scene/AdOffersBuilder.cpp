#include "scene/AdOffersBuilder.h"

#include "scene/GameSceneParts.h"

void AdOffersBuilder::Build(GameSceneParts& parts) { (void)parts; }
