#pragma once
// Every authored record the game reads at start, as one value: filled by ContentLoader and
// then shared read-only by the scene for as long as the game runs.
#include "content/AchievementsData.h"
#include "content/AdOffersData.h"
#include "content/BallData.h"
#include "content/BlockData.h"
#include "content/BlockSupplyData.h"
#include "content/CardsData.h"
#include "content/ColorData.h"
#include "content/DronesData.h"
#include "content/EconomyData.h"
#include "content/FloatingTextData.h"
#include "content/LayoutData.h"
#include "content/ModuleData.h"
#include "content/NumberFormatData.h"
#include "content/PerksData.h"
#include "content/PlayFieldData.h"
#include "content/RosterData.h"
#include "content/ServicesData.h"
#include "content/StoreData.h"
#include "content/TutorialData.h"

#include <vector>

struct GameContent {
    PlayFieldData PlayField;          // playfield.toml
    std::vector<BallData> Balls;      // balls.toml, index = BallID
    RosterData Roster;                // roster.toml
    NumberFormatData NumberFormat;    // numbers.toml
    FloatingTextData FloatingText;    // floatingtext.toml
    std::vector<BlockData> Blocks;    // blocks.toml, the four shapes, index = ID
    std::vector<ColorData> Palettes;  // blocks.toml
    BlockSupplyData BlockSupply;      // blocks.toml, the tuning of the block supply
    std::vector<LayoutData> Layouts;  // layouts.toml, index = layout id
    LayoutData::Tuning Levels;        // layouts.toml
    EconomyData Economy;              // economy.toml
    AdOffersData AdOffers;            // economy.toml, its [ad_offers]
    StoreData Store;                  // economy.toml, [store]: the gem packs and the piggy bank product
    ModulesData Modules;              // modules.toml
    CardsData Cards;                  // cards.toml: cards, skills, summoned balls
    PerksData Perks;                  // perks.toml
    AchievementsData Achievements;    // achievements.toml
    TutorialData Tutorial;            // tutorial.toml: the phases and their hints
    DronesData Drones;                // drones.toml
    ServicesData Services;            // services.toml: profile, rivals, links
};
