#include "scene/VideoAdsBuilder.h"

#include "scene/GameSceneParts.h"

void VideoAdsBuilder::Build(GameSceneParts& parts) { (void)parts; }
