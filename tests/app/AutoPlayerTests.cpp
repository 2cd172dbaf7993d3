// The autoplayer's policy: its pick among the offers of a tick, and its purchases on the
// real scene "Game" built from the shipped content (cut to one kind, or given two more kinds
// for unlocking), where it may spend only the coins it holds.
#include "app/AutoPlayer.h"

#include "content/CardsData.h"
#include "content/ContentLoader.h"
#include "content/PerksData.h"
#include "content/TutorialStep.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "items/Card.h"
#include "items/CardManager.h"
#include "items/Perk.h"
#include "items/PerkManager.h"
#include "items/Skill.h"
#include "items/SkillManager.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

using App::AutoPlayer;
using Purchase = AutoPlayer::Purchase;
using Vantor::Gameplay::Balls::BallManager;

namespace {
AutoPlayer::Offer Offer(Purchase purchase, float price, int kind = 0) { return {purchase, kind, price}; }

// The ball roster's purchases alone: the modules, the prestige and the claims left aside.
AutoPlayer::Options BallsOnly() { return {.modules = false, .prestige = false, .claims = false, .prestigeRule = {}}; }

// The shipped content with `kinds` kinds of ball: kind 0 as shipped and copies of it; its
// blocks are too sturdy to break, so the only coins are the ones a test gives.
GameContent ContentWithKinds(std::size_t kinds)
{
    const ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(loaded.Ok());
    GameContent content = loaded.Content;
    for (BlockData& shape : content.Blocks) {
        shape.LifeBase = 1e6f;
        shape.LifeModifier = 0.0f;
    }
    content.Balls.resize(1);
    for (std::size_t id = 1; id < kinds; ++id) {
        BallData copy = content.Balls.front();
        copy.BallID = static_cast<int>(id);
        copy.BallName = "Copy " + std::to_string(id);
        content.Balls.push_back(copy);
    }
    return content;
}

// A running scene "Game" over `content` (which must outlive it) on a saved game past the
// tutorial holding `coins` and `savedBalls` balls of kind 0, one game second in: the saved
// balls are back.
class GameRun {
public:
    GameRun(const GameContent& content, float coins, int savedBalls) : m_Runtime(TestSupport::HeadlessOptions(5))
    {
        GameScene::Register(content);
        m_Runtime.prefs().SetFloat("MB", coins);
        m_Runtime.prefs().SetInt("B0SPWN", savedBalls);
        m_Runtime.prefs().SetInt("T", 100);
        EXPECT_TRUE(m_Runtime.LoadScene(GameScene::Name));
        for (int i = 0; i < 60; ++i)
            m_Runtime.Frame(1.0 / 60.0);
    }
    Engine::Scene& scene() { return m_Runtime.scene(); }
    Engine::Runtime& runtime() { return m_Runtime; }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_Runtime.Frame(1.0 / 60.0);
    }
    BallManager& roster() { return *scene().Find("BallManager")->GetComponent<BallManager>(); }
    float coins() { return scene().Find("ResourceManager")->GetComponent<ResourceManager>()->MoneyValue; }

private:
    Engine::Runtime m_Runtime;
};
} // namespace

TEST(AutoPlayerChoice, TheCheapestOfferTheCoinsCoverAndNothingWhenNoneIsCovered)
{
    const std::vector<AutoPlayer::Offer> offers = {Offer(Purchase::Summon, 35), Offer(Purchase::Damage, 25),
                                                   Offer(Purchase::Speed, 40), Offer(Purchase::Damage, 25, 1)};
    const auto pick = AutoPlayer::Choose(offers, 30);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->purchase, Purchase::Damage);
    EXPECT_EQ(pick->kind, 0) << "equal prices go to the lower kind";
    EXPECT_EQ(AutoPlayer::Choose(offers, 36)->price, 25.0f);
    EXPECT_FALSE(AutoPlayer::Choose(offers, 24.9f));
    EXPECT_FALSE(AutoPlayer::Choose({}, 1e9f));
}

TEST(AutoPlayerChoice, SavesUpForAnUnlockWithinReachAndIgnoresOneFarOff)
{
    const AutoPlayer::Offer summon = Offer(Purchase::Summon, 200);
    const AutoPlayer::Offer near = Offer(Purchase::Unlock, 200 * AutoPlayer::c_UnlockReach, 2);
    EXPECT_FALSE(AutoPlayer::Choose({summon, near}, 500)) << "saving: the affordable summon waits";
    const auto unlock = AutoPlayer::Choose({summon, near}, near.price);
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->purchase, Purchase::Unlock);
    EXPECT_EQ(unlock->kind, 2);

    const AutoPlayer::Offer far = Offer(Purchase::Unlock, near.price * 1.01f, 2);
    EXPECT_EQ(AutoPlayer::Choose({summon, far}, 500)->purchase, Purchase::Summon);
    // Nothing else left to buy: the unlock is the goal whatever its price.
    EXPECT_FALSE(AutoPlayer::Choose({far}, 500));
    EXPECT_EQ(AutoPlayer::Choose({far}, far.price)->purchase, Purchase::Unlock);
}

TEST(AutoPlayerInTheGame, SummonsFirstAndSpendsOnlyTheCoinsItHolds)
{
    const GameContent content = ContentWithKinds(1);
    // A summon is the only thing two coins over its price cover; then nothing is affordable.
    const float coins = content.Balls[0].BallCost + 2.0f;
    ASSERT_LT(coins, std::min(content.Balls[0].SpeedUpgradeCost, content.Balls[0].DamageUpgradeCost));
    GameRun run(content, coins, 0);
    AutoPlayer player(BallsOnly());
    EXPECT_EQ(player.Decide(run.scene(), 1.0), 1);
    EXPECT_EQ(player.tally().summons, 1);
    EXPECT_EQ(run.roster().BallCount(), 1);
    EXPECT_FLOAT_EQ(run.coins(), 2.0f);
    EXPECT_EQ(player.Decide(run.scene(), 1.5), 0);

    // With more coins, over many ticks: every tick spends what the tally says and never more
    // than the balance; a single kind is never offered for unlocking.
    GameRun rich(content, 5000.0f, 0);
    AutoPlayer spender(BallsOnly());
    for (int tick = 2; tick < 40; ++tick) {
        const auto offers = AutoPlayer::Offers(rich.roster());
        EXPECT_TRUE(std::none_of(offers.begin(), offers.end(), [](const auto& o) { return o.purchase == Purchase::Unlock; }));
        const float before = rich.coins();
        const double spentBefore = spender.tally().coinsSpent;
        spender.Decide(rich.scene(), tick * AutoPlayer::c_DecisionInterval);
        EXPECT_GE(rich.coins(), 0.0f);
        EXPECT_NEAR(before - rich.coins(), spender.tally().coinsSpent - spentBefore, 1e-3);
    }
    EXPECT_GT(spender.tally().summons, 0);
    EXPECT_GT(spender.tally().damageUpgrades, 0);
    EXPECT_EQ(spender.tally().unlocks, 0);
    EXPECT_EQ(rich.roster().BallCount(), spender.tally().summons);
    EXPECT_LE(static_cast<float>(rich.roster().BallCount()), rich.roster().maxBalls().CalculatedValue);
}

TEST(AutoPlayerInTheGame, WaitsForTheSavedBallsBeforeItsFirstDecision)
{
    const GameContent content = ContentWithKinds(1);
    GameRun run(content, 100.0f, 0);
    AutoPlayer player(BallsOnly());
    EXPECT_EQ(player.Decide(run.scene(), AutoPlayer::c_FirstDecision - AutoPlayer::c_DecisionInterval), 0);
    EXPECT_FLOAT_EQ(run.coins(), 100.0f);
}

TEST(AutoPlayerInTheGame, AFullCapGivesUpABallOfTheCommonestKindForTheOfferedUnlock)
{
    GameContent content = ContentWithKinds(3);
    content.Roster.MaxBalls = 2;
    content.Roster.BallPriceList = {0, 100, 100, 100};
    content.Roster.BallCostModifier = {1, 1, 1, 1};
    content.Roster.UnlockOrders = {{2, 1}};
    GameRun run(content, 100.0f, 2);
    ASSERT_EQ(run.roster().BallCount(), 2);

    AutoPlayer player(BallsOnly());
    // Damage (25) and speed (40) are on offer, the unlock (100) is within reach: it saves
    // for the unlock, which 100 coins cover, and removes one of the two balls to make room.
    EXPECT_EQ(player.Decide(run.scene(), 1.0), 1);
    EXPECT_EQ(player.tally().unlocks, 1);
    EXPECT_EQ(player.tally().ballsRemoved, 1);
    EXPECT_TRUE(run.roster().IsUnlocked[2]) << "the kind the popup offered first";
    EXPECT_FALSE(run.roster().IsUnlocked[1]);
    EXPECT_EQ(run.roster().ListOfBalls[0].size(), 1u);
    EXPECT_EQ(run.roster().ListOfBalls[2].size(), 1u);
    EXPECT_FLOAT_EQ(run.coins(), 0.0f);
    EXPECT_EQ(player.Decide(run.scene(), 1.5), 0);
}

namespace {
AutoPlayer::Offer Module(Purchase purchase, float price, int slot, bool opensTier = false)
{
    AutoPlayer::Offer offer;
    offer.purchase = purchase;
    offer.kind = slot;
    offer.price = price;
    offer.opensTier = opensTier;
    return offer;
}
} // namespace

TEST(AutoPlayerChoice, CoinModulesCompeteOnPriceAndATierOpenerWeighsLess)
{
    struct Case {
        const char* what;
        std::vector<AutoPlayer::Offer> offers;
        float coins;
        std::optional<Purchase> pick;
        int kind;
    };
    const float pull = AutoPlayer::c_TierPull;
    const std::vector<Case> cases = {
        {"the cheaper of a ball upgrade and a module",
         {Offer(Purchase::Damage, 100), Module(Purchase::CoinModule, 60, 3)}, 1000, Purchase::CoinModule, 3},
        {"a module dearer than the upgrade waits its turn",
         {Offer(Purchase::Damage, 100), Module(Purchase::CoinModule, 150, 3)}, 1000, Purchase::Damage, 0},
        {"a tier opener weighs less than its price",
         {Offer(Purchase::Damage, 100), Module(Purchase::CoinModule, 150, 3, true)}, 1000, Purchase::CoinModule, 3},
        {"but not less than the pull allows",
         {Offer(Purchase::Damage, 100), Module(Purchase::CoinModule, 100 / pull + 1, 3, true)}, 1000, Purchase::Damage, 0},
        {"an opener the coins do not cover leaves the cheapest affordable",
         {Offer(Purchase::Damage, 100), Module(Purchase::CoinModule, 150, 3, true)}, 120, Purchase::Damage, 0},
        {"the lower slot on equal prices", {Module(Purchase::CoinModule, 80, 4), Module(Purchase::CoinModule, 80, 9)}, 80,
         Purchase::CoinModule, 4},
        {"gem modules are not paid in coins", {Module(Purchase::GemModule, 5, 0)}, 1000, std::nullopt, 0},
        {"saving for an unlock within reach holds the modules back too",
         {Module(Purchase::CoinModule, 60, 0), Offer(Purchase::Unlock, 250, 1)}, 200, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pick = AutoPlayer::Choose(c.offers, c.coins);
        ASSERT_EQ(pick.has_value(), c.pick.has_value());
        if (pick) {
            EXPECT_EQ(pick->purchase, *c.pick);
            EXPECT_EQ(pick->kind, c.kind);
        }
    }
}

TEST(AutoPlayerChoice, GemModulesTakeTheCheapestTheSpareGemsCover)
{
    const std::vector<AutoPlayer::Offer> offers = {Module(Purchase::GemModule, 20, 0), Module(Purchase::GemModule, 10, 1),
                                                   Module(Purchase::GemModule, 12, 3), Module(Purchase::CoinModule, 1, 2)};
    EXPECT_EQ(AutoPlayer::ChooseGemModule(offers, 10 + AutoPlayer::c_GemReserve)->kind, 1);
    EXPECT_EQ(AutoPlayer::ChooseGemModule({offers[0], offers[2]}, 30 + AutoPlayer::c_GemReserve)->kind, 3);
    EXPECT_FALSE(AutoPlayer::ChooseGemModule(offers, 9.9f + AutoPlayer::c_GemReserve));
    EXPECT_FALSE(AutoPlayer::ChooseGemModule({offers[3]}, 100)) << "a coin module is not paid in gems";
}

TEST(PrestigeRuleTest, PaysOnceTheStoredGoldRaisesIncomeEnoughAndTheLevelHasSlowed)
{
    using App::PrestigeRule;
    const PrestigeRule::Settings settings{.incomeGain = 0.5f, .paceWindow = 10.0, .slowShare = 0.1};
    // 41 game seconds of a run: the level climbs from 100 to 200 in the first 20, then
    // rises by `late` at 29 s and again at 39 s; the last window runs from 30 s to 40 s.
    auto ruleAfter = [&settings](int late) {
        PrestigeRule rule(settings);
        int level = 100;
        for (int second = 0; second <= 40; ++second) {
            rule.Note(second, level);
            level += second < 20 ? 5 : (second % 10 == 9 ? late : 0);
        }
        return rule;
    };
    struct Case {
        const char* what;
        float gold, storage;
        int bonus, late;
        bool pays;
    };
    const std::vector<Case> cases = {
        {"five gold at 10 % on none owned: +50 %, and the level stands", 0, 5, 10, 0, true},
        {"four gold: +40 % is not enough", 0, 4, 10, 0, false},
        {"4.5 stored transfers 4 (halves to even)", 0, 4.5f, 10, 0, false},
        {"5.5 stored transfers 6", 0, 5.5f, 10, 0, true},
        {"ten owned: fifteen more lift 1 + 1 to 1 + 2.5, +75 %", 10, 15, 10, 0, true},
        {"ten owned: nine more are +45 %", 10, 9, 10, 0, false},
        {"from 222 to 244 in the window is a tenth: slow", 0, 5, 10, 22, true},
        {"from 223 to 246 is more than a tenth: still rising quickly", 0, 5, 10, 23, false},
        {"less than one gold stored never pays", 0, 0.4f, 1000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ruleAfter(c.late).Pays(c.gold, c.storage, c.bonus), c.pays);
    }
    PrestigeRule young(settings);
    for (int second = 0; second < 10; ++second)
        young.Note(second, 1);
    EXPECT_FALSE(young.Slowing()) << "a run younger than a window is never slow";
    young.Note(10, 1);
    EXPECT_TRUE(young.Slowing());
    young.Reset();
    young.Note(11, 1);
    EXPECT_FALSE(young.Slowing()) << "a new run starts a new window";
}

TEST(AutoPlayerInTheGame, BuysCoinModulesThroughTheUpgradeScreenThenPrestigesAndPlaysTheNextRun)
{
    // Blocks nothing breaks: the level stands, so the run is slow from its first window on,
    // and six gold in storage raise the income by 60 %.
    const GameContent content = ContentWithKinds(1);
    GameRun run(content, 1000.0f, 0);
    run.runtime().prefs().SetFloat("MSS", 6.0f);
    run.runtime().LoadScene(GameScene::Name);
    run.Frames(60);
    AutoPlayer player({.modules = true, .prestige = true, .prestigeRule = {.incomeGain = 0.5f, .paceWindow = 4.0, .slowShare = 0.1}});
    auto find = [&run](const char* name) { return run.scene().Find(name); };
    auto modules = [&] { return find("ModuleManager")->GetComponent<ModuleManager>(); };
    auto resources = [&] { return find("ResourceManager")->GetComponent<ResourceManager>(); };
    auto players = [&] { return find("PlayerManager")->GetComponent<PlayerManager>(); };
    auto levelsOwned = [&] {
        const auto& levels = modules()->CoinModuleLevel;
        return std::accumulate(levels.begin(), levels.end(), 0);
    };

    double now = AutoPlayer::c_FirstDecision;
    auto tick = [&] {
        const int made = player.Decide(run.scene(), now);
        run.Frames(30);
        now += AutoPlayer::c_DecisionInterval;
        return made;
    };
    // Once a coin module is the pick, the upgrade screen opens and the purchase waits a tick
    // for the slots to show the prices they charge.
    auto ui = [&] { return find("UIManager")->GetComponent<UIManager>(); };
    tick();
    EXPECT_EQ(player.tally().coinModules, 0);
    EXPECT_TRUE(ui()->IsScreenShowing(ModuleManager::c_UpgradeScreen));
    tick();
    EXPECT_GT(player.tally().coinModules, 0);
    EXPECT_EQ(levelsOwned(), player.tally().coinModules);
    EXPECT_EQ(modules()->CoinModuleUpgradesCount, player.tally().coinModules) << "each purchase counts towards the tiers";
    EXPECT_NEAR(1000.0 - resources()->MoneyValue, player.tally().coinsSpent, 1e-3);
    EXPECT_EQ(run.runtime().prefs().GetInt("CMUC", -1), player.tally().coinModules);

    // Once the run is a window old, the prestige: the reset's second buys nothing.
    while (player.tally().prestiges == 0 && now < 10.0)
        tick();
    ASSERT_EQ(player.tally().prestiges, 1);
    ASSERT_TRUE(players()->IsProgressBeingReset);
    const AutoPlayer::Tally atPrestige = player.tally();
    resources()->AddMoney(5000.0f, false);
    while (find("PlayerManager")->GetComponent<PlayerManager>()->IsProgressBeingReset && now < 14.0)
        EXPECT_EQ(tick(), 0);
    EXPECT_EQ(player.tally().total(), atPrestige.total());

    // The reloaded run: the gold moved, the coin modules are gone, and the autoplayer plays
    // on (with no coins, it taps again).
    EXPECT_FLOAT_EQ(resources()->GoldValue, 6.0f);
    EXPECT_FLOAT_EQ(resources()->GoldStorageValue, 0.0f);
    EXPECT_FLOAT_EQ(resources()->MoneyValue, 0.0f);
    EXPECT_EQ(levelsOwned(), 0);
    EXPECT_FALSE(run.runtime().prefs().Get("CMUC").has_value());
    const int tapsBefore = player.tally().taps;
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_GT(player.tally().taps, tapsBefore);
    EXPECT_EQ(player.tally().prestiges, 1) << "a new run is young: no second prestige at once";
}

namespace {
AutoPlayer::Offer GemOffer(Purchase purchase, float price, int kind = 0)
{
    AutoPlayer::Offer offer;
    offer.purchase = purchase;
    offer.kind = kind;
    offer.price = price;
    return offer;
}
} // namespace

TEST(AutoPlayerChoice, GemsGoToTheCheapestOfTheModulesTheDrawAndTheSlot)
{
    struct Case {
        const char* what;
        std::vector<AutoPlayer::Offer> offers;
        float gems;
        std::optional<Purchase> pick;
    };
    const std::vector<Case> cases = {
        {"a module cheaper than a draw goes first",
         {GemOffer(Purchase::CardDraw, 50), GemOffer(Purchase::GemModule, 12, 1)}, 60, Purchase::GemModule},
        {"a draw cheaper than every module",
         {GemOffer(Purchase::GemModule, 61, 1), GemOffer(Purchase::CardDraw, 50)}, 70, Purchase::CardDraw},
        {"on equal prices the slot a card waits for, then the draw, then the module",
         {GemOffer(Purchase::GemModule, 50, 1), GemOffer(Purchase::CardDraw, 50), GemOffer(Purchase::EquipSlot, 50, 1)},
         50, Purchase::EquipSlot},
        {"the draw before the module", {GemOffer(Purchase::GemModule, 50, 1), GemOffer(Purchase::CardDraw, 50)}, 50,
         Purchase::CardDraw},
        {"a dear slot waits while a draw is covered",
         {GemOffer(Purchase::EquipSlot, 150, 2), GemOffer(Purchase::CardDraw, 50)}, 160, Purchase::CardDraw},
        {"too few gems for all of them", {GemOffer(Purchase::CardDraw, 50), GemOffer(Purchase::EquipSlot, 50, 1)}, 49.9f,
         std::nullopt},
        {"coin offers are not paid in gems", {Offer(Purchase::Summon, 1), Module(Purchase::CoinModule, 1, 0)}, 100,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pick = AutoPlayer::ChooseGemOffer(c.offers, c.gems + AutoPlayer::c_GemReserve);
        ASSERT_EQ(pick.has_value(), c.pick.has_value());
        if (pick) {
            EXPECT_EQ(pick->purchase, *c.pick);
        }
    }
}

namespace {
// A card manager alone in a scene, over hand-made cards: `skill` says which carry a skill,
// `rarity` and `level` what each is and has.
struct CardShelf {
    struct Spec {
        bool skill;
        CardData::Rarity rarity;
        int level;
    };
    explicit CardShelf(const std::vector<Spec>& specs, int slotObjects = 6) : runtime(TestSupport::HeadlessOptions(1))
    {
        runtime.RegisterScene("Cards", [](Engine::Scene&) {});
        EXPECT_TRUE(runtime.LoadScene("Cards"));
        Engine::Scene& s = runtime.scene();
        // Switched off: the manager's loader does not run; the test fills its fields.
        Engine::GameObject& object = s.CreateObject("CardManager");
        object.SetActive(false);
        manager = &object.AddComponent<CardManager>();
        for (std::size_t i = 0; i < specs.size(); ++i) {
            CardData card;
            card.ID = static_cast<int>(i);
            card.rarity = specs[i].rarity;
            card.SkillID = specs[i].skill ? static_cast<int>(i) : -1;
            card.EffectLevel = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
            records.push_back(card);
            manager->CardLevel.push_back(specs[i].level);
        }
        manager->CardData = &records;
        for (int i = 0; i < slotObjects; ++i)
            manager->CardEquipSlots.push_back(&s.CreateObject("Slot" + std::to_string(i)));
    }
    Engine::Runtime runtime;
    std::vector<CardData> records;
    CardManager* manager = nullptr;
};
} // namespace

TEST(AutoPlayerChoice, TheBestCardsAreTheSkillCardsUpToTheLimitThenThePassivesByRarityAndLevel)
{
    using R = CardData::Rarity;
    struct Case {
        const char* what;
        std::vector<CardShelf::Spec> cards;
        int slots;
        std::vector<int> equipOrder;
        int slotsWanted;
    };
    const std::vector<Case> cases = {
        {"no card owned", {{false, R::Legendary, 0}, {true, R::Epic, 0}}, 1, {}, 0},
        {"one slot: the skill card before a legendary passive", {{false, R::Legendary, 5}, {true, R::Uncommon, 1}}, 1, {1}, 2},
        {"rarity before level, level before id",
         {{false, R::Rare, 5}, {false, R::Epic, 1}, {false, R::Epic, 2}, {false, R::Epic, 2}}, 3, {2, 3, 1}, 4},
        {"the passives go in before the skill cards",
         {{true, R::Rare, 1}, {false, R::Uncommon, 1}, {true, R::Legendary, 1}}, 3, {1, 2, 0}, 3},
        {"five skill cards at most, the slots left to passives",
         {{true, R::Uncommon, 1}, {true, R::Rare, 1}, {true, R::Epic, 1}, {true, R::Legendary, 1}, {true, R::Rare, 2},
          {true, R::Uncommon, 2}, {false, R::Uncommon, 1}},
         6, {6, 3, 2, 4, 1, 5}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardShelf shelf(c.cards);
        EXPECT_EQ(AutoPlayer::BestCards(*shelf.manager, c.slots), c.equipOrder);
        EXPECT_EQ(AutoPlayer::SlotsWanted(*shelf.manager), c.slotsWanted) << "with all six slot objects";
    }
}

TEST(AutoPlayerChoice, TheNextSlotIsOnOfferOnlyWhileAnOwnedCardWaitsForOne)
{
    using R = CardData::Rarity;
    // Two owned cards, one slot unlocked: the second waits. Every card can still rise.
    CardShelf shelf({{false, R::Rare, 1}, {false, R::Epic, 2}, {true, R::Rare, 0}}, 3);
    CardManager& cards = *shelf.manager;
    cards.EquipSlotCost = 100;
    auto find = [](const std::vector<AutoPlayer::Offer>& offers, Purchase p) {
        return std::find_if(offers.begin(), offers.end(), [p](const AutoPlayer::Offer& o) { return o.purchase == p; });
    };
    std::vector<AutoPlayer::Offer> offers = AutoPlayer::CardOffers(cards);
    ASSERT_NE(find(offers, Purchase::CardDraw), offers.end());
    EXPECT_EQ(find(offers, Purchase::CardDraw)->price, cards.CardCost);
    auto slot = find(offers, Purchase::EquipSlot);
    ASSERT_NE(slot, offers.end());
    EXPECT_EQ(slot->kind, 1);
    EXPECT_EQ(slot->price, 50.0f);

    cards.EquipSlotsPurchased = 1; // both have a slot now
    offers = AutoPlayer::CardOffers(cards);
    EXPECT_EQ(find(offers, Purchase::EquipSlot), offers.end());

    cards.CardLevel = {1, 2, 1}; // a third card waits, and the last slot object is left
    offers = AutoPlayer::CardOffers(cards);
    slot = find(offers, Purchase::EquipSlot);
    ASSERT_NE(slot, offers.end());
    EXPECT_EQ(slot->kind, 2);
    EXPECT_EQ(slot->price, 150.0f);

    cards.CardLevel = {1, 2, 1, 1};
    shelf.records.push_back(shelf.records.front());
    cards.EquipSlotsPurchased = 2; // every slot object unlocked: none is left to buy
    offers = AutoPlayer::CardOffers(cards);
    EXPECT_EQ(find(offers, Purchase::EquipSlot), offers.end());

    cards.CardLevel = {5, 5, 5, 5}; // every card at its top: nothing to draw
    offers = AutoPlayer::CardOffers(cards);
    EXPECT_EQ(find(offers, Purchase::CardDraw), offers.end());
}

TEST(AutoPlayerChoice, ThePerkWorthMostForTheIncomeIsPicked)
{
    auto perk = [](PerkData::PerkType type, float value) {
        PerkData p;
        p.perkType = type;
        p.ModifierValue = value;
        return p;
    };
    using T = PerkData::PerkType;
    const PerkData coins = perk(T::MoneyAll, 0.05f), damage = perk(T::DamageAll, 0.08f), speed = perk(T::SpeedAll, 0.12f),
                   gold = perk(T::GoldTransferYield, 0.15f), ball = perk(T::MaxBalls, 1.0f),
                   blockCoins = perk(T::BlockMoneyYield, 0.05f);
    struct Case {
        const char* what;
        std::vector<const PerkData*> offered;
        std::optional<int> pick;
    };
    const std::vector<Case> cases = {
        {"coins beat a little more damage", {&damage, &coins, &gold}, 1},
        {"much more speed beats a few coins", {&coins, &speed}, 1},
        {"a ball more counts as a twentieth of the coins", {&ball, &speed}, 1},
        {"the earlier on a tie", {&coins, &blockCoins, &damage}, 0},
        {"the gold of a prestige counts a quarter", {&gold, &coins}, 1},
        {"nothing offered", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AutoPlayer::ChoosePerk(c.offered), c.pick);
    }
}

TEST(AutoPlayerInTheGame, OpensAWaitingPerkOfferThroughItsNoticeAndPicksThePerkWorthMostForTheIncome)
{
    const GameContent content = ContentWithKinds(1);
    ASSERT_GE(content.Perks.Perks.size(), 3u);
    GameRun run(content, 0.0f, 0);
    // One offer earned: as many levels completed over all runs as an offer asks.
    run.runtime().prefs().SetInt("LVLSTOTAL", content.Perks.OfferEveryLevels);
    run.runtime().LoadScene(GameScene::Name);
    run.Frames(60);
    auto perks = [&run] { return run.scene().Find("PerkManager")->GetComponent<PerkManager>(); };
    ASSERT_EQ(perks()->OffersWaiting(), 1);

    AutoPlayer player(BallsOnly());
    double now = AutoPlayer::c_FirstDecision;
    for (int tick = 0; tick < 6 && player.tally().perksPicked == 0; ++tick) {
        player.Decide(run.scene(), now);
        run.Frames(30);
        now += AutoPlayer::c_DecisionInterval;
    }
    ASSERT_EQ(player.tally().perksPicked, 1);
    // The offer's cards stay, hidden, until the next offer: the pick was the best of them.
    std::vector<const PerkData*> offered;
    for (const Perk* card : perks()->m_PerksSpawned)
        offered.push_back(card->m_PerkData);
    ASSERT_EQ(offered.size(), 3u);
    const PerkData& best = *offered.at(static_cast<std::size_t>(*AutoPlayer::ChoosePerk(offered)));
    EXPECT_EQ(perks()->PerkLevels.at(static_cast<std::size_t>(best.PerkID)), 1);
    EXPECT_EQ(std::accumulate(perks()->PerkLevels.begin(), perks()->PerkLevels.end(), 0), 1);
    EXPECT_EQ(run.runtime().prefs().GetInt("PRK" + std::to_string(best.PerkID)), 1);
    EXPECT_EQ(perks()->OffersWaiting(), 0);
    for (int tick = 0; tick < 4; ++tick) {
        player.Decide(run.scene(), now);
        run.Frames(30);
        now += AutoPlayer::c_DecisionInterval;
    }
    EXPECT_EQ(player.tally().perksPicked, 1) << "no offer is left";
}

TEST(AutoPlayerInTheGame, DrawsWithItsGemsEquipsTheBestCardsBuysASlotForOneWaitingAndFiresTheSkills)
{
    const GameContent content = ContentWithKinds(1);
    const CardsData& data = content.Cards;
    ASSERT_GE(data.NewPlayerCardRollTable.size(), 2u);
    // Gems for the two table draws and the second slot, and nothing for a gem module: the
    // modules are left aside here, and so are the claims that would bring more gems.
    const float gems = 2.0f * data.CardCost + 50.0f;
    for (const bool skills : {true, false}) {
        SCOPED_TRACE(skills ? "firing the skills" : "--no-skills");
        GameRun run(content, 0.0f, 0);
        run.runtime().prefs().SetFloat("MP", gems);
        run.runtime().prefs().SetInt("T", 100); // the tutorial done
        run.runtime().LoadScene(GameScene::Name);
        run.Frames(60);
        auto cards = [&run] { return run.scene().Find("CardManager")->GetComponent<CardManager>(); };
        AutoPlayer player(
            {.modules = false, .prestige = false, .cards = true, .skills = skills, .claims = false, .prestigeRule = {}});
        double now = AutoPlayer::c_FirstDecision;
        for (int tick = 0; tick < 8; ++tick) {
            player.Decide(run.scene(), now);
            run.Frames(30);
            now += AutoPlayer::c_DecisionInterval;
        }
        const AutoPlayer::Tally& t = player.tally();
        EXPECT_EQ(t.cardDraws, 2);
        EXPECT_EQ(t.equipSlots, 1) << "the second card waited for a slot";
        EXPECT_NEAR(t.gemsSpent, static_cast<double>(gems), 1e-3);
        EXPECT_FLOAT_EQ(run.scene().Find("ResourceManager")->GetComponent<ResourceManager>()->GemValue, 0.0f);
        EXPECT_EQ(run.runtime().prefs().GetInt("NPCP"), 2);
        EXPECT_EQ(run.runtime().prefs().GetInt("ESP"), 1);
        // Both table cards owned and in the two slots, the skill card among them.
        for (const int id : {data.NewPlayerCardRollTable[0], data.NewPlayerCardRollTable[1]}) {
            SCOPED_TRACE("card " + std::to_string(id));
            EXPECT_EQ(cards()->CardLevel.at(static_cast<std::size_t>(id)), 1);
            EXPECT_TRUE(cards()->Card.at(static_cast<std::size_t>(id))->IsEquipped);
            EXPECT_EQ(run.runtime().prefs().GetInt("CE" + std::to_string(id)), 1);
        }
        EXPECT_EQ(t.cardEquips, 2);
        ASSERT_EQ(cards()->SkillCardsEquipped, 1);
        auto* skillManager = run.scene().Find("SkillManager")->GetComponent<SkillManager>();
        int fired = 0;
        for (const Skill* skill : skillManager->Skills)
            fired += skill->TimesFired;
        EXPECT_EQ(t.skillsFired, fired);
        EXPECT_EQ(fired, skills ? 1 : 0) << "fired once it showed, then cooling down";
    }
}

TEST(AutoPlayerInTheGame, ACardWhoseLevelRoseSinceItsEquipGoesOutAndBackInToApplyTheNewLevel)
{
    const GameContent content = ContentWithKinds(1);
    GameRun run(content, 0.0f, 0);
    run.runtime().prefs().SetInt("CL0", 1);
    run.runtime().prefs().SetInt("CE0", 1);
    run.runtime().prefs().SetFloat("MP", 0.0f);
    run.runtime().LoadScene(GameScene::Name);
    run.Frames(60);
    CardManager& cards = *run.scene().Find("CardManager")->GetComponent<CardManager>();
    Card& card = *cards.Card.at(0);
    const std::vector<float>& levels = cards.CardData->at(0).EffectLevel;
    ASSERT_TRUE(card.IsEquipped);
    ASSERT_EQ(card.AppliedEffect().Value, levels.at(0));
    // A draw of the same card: the level rises, the applied value stays (as a draw does it).
    cards.CardLevel[0] = 2;
    card.UpdateCard(2);
    ASSERT_EQ(card.AppliedEffect().Value, levels.at(0));

    AutoPlayer player({.modules = false, .prestige = false, .claims = false, .prestigeRule = {}});
    player.Decide(run.scene(), AutoPlayer::c_FirstDecision);
    EXPECT_TRUE(card.IsEquipped);
    EXPECT_EQ(card.AppliedEffect().Value, levels.at(1));
    EXPECT_EQ(player.tally().cardEquips, 1);
    player.Decide(run.scene(), AutoPlayer::c_FirstDecision + AutoPlayer::c_DecisionInterval);
    EXPECT_EQ(player.tally().cardEquips, 1) << "once applied, it stays in";
}

namespace {
// The phases of a tutorial in the order the game teaches them, each with a target nothing
// reaches in a test.
std::vector<TutorialStep> Phases()
{
    using O = TutorialStep::e_Objective;
    std::vector<TutorialStep> steps;
    for (const O objective : {O::DestroyBlocks, O::SummonBall, O::SummonBall_I, O::ClaimDailyReward, O::DiscoverItem,
                              O::EquipItem, O::SpendCoins, O::PurchaseBall, O::ReachLevel}) {
        TutorialStep step;
        step.Objective = objective;
        step.Requirement = 1e9f;
        step.ObjectiveText = "a phase";
        steps.push_back(step);
    }
    return steps;
}
} // namespace

TEST(AutoPlayerChoice, TheObjectiveLeavesOnlyTheSummonsOrOnlyTheUnlockAndOtherwiseEverything)
{
    GameContent content = ContentWithKinds(3);
    content.Roster.UnlockOrders = {{2, 1}};
    GameRun run(content, 0.0f, 1);
    using O = TutorialStep::e_Objective;
    struct Case {
        O objective;
        std::vector<Purchase> left; // the kinds of purchase left, in any number
    };
    const Case cases[] = {
        {O::None, {Purchase::Summon, Purchase::Damage, Purchase::Speed}},
        {O::SummonBall, {Purchase::Summon}},
        {O::SummonBall_I, {Purchase::Summon}},
        // The unlock, although a single ball flies: the objective asks for it.
        {O::PurchaseBall, {Purchase::Unlock}},
        {O::SpendCoins, {Purchase::Summon, Purchase::Damage, Purchase::Speed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.objective));
        const std::vector<AutoPlayer::Offer> offers = AutoPlayer::ForObjective(AutoPlayer::Offers(run.roster()), c.objective, run.roster());
        std::vector<Purchase> kinds;
        for (const AutoPlayer::Offer& offer : offers)
            if (std::find(kinds.begin(), kinds.end(), offer.purchase) == kinds.end())
                kinds.push_back(offer.purchase);
        std::sort(kinds.begin(), kinds.end());
        std::vector<Purchase> expected = c.left;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kinds, expected);
    }
    const std::vector<AutoPlayer::Offer> unlock = AutoPlayer::ForObjective({}, O::PurchaseBall, run.roster());
    ASSERT_EQ(unlock.size(), 1u);
    EXPECT_EQ(unlock[0].kind, 2) << "the kind the unlock popup offers first";
}

TEST(AutoPlayerInTheTutorial, BuysOnlyWhatTheUnlockedScreensOfferAndWhatThePhaseAsksFor)
{
    GameContent content = ContentWithKinds(3);
    content.Roster.UnlockOrders = {{2, 1}};
    content.Tutorial.Steps = Phases();
    struct Case {
        int phase;
        std::vector<int> screens; // the screen buttons unlocked ("SBL" + id)
        bool summons, upgrades, unlocks, draws, modules;
    };
    const Case cases[] = {
        // Tap the blocks: no screen yet, so nothing to buy whatever the coins and gems.
        {0, {}, false, false, false, false, false},
        // Summon: only summons, though upgrades are on sale too.
        {1, {0}, true, false, false, false, false},
        // The second kind: it saves for the unlock with one ball flying; the cards screen
        // is open for the gems, the upgrade screen's gem modules are not.
        {7, {0, 1, 3}, false, false, true, true, false},
        // Reach a level: everything the open screens offer.
        {8, {0, 1, 2, 3}, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("phase " + std::to_string(c.phase));
        GameRun run(content, 0.0f, 1);
        Engine::PrefStore& prefs = run.runtime().prefs();
        prefs.SetInt("T", c.phase);
        for (const int screen : c.screens)
            prefs.SetInt("SBL" + std::to_string(screen), 1);
        prefs.SetFloat("MB", 5000.0f);
        prefs.SetFloat("MP", 1000.0f);
        ASSERT_TRUE(run.runtime().LoadScene(GameScene::Name));
        run.Frames(60);
        const float coins = run.coins();
        AutoPlayer player({.modules = true, .prestige = false, .cards = true, .skills = true, .claims = false, .prestigeRule = {}});
        double now = AutoPlayer::c_FirstDecision;
        for (int tick = 0; tick < 6; ++tick) {
            player.Decide(run.scene(), now);
            run.Frames(30);
            now += AutoPlayer::c_DecisionInterval;
        }
        const AutoPlayer::Tally& t = player.tally();
        EXPECT_GT(t.taps, 0) << "the field is always there to tap";
        EXPECT_EQ(t.summons > 0, c.summons) << t.summons;
        EXPECT_EQ(t.damageUpgrades + t.speedUpgrades > 0, c.upgrades);
        EXPECT_EQ(t.unlocks > 0, c.unlocks);
        EXPECT_EQ(t.cardDraws > 0, c.draws);
        EXPECT_EQ(t.coinModules + t.gemModules > 0, c.modules);
        if (c.screens.empty()) {
            EXPECT_FLOAT_EQ(run.coins(), coins) << "no coin spent";
        }
    }
}
