#include "scene/ServicesBuilder.h"

#include "scene/GameSceneParts.h"

void ServicesBuilder::Build(GameSceneParts& parts) { (void)parts; }
