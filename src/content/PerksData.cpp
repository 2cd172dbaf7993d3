#include "content/PerksData.h"

#include "content/ContentReader.h"

// The reader of perks.toml comes with the perk content.
PerksData PerksData::Read(ContentReader& /*reader*/) { return {}; }
