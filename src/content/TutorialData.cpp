#include "content/TutorialData.h"

#include "content/ContentReader.h"

TutorialData TutorialData::Read(ContentReader& /*reader*/) { return {}; }
