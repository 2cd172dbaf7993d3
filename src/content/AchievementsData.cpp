#include "content/AchievementsData.h"

#include "content/ContentReader.h"

AchievementsData AchievementsData::Read(ContentReader& /*reader*/) { return {}; }
