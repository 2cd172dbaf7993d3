/*
 * Assembles the scene "Game" in one pass: each step creates objects or calls a builder, then
 * stores pointers between the managers. Register keeps a closure under the scene's name; when it
 * runs, Build lays out the field, interface, screens, sound, economy, roster and levels, then
 * fills one GameSceneParts that the remaining builders read. The order of the calls carries the
 * dependencies, because a step picks up what earlier ones created, often from fields of the
 * UIManager or by looking up an object's name. The optional adjustment and the wiring check follow
 * once Build has returned.
 */
#include "scene/GameScene.h"

#include "content/GameContent.h"
#include "economy/OfflineIncomeManager.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/PhysicsLayer.h"
#include "foundation/TimeManager.h"
#include "foundation/Wiring.h"
#include "interface/AudioManager.h"
#include "interface/Options.h"
#include "interface/UIManager.h"
#include "modules/ModuleManager.h"
#include "monetization/AdOfferManager.h"
#include "monetization/IAPStoreManager.h"
#include "monetization/VideoAdManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "save/PlayerData.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsManager.h"
#include "services/GoogleLeaderboards.h"
#include "roster/BallManager.h"
#include "scene/AchievementsScreenBuilder.h"
#include "scene/AdOffersBuilder.h"
#include "scene/AudioBuilder.h"
#include "scene/BallPopupsBuilder.h"
#include "scene/BallScreenBuilder.h"
#include "scene/BallTemplates.h"
#include "scene/BoostersBuilder.h"
#include "scene/CardsScreenBuilder.h"
#include "scene/CoinModulesBuilder.h"
#include "scene/DisplayOptionsBuilder.h"
#include "scene/DronesBuilder.h"
#include "scene/GameSceneParts.h"
#include "scene/GemModulesBuilder.h"
#include "scene/PerksBuilder.h"
#include "scene/PrestigeBuilder.h"
#include "scene/RestartGameBuilder.h"
#include "scene/SavedGameBuilder.h"
#include "scene/ServicesBuilder.h"
#include "scene/StatisticsPanelBuilder.h"
#include "scene/SkillBarBuilder.h"
#include "scene/InterfaceBuilder.h"
#include "scene/OptionsBuilder.h"
#include "scene/OfflineIncomeBuilder.h"
#include "scene/OverlayBuilder.h"
#include "scene/PlayFieldBuilder.h"
#include "scene/SummonDebugCommand.h"
#include "scene/ScreensBuilder.h"
#include "scene/ShopScreenBuilder.h"
#include "scene/StoreBuilder.h"
#include "scene/TutorialBuilder.h"
#include "scene/VideoAdsBuilder.h"
#include "scene/PopupsBuilder.h"
#include "playfield/BlockManager.h"
#include "playfield/FX_Block_Spawn.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "playfield/FX_Splash.h"
#include "playfield/TouchDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

namespace GameScene {

namespace {

// Creates the seven managers first and links them afterwards, because the references run both
// ways: players and resources point at each other, and so do resources and the interface manager.
// Only the ResourceManager is returned; later steps reach the statistics, tutorial, achievements
// and store through its fields.
ResourceManager& BuildEconomy(Scene& scene, const GameContent& content, UIManager& ui)
{
    auto& statistics = scene.CreateObject("StatisticsManager").AddComponent<StatisticsManager>();
    auto& players = scene.CreateObject("PlayerManager").AddComponent<PlayerManager>();
    auto& tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    auto& achievements = scene.CreateObject("AchievementManager").AddComponent<AchievementManager>();
    auto& modules = scene.CreateObject("ModuleManager").AddComponent<ModuleManager>();
    auto& store = scene.CreateObject("IAPStoreManager").AddComponent<Vantor::Core::Monetization::IAPStoreManager>();
    auto& resources = scene.CreateObject("ResourceManager").AddComponent<ResourceManager>();

    players.m_ResourceManager = &resources;
    players.IncomeBonusPerPrestigeItem = content.Economy.IncomeBonusPerPrestigeItem;
    resources.m_StatisticsManager = &statistics;
    resources.m_PlayerManager = &players;
    resources.m_UIManager = &ui;
    resources.m_Tutorial = &tutorial;
    resources.m_AchievementManager = &achievements;
    resources.m_ModuleManager = &modules;
    resources.m_IAPStoreManager = &store;
    resources.FragmentsRequirementBase = content.Economy.FragmentsRequirementBase;
    resources.FragmentsRequirementModifierPerGold = content.Economy.FragmentsRequirementModifierPerGold;
    resources.StartingGems = content.Economy.StartingGems;
    // Build reads the tutorial, achievements, modules and players back from these fields to fill
    // GameSceneParts, so they must be set before that point.
    ui.m_ResourceManager = &resources;
    ui.m_Tutorial = &tutorial;
    ui.m_AchievementManager = &achievements;
    ui.m_ModuleManager = &modules;
    ui.m_PlayerManager = &players;
    return resources;
}

// The level manager over the layouts that the play field builder laid down; it alone writes
// the status bar's level.
void BuildLevels(Scene& scene, const GameContent& content, ResourceManager& resources, UIManager& ui, BallManager& balls)
{
    using namespace Vantor::Gameplay::Balls;
    // The resource manager already carries the statistics, tutorial and achievements from
    // BuildEconomy, so the level manager takes them from there and shares the same instances.
    auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    levels.m_ResourceManager = &resources;
    levels.m_BallManager = &balls;
    levels.m_UIManager = &ui;
    ui.m_LevelManager = &levels;
    levels.m_StatisticsManager = resources.m_StatisticsManager;
    levels.m_Tutorial = resources.m_Tutorial;
    levels.m_AchievementManager = resources.m_AchievementManager;
    levels.m_GoogleLeaderboards = &scene.CreateObject("GoogleLeaderboards").AddComponent<GoogleLeaderboards>();
    // The object's name matters: Build finds the piggy bank again by "PiggyBank" to fill
    // GameSceneParts, as this function returns nothing.
    auto& piggy = scene.CreateObject("PiggyBank").AddComponent<PiggyBank>();
    piggy.m_ResourceManager = &resources;
    piggy.m_UIManager = &ui;
    piggy.StartGems = content.Economy.PiggyBankStartGems;
    piggy.MaxGems = content.Economy.PiggyBankMaxGems;
    levels.m_PiggyBank = &piggy;
    levels.PiggyBankGemsPerLevel = content.Economy.PiggyBankGemsPerLevel;
    levels.m_LevelBaseReward = content.Levels.LevelBaseReward;
    // The play field's objects are fetched by path, so PlayFieldBuilder must have run and the
    // paths must match the names it gave. A path that is not found leaves the field as it was, and
    // the build goes on to the next lookup.
    if (GameObject* manager = scene.Find("PlayField/BlockManager"))
        levels.m_BlockManager = manager->GetComponent<BlockManager>();
    // The back reference is set only once the block manager was really found, either the object or
    // its component may be absent.
    if (levels.m_BlockManager != nullptr)
        levels.m_BlockManager->m_LevelManager = &levels;
    if (GameObject* wave = scene.Find("PlayField/BlockSpawnWave"))
        levels.m_FX_Block_Spawn = wave->GetComponent<FX_Block_Spawn>();
    if (GameObject* layouts = scene.Find("PlayField/Layouts"))
        for (Transform* child : layouts->transform().children()) {
            auto* layout = child->gameObject().GetComponent<LevelLayout>();
            // A child without a LevelLayout is passed over, so other objects may sit among the
            // layouts without leaving null entries in the list.
            if (layout == nullptr)
                continue;
            layout->m_ResourceManager = &resources;
            layout->m_LevelManager = &levels;
            layout->m_UIManager = &ui;
            layout->m_AchievementManager = resources.m_AchievementManager;
            layout->m_StatisticsManager = resources.m_StatisticsManager;
            layout->m_Tutorial = resources.m_Tutorial;
            // Layouts are appended in child order, so the order under "PlayField/Layouts" is the
            // order of this list and decides which ones count as tutorial layouts below.
            levels.LevelLayouts.push_back(layout);
        }
    auto& analytics = scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    analytics.m_BallManager = &balls;
    analytics.m_ResourceManager = &resources;
    analytics.m_StatisticsManager = resources.m_StatisticsManager;
    // Copied from the level manager, so this has to come after the block manager lookup above.
    analytics.m_BlockManager = levels.m_BlockManager;
    analytics.m_LevelManager = &levels;
    // Closes the loop: analytics reads from the statistics manager, which in turn gets its pointer
    // to analytics here, as it was created long before.
    resources.m_StatisticsManager->m_AnalyticsManager = &analytics;

    // The authored count is capped at the number of layouts found, which keeps the end of the
    // range below valid. With 3 authored and 10 found, the first 3 are taken; with 3 authored and
    // 2 found, both are; with none found, the tutorial list is empty.
    const std::size_t tutorial = std::min<std::size_t>(static_cast<std::size_t>(content.Levels.TutorialLayouts),
                                                       levels.LevelLayouts.size());
    // The tutorial layouts also stay in LevelLayouts; this list is a second view of its first
    // entries, not a separate set of layouts.
    levels.TutorialLevelLayouts.assign(levels.LevelLayouts.begin(), levels.LevelLayouts.begin() + static_cast<std::ptrdiff_t>(tutorial));
}

// The ball screen's contents (in the "Content" of the screen the screens' builder made)
// and the ball popups.
void BuildBallScreen(Scene& scene, const InterfaceBuilder::Result& ui, BallManager& balls, ResourceManager& resources)
{
    // The audio manager is read from the interface manager, where BuildOptions put it, so that
    // function must run earlier.
    balls.m_AudioManager = ui.ui->m_AudioManager;
    // The screens must already be built: the path has to resolve, as the result of the lookup is
    // dereferenced at once.
    Transform& into = scene.Find("UI/Screens/BallScreen/Content")->transform();
    // The information popup is built before the screen, because the screen's builder takes it as
    // an argument.
    Popup_BallInfo& info = BallPopupsBuilder::Build(scene, *ui.popups, *ui.ui, balls, *resources.m_Tutorial,
                                                    ui.ui->m_AudioManager);
    BallScreenBuilder::Build(scene, into, *ui.ui, balls, resources, *resources.m_Tutorial, info);
}

// A soft glow that swells and fades where a tap struck, as authored.
Template TapEffect(const TapEffectData& look)
{
    // The look is captured by value, so the template keeps its own copy and can be called long
    // after this function has returned. Each call creates a fresh object under the parent it is
    // given.
    return [look](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("TapEffect", parent);
        auto& sprite = root.AddComponent<SpriteRenderer>();
        sprite.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).glow);
        // One diameter serves for both sides, which keeps the glow round.
        sprite.SetSize({look.Diameter, look.Diameter});
        sprite.SetColor(look.Color);
        sprite.SetSortingOrder(5); // over the blocks
        auto& fx = root.AddComponent<FX_Splash>();
        fx.m_Sprite = &sprite;
        fx.m_Duration = look.Duration;
        fx.m_StartScale = look.StartScale;
        return root;
    };
}

// The tap attack over the blocks' and the drones' layers; its splash is scaled to the tap
// radius.
void BuildTouch(Scene& scene, const GameContent& content, UIManager& ui, AudioManager& audio)
{
    GameObject& object = scene.CreateObject("TouchDamage");
    auto& touch = object.AddComponent<TouchDamage>();
    touch.m_UIManager = &ui;
    // Both layers go into one mask; a new kind of tappable object on another layer would have to
    // be added here.
    touch.m_CollMask = LayerMask(PhysicsLayer::Blocks, PhysicsLayer::Drones);
    touch.SetTouchDamageBase(content.PlayField.TouchDamage);
    touch.SetTouchRadiusBase(content.PlayField.TouchRadius);
    // Two templates from the same function, differing only in their authored data: one for a
    // strike, one for a tap that hits nothing.
    touch.m_SplashAnimation = TapEffect(content.PlayField.StrikeEffect);
    touch.m_EmptyTouchFX = TapEffect(content.PlayField.MissEffect);
    touch.m_AudioSource = &object.AddComponent<AudioSource>();
    touch.m_AudioManager = &audio;
    // Read from the library while building, so the audio manager passed in must already have its
    // sounds; BuildOptions, which creates it, therefore runs before this.
    touch.BasicBlockImpact = audio.AudioLibrary.BasicBlockImpact;
}

// The sound, the options card and the two managers behind its switches.
AudioManager& BuildOptions(Scene& scene, const InterfaceBuilder::Result& ui)
{
    // The card is laid out first because its switches and version label are handed to the managers
    // below.
    const OptionsBuilder::Result card = OptionsBuilder::Build(scene, *ui.screens, *ui.bottomBar);
    scene.CreateObject("Options").AddComponent<Options>().m_FPSToggle = card.frameRate;
    AudioManager& audio = AudioBuilder::Build(scene);
    audio.ToggleMusic = card.music;
    audio.ToggleSFX = card.effects;
    // BuildBallScreen later picks the audio manager up from this field.
    ui.ui->m_AudioManager = &audio;
    ui.ui->m_ProjectVersion = card.version;
    return audio;
}

// Runs on each load of the scene and keeps nothing between runs: what it makes belongs to the
// scene passed in. Moving a call is risky, as most of the needs between steps are not visible in
// the arguments.
void Build(Scene& scene, const GameContent& content)
{
    scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    // Comes before the levels and the summon command, which look up objects under "PlayField"; the
    // result itself is needed only for the spawn point.
    const PlayFieldBuilder::Result field = PlayFieldBuilder::Build(scene, content);
    const InterfaceBuilder::Result ui = InterfaceBuilder::Build(scene, content);
    // The screens first: the options card goes onto the player screen's options page.
    ScreensBuilder::Build({&scene, ui.screens, ui.bottomBar, ui.dimBackground, ui.dimScreens, ui.dimEverything}, *ui.ui);
    AudioManager& audio = BuildOptions(scene, ui);
    ResourceManager& resources = BuildEconomy(scene, content, *ui.ui);
    PopupsBuilder::Build(scene, *ui.popups, *ui.ui);
    auto& balls = scene.CreateObject("BallManager").AddComponent<BallManager>();
    // Two parallel lists grow in the same loop, so index i means the same kind of ball in the
    // kinds and in the templates. Adding to one without the other would shift the pairing.
    std::vector<const BallData*> kinds;
    for (const BallData& kind : content.Balls) {
        // Stores the address of the element inside the content, which is why the loop variable
        // must stay a reference and the content must stay alive and unmoved.
        kinds.push_back(&kind);
        balls.m_Ball.push_back(BallTemplates::For(kind));
    }
    balls.SetBallKinds(std::move(kinds));
    balls.BallSpawnPoint = field.spawnPoint;
    balls.m_UIManager = ui.ui;
    balls.m_ResourceManager = &resources;
    balls.m_Tutorial = resources.m_Tutorial;
    balls.m_AchievementManager = resources.m_AchievementManager;
    balls.SetRosterValues(content.Roster);
    balls.SetCriticalStrikeChanceBase(content.Roster.CriticalStrikeChance);
    balls.SetCriticalStrikeDamageBase(content.Roster.CriticalStrikeDamage);
    balls.SetMaxBallsBase(content.Roster.MaxBalls);
    BuildBallScreen(scene, ui, balls, resources);
    // Sets the interface manager's level manager, which is read into GameSceneParts below.
    BuildLevels(scene, content, resources, *ui.ui, balls);
    BuildTouch(scene, content, *ui.ui, audio);

    DisplayOptionsBuilder::Build(scene, *ui.screens, *ui.displayOptions);

    // From here on the builders get this one struct. A member stays null until it is assigned
    // below, so a builder can count only on what was filled in before its call.
    GameSceneParts parts;
    parts.scene = &scene;
    parts.content = &content;
    parts.ui = ui.ui;
    parts.audio = &audio;
    parts.resources = &resources;
    parts.players = ui.ui->m_PlayerManager;
    parts.modules = ui.ui->m_ModuleManager;
    parts.achievements = ui.ui->m_AchievementManager;
    parts.tutorial = ui.ui->m_Tutorial;
    parts.balls = &balls;
    parts.levels = ui.ui->m_LevelManager;
    parts.fieldControls = ui.fieldControls;
    parts.popups = ui.popups;
    CoinModulesBuilder::Build(parts);
    GemModulesBuilder::Build(parts);
    PrestigeBuilder::Build(parts);
    const SkillBarBuilder::Result bar = SkillBarBuilder::Build(parts);
    // Stored right away, so that the card screen's builder, called next, already finds the skill
    // and mana managers.
    parts.skills = bar.skills;
    parts.mana = bar.mana;
    parts.cards = &CardsScreenBuilder::Build(parts);
    parts.perks = &PerksBuilder::Build(parts);
    if (GameObject* piggy = scene.Find("PiggyBank"))
        parts.piggyBank = piggy->GetComponent<PiggyBank>();
    parts.dailyReward = &ShopScreenBuilder::Build(parts);
    parts.boosters = &BoostersBuilder::Build(parts);
    AchievementsScreenBuilder::Build(parts);
    parts.offlineIncome = &OfflineIncomeBuilder::Build(parts);
    // One object carries both the ad offer and the video manager. The lookup has to precede the
    // two ad builders below; if the object is not there, both members stay null.
    if (GameObject* offers = scene.Find("AdOfferManager")) {
        parts.adOffers = offers->GetComponent<AdOfferManager>();
        parts.videos = offers->GetComponent<VideoAdManager>();
    }
    parts.store = resources.m_IAPStoreManager;
    VideoAdsBuilder::Build(parts);
    AdOffersBuilder::Build(parts);
    StoreBuilder::Build(parts);
    DronesBuilder::Build(parts);
    StatisticsPanelBuilder::Build(parts);
    // The result is kept because the confirm button cannot be bound yet: the PlayerData it
    // restarts is created only at the end.
    const RestartGameBuilder::Result restart = RestartGameBuilder::Build(parts);
    ServicesBuilder::Build(parts);
    SummonDebugCommand::AddTo(*scene.Find("PlayField"), content.Cards, &audio, balls, resources, *ui.ui);

    if (Application::isDevelopmentBuild())
        OverlayBuilder::Build(scene, *ui.overlay, *ui.ui, balls, resources);
    // Last: the hints point at the controls of every part above, the developer panel's too.
    TutorialBuilder::Build(parts);
    // The very last: the loader's wake must follow every manager's.
    PlayerData& saved = SavedGameBuilder::Build(parts);
    // The listener holds a reference to the PlayerData, which must therefore live as long as the
    // button does. Without a confirm button there is nothing to bind.
    if (restart.confirm != nullptr)
        restart.confirm->AddListener([&saved] { saved.RestartGame(); });
}
} // namespace

// Builds nothing itself; it only stores the closure, which may run many times. The content is kept
// by address, while the adjustment is moved into the closure and lives with it.
void Register(const GameContent& content, Adjust adjust)
{
    const GameContent* shared = &content;
    SceneRegistry::Register(Name, [shared, adjust = std::move(adjust)](Scene& scene) {
        Build(scene, *shared);
        // Calling an empty std::function throws, and the default argument is an empty one, hence
        // the test.
        if (adjust)
            adjust(scene);
        Wiring::CheckScene(scene);
    });
}

} // namespace GameScene
