#include "scene/TutorialViewsBuilder.h"

#include "scene/GameSceneParts.h"
#include "tutorial/Tutorial.h"

void TutorialViewsBuilder::Build(const GameSceneParts& /*parts*/, Tutorial& /*tutorial*/) {}
