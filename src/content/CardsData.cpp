#include "content/CardsData.h"

#include "content/ContentReader.h"

// The reader of cards.toml comes with the card content.
CardsData CardsData::Read(ContentReader& /*reader*/) { return {}; }
