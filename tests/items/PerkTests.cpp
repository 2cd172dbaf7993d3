// The perks in the game as it is built, with four hand-made perks: a pick raises the perk's
// level, lists it once and rewrites its bonus after that, counts for the achievement and
// raises its stat; the offers earned at 25, 75, 150 ... levels completed over all runs, its notice, an
// offer shown and not picked coming back the same after a restart; the owned list rebuilt in
// perk order at start with every perk's effect applied once; and all of it kept through a
// prestige.
#include "content/GameContent.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/GUIFloatingText.h"
#include "items/ActivePerk.h"
#include "items/Perk.h"
#include "items/PerkManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "save/PlayerData.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Engine;
using Type = StatEffect::e_StatType;

namespace {
constexpr const char* c_List = "UI/Screens/PlayerScreen/Content/Tabs/Tab0/Perks";
constexpr const char* c_Cards = "UI/Popups/PerkOffer/PerkList";
constexpr const char* c_Notice = "UI/FieldControls/PerkNotice";
constexpr int c_PerksAchievement = 11;

PerkData MakePerk(int id, const char* description, PerkData::PerkType type, float value, const char* icon)
{
    PerkData perk;
    perk.PerkID = id;
    perk.Description = description;
    perk.perkType = type;
    perk.ModifierValue = value;
    perk.Icon = icon;
    perk.Weight = 1.0f;
    return perk;
}

// The shipped game with four perks of its own, whatever the shipped file holds.
const GameContent& PerkContent()
{
    static const GameContent content = [] {
        GameContent c = TestSupport::ShippedContent();
        using P = PerkData::PerkType;
        c.Perks.OfferEveryLevels = 25;
        c.Perks.Perks = {
            MakePerk(0, "Ball damage", P::DamageAll, 0.05f, "damage"),
            MakePerk(1, "Ball speed", P::SpeedAll, 0.05f, "speed"),
            MakePerk(2, "Coins", P::MoneyAll, 0.1f, "coins"),
            MakePerk(3, "Balls at once", P::MaxBalls, 1.0f, "balls"),
            MakePerk(4, "Level bonus", P::LevelPassedBonusMoney, 0.1f, "level_bonus"),
        };
        return c;
    }();
    return content;
}

struct PerksGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(21)};

    void Start()
    {
        GameScene::Register(PerkContent());
        TestSupport::SeedFinishedTutorial(runtime);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(1);
    }
    void Reload()
    {
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(2);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    GameObject* Object(const std::string& path) { return runtime.scene().Find(path); }
    void Press(const std::string& path)
    {
        GameObject* object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        Button& button = *object->GetComponent<Button>();
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
    }
    PerkManager& Perks() { return TestSupport::Find<PerkManager>(runtime, "PerkManager"); }
    float Achievement()
    {
        return TestSupport::Find<AchievementManager>(runtime, "AchievementManager").AchievementAttributes[c_PerksAchievement];
    }
    float StatValue(Type type) { return ModifierManager::PublishedStat(type)->CalculatedValue; }
    // The owned list as the player reads it, top to bottom: entry names and their texts.
    std::vector<std::string> Owned()
    {
        std::vector<std::string> rows;
        for (const Transform* child : Object(c_List)->transform().children())
            if (child->gameObject().GetComponent<ActivePerk>() != nullptr && !child->gameObject().IsDestroyed())
                rows.push_back(child->gameObject().name() + ": " +
                               child->Find("Description")->gameObject().GetComponent<TextLabel>()->text());
        return rows;
    }
    // The perks on the cards of the offer, in card order.
    std::vector<int> Offered()
    {
        std::vector<int> ids;
        for (const Transform* child : Object(c_Cards)->transform().children())
            if (const Perk* perk = child->gameObject().GetComponent<Perk>(); perk != nullptr && !child->gameObject().IsDestroyed())
                ids.push_back(perk->m_PerkData->PerkID);
        return ids;
    }
    std::string CardText(int k)
    {
        return Object(std::string(c_Cards) + "/Perk" + std::to_string(k) + "/Description")->GetComponent<TextLabel>()->text();
    }
    // The offer the saved game holds as shown and not picked: perks 0, 1, 2 on its cards.
    void SaveOfferOfTheFirstThree()
    {
        for (int k = 0; k < 3; ++k)
            runtime.prefs().SetInt("PKO" + std::to_string(k), k);
    }
    bool NoticeShown() { return Object(c_Notice)->activeInHierarchy(); }
    std::string Badge() { return Object(std::string(c_Notice) + "/Badge/Count")->GetComponent<TextLabel>()->text(); }
    bool OfferShown() { return Object("UI/Popups/PerkOffer")->activeInHierarchy() && Object(c_Cards)->activeSelf(); }
    std::vector<std::string> Floating()
    {
        std::vector<std::string> texts;
        UIManager& ui = TestSupport::Find<UIManager>(runtime, "UIManager");
        for (Transform* layer : {ui.FloatingTextPositionUI, ui.FloatingTextPositionGameplay})
            for (const Transform* child : layer->children())
                if (const auto* text = child->gameObject().GetComponent<GUIFloatingText>();
                    text != nullptr && child->gameObject().activeSelf())
                    texts.push_back(text->m_FloatingText->text());
        return texts;
    }
};
} // namespace

TEST_F(PerksGame, AFirstPickListsThePerkOnceALaterOneRewritesItsBonusAndEachCountsAndRaisesTheStat)
{
    SaveOfferOfTheFirstThree();
    Start();
    const float damage = StatValue(Type::DamageAll);
    const float achievement = Achievement();
    ASSERT_TRUE(NoticeShown()) << "the saved offer waits behind the notice";
    EXPECT_TRUE(Object(std::string(c_List) + "/Hint")->activeSelf()) << "the empty list says how perks come";

    struct Pick {
        int level;
        const char* owned;
    };
    const Pick picks[] = {{1, "ActivePerk0: Ball damage +5%"}, {2, "ActivePerk0: Ball damage +10%"}};
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.level);
        if (pick.level > 1) {
            Perks().PendingOffer = {2, 0, 1}; // the same perk offered again, on another card
            Frames(1);
        }
        Press(c_Notice);
        ASSERT_TRUE(OfferShown());
        const int card = pick.level == 1 ? 0 : 1;
        EXPECT_EQ(CardText(card), "Ball damage +5%") << "a card shows the bonus of one level";
        Press(std::string(c_Cards) + "/Perk" + std::to_string(card));
        Frames(1);

        EXPECT_EQ(Owned(), std::vector<std::string>{pick.owned});
        EXPECT_EQ(Perks().m_ActivePerks.size(), 1u);
        EXPECT_FALSE(Object(std::string(c_List) + "/Hint")->activeSelf());
        EXPECT_EQ(Achievement(), achievement + static_cast<float>(pick.level));
        EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), damage * (1.0f + 0.05f * static_cast<float>(pick.level)));
        EXPECT_FALSE(Object(c_Cards)->activeSelf()) << "the pick hides the offer";
        Frames(30);
        EXPECT_FALSE(Object("UI/Popups/PerkOffer")->activeSelf());
        EXPECT_FALSE(NoticeShown()) << "no other offer waits";
        // Everything the pick changed is in the store after its frame.
        EXPECT_EQ(runtime.prefs().GetInt("PRK0"), pick.level);
        EXPECT_EQ(runtime.prefs().GetFloat("AA11"), achievement + static_cast<float>(pick.level));
        EXPECT_FALSE(runtime.prefs().HasKey("PKO0")) << "no offer is pending";
    }
}

TEST_F(PerksGame, TwoOffersInARowLeaveExactlyTheSecondsThreeCards)
{
    Start();
    struct Case {
        const char* what;
        bool pickFirst;
    };
    for (const Case c : {Case{"the first left open", false}, Case{"the first picked", true}}) {
        SCOPED_TRACE(c.what);
        Perks().SpawnPerks();
        Frames(1);
        const std::vector<Perk*> first = Perks().m_PerksSpawned;
        if (c.pickFirst) {
            first[0]->SelectPerk();
            Frames(1);
            EXPECT_EQ(Offered().size(), 3u) << "the picked offer's cards stay, hidden";
        }
        Perks().PendingOffer = {3, 1, 2}; // a second offer, other than any roll
        Perks().SpawnPerks();
        Frames(1);
        EXPECT_EQ(Offered(), (std::vector<int>{3, 1, 2}));
        EXPECT_EQ(Object(c_Cards)->transform().childCount(), 3);
        ASSERT_EQ(Perks().m_PerksSpawned.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(Object(std::string(c_Cards) + "/Perk" + std::to_string(k))->GetComponent<Perk>(),
                      Perks().m_PerksSpawned[k]);
        Perks().OfferPicked();
    }
}

TEST_F(PerksGame, ARestartListsTheOwnedPerksInPerkOrderAndAppliesEachOnce)
{
    Start();
    const float damage = StatValue(Type::DamageAll);
    const float coins = StatValue(Type::CoinYield);
    const float balls = StatValue(Type::BallMaxCount);
    const float reward = StatValue(Type::LevelReward);
    ASSERT_GT(reward, 0.0f) << "the reward of the first level";
    EXPECT_TRUE(Owned().empty());

    runtime.prefs().SetInt("PRK4", 2);
    runtime.prefs().SetInt("PRK3", 2);
    runtime.prefs().SetInt("PRK0", 1);
    runtime.prefs().SetInt("PRK2", 0);
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        Reload();
        EXPECT_EQ(Owned(), (std::vector<std::string>{"ActivePerk0: Ball damage +5%", "ActivePerk3: Balls at once +2",
                                                     "ActivePerk4: Level bonus +20%"}));
        EXPECT_FLOAT_EQ(StatValue(Type::LevelReward), reward * 1.2f);
        EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), damage * 1.05f);
        EXPECT_EQ(StatValue(Type::BallMaxCount), balls + 2.0f) << "two whole balls";
        EXPECT_EQ(StatValue(Type::CoinYield), coins) << "a perk at level 0 adds nothing";
    }
    // A third pick of the ball perk after the reloads adds one ball, not one per load.
    Perks().PendingOffer = {3, 1, 2};
    Perks().SpawnPerks();
    Perks().m_PerksSpawned[0]->SelectPerk();
    EXPECT_EQ(StatValue(Type::BallMaxCount), balls + 3.0f);
    EXPECT_EQ(Owned()[1], "ActivePerk3: Balls at once +3");
    // The next level pays its reward (twice the first's) with the bonus.
    TestSupport::Find<LevelManager>(runtime, "LevelManager").LevelUP();
    EXPECT_FLOAT_EQ(StatValue(Type::LevelReward), 2.0f * reward * 1.2f);
}

TEST_F(PerksGame, AnOfferIsEarnedEveryTwentyFiveLevelsAndOneShownButNotPickedComesBackTheSame)
{
    runtime.prefs().SetInt("LVLSTOTAL", 24);
    Start();
    EXPECT_FALSE(NoticeShown()) << "24 levels earn nothing yet";
    EXPECT_EQ(Perks().OffersWaiting(), 0);

    TestSupport::Find<LevelManager>(runtime, "LevelManager").LevelUP();
    Frames(1);
    ASSERT_TRUE(NoticeShown()) << "the 25th level earns an offer";
    EXPECT_EQ(Badge(), "1");
    const std::vector<std::string> floating = Floating();
    EXPECT_NE(std::find(floating.begin(), floating.end(), "New perk offer!"), floating.end());

    Press(c_Notice);
    Frames(1);
    ASSERT_TRUE(OfferShown());
    const std::vector<int> shown = Offered();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 3u) << "three different perks";
    EXPECT_EQ(runtime.prefs().GetInt("PKOO"), 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(runtime.prefs().GetInt("PKO" + std::to_string(k)), shown[static_cast<std::size_t>(k)]);

    // Closed without a pick, then the game restarts: the notice still holds the same offer.
    Press("UI/Popups/PerkOffer/CloseButton");
    Frames(30);
    EXPECT_TRUE(NoticeShown());
    Reload();
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Badge(), "1");
    EXPECT_TRUE(Offered().empty()) << "nothing is shown before the notice is pressed";
    Press(c_Notice);
    Frames(1);
    EXPECT_EQ(Offered(), shown);
    EXPECT_EQ(runtime.prefs().GetInt("PKOO"), 1) << "showing it again opens no new offer";

    Press(std::string(c_Cards) + "/Perk2");
    Frames(30);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(runtime.prefs().GetInt("PRK" + std::to_string(shown[2])), 1);

    // 75 levels: the second offer (the gap grows by 25 with every offer).
    runtime.prefs().SetInt("LVLSTOTAL", 49);
    Reload();
    EXPECT_FALSE(NoticeShown()) << "50 levels earn no second offer";
    runtime.prefs().SetInt("LVLSTOTAL", 74);
    Reload();
    EXPECT_FALSE(NoticeShown());
    TestSupport::Find<LevelManager>(runtime, "LevelManager").LevelUP();
    Frames(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Badge(), "1");
}

TEST_F(PerksGame, APrestigeKeepsTheLevelsTheOffersOpenedAndTheOfferWaiting)
{
    runtime.prefs().SetInt("LVLSTOTAL", 80); // two offers earned (at 25 and 75)
    runtime.prefs().SetInt("PRK1", 3);
    runtime.prefs().SetInt("PKOO", 2);
    SaveOfferOfTheFirstThree();
    Start();
    const float speed = StatValue(Type::SpeedAll);

    // A prestige's run reset, as the prestige calls it.
    PrefStore& prefs = runtime.prefs();
    prefs.SetFloat("MB", 50.0f);
    TestSupport::Find<PlayerData>(runtime, "PlayerData").ResetSpecificPreferences(true);
    ASSERT_FALSE(prefs.HasKey("MB")) << "the reset took the run's coins";
    for (const char* key : {"PRK1", "PKOO", "PKO0", "PKO1", "PKO2", "LVLSTOTAL"})
        EXPECT_TRUE(prefs.HasKey(key)) << key;
    Reload();
    EXPECT_EQ(Owned(), std::vector<std::string>{"ActivePerk1: Ball speed +15%"});
    EXPECT_FLOAT_EQ(StatValue(Type::SpeedAll), speed);
    EXPECT_TRUE(NoticeShown());
    Press(c_Notice);
    Frames(1);
    EXPECT_EQ(Offered(), (std::vector<int>{0, 1, 2}));
}

// The offers earned by the levels completed over all runs: the gap to the next grows by
// the step with every offer, up to the largest count the store can hold.
TEST_F(PerksGame, TheOffersDueGrowApartWithTheLevelsCompleted)
{
    Start();
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},    {24, 0},    {25, 1},    {74, 1},     {75, 2},
        {149, 2},  {150, 3},   {249, 3},   {250, 4},    {1'250'000, 315},
        {2'147'483'647, 13'106},
    };
    for (const auto& [levels, due] : cases) {
        runtime.prefs().SetInt("LVLSTOTAL", levels);
        Reload();
        EXPECT_EQ(Perks().OffersDue(), due) << levels << " levels";
        EXPECT_LE(Perks().LevelsForOffer(due), levels);
        EXPECT_GT(Perks().LevelsForOffer(due + 1), levels);
    }
}
