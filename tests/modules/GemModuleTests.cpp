// The gem modules in the game as it is built, with three hand-made gem modules: prices that
// grow by a quarter a level and round to whole gems, a half going to the even number; what a
// purchase spends, saves and reports and what a refusal leaves alone; the description, level
// and bar of each slot up to the maximum; the effect coming back with the next load and
// staying through a run reset; and slots and badge refreshing with the gems while the
// upgrade screen is closed.
#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/GUIFloatingText.h"
#include "modules/ModuleManager.h"
#include "modules/ModulePremium.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "rewards/AchievementManager.h"
#include "save/PlayerData.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Type = StatEffect::e_StatType;
using Cal = StatEffect::e_Cal;

namespace {
// The slot number is appended straight to this, so slot 0 is ".../GemModule0" and its labels hang
// below that.
constexpr const char* c_Slots = "UI/Screens/UpgradeScreen/Content/Tabs/Tab1/GemModules/GemModule";
constexpr int c_ModuleUpgrades = 13; // the achievement of module upgrades

// The effect's value starts at 0 and the step goes into BaseEffectValue; what the stat receives
// depends on the level, as the tests check with 0.05 a level.
ModulePremiumData GemModule(int id, const char* name, const char* description, Type stat, Cal cal, float step,
                            int maxLevel, float baseCost)
{
    ModulePremiumData data;
    data.ID = id;
    data.Name = name;
    data.Description = description;
    data.StatEffect = {stat, cal, 0.0f};
    data.BaseEffectValue = step;
    data.MaxLVL = maxLevel;
    data.BaseCost = baseCost;
    data.Sprite = "gem";
    return data;
}

// The shipped game with three gem modules of its own, whatever the shipped file holds.
const GameContent& GemContent()
{
    // Static, so the content is built once and the reference given to GameScene::Register stays
    // valid through every scene load and test.
    static const GameContent content = [] {
        GameContent c = TestSupport::ShippedContent();
        c.Modules.ModulePremiumCostModifier = 0.25f;
        // Replaces the whole shipped list. Each ID equals its position, which lets the tests use
        // one number for the slot, the "GML" key and the list index.
        c.Modules.ModulePremiumOrderData.ModulePremiumData = {
            GemModule(0, "Sharp Crystals", "Ball damage", Type::DamageAll, Cal::Multiply, 0.05f, 25, 10),
            GemModule(1, "Spare Ball", "Balls at once", Type::BallMaxCount, Cal::Add, 1.0f, 5, 10),
            GemModule(2, "Rich Veins", "Coins", Type::CoinYield, Cal::Multiply, 0.1f, 10, 20),
        };
        return c;
    }();
    return content;
}

// GoogleTest builds a new fixture, and with it a new runtime, for each test. Within a test the
// runtime and its preferences live on across scene loads, which is how saved levels reach the next
// load.
struct GemModulesGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(12)};

    // Preferences a test wants loaded must be written before this call. The table tests call it
    // once per case, so every case gets a freshly loaded scene. A failed load leaves only this
    // helper, as ASSERT_TRUE returns from the function it stands in.
    void Start()
    {
        GameScene::Register(GemContent());
        TestSupport::SeedFinishedTutorial(runtime);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(1);
    }
    // Only requests the load, so frames must run before the new scene is looked at. References to
    // objects taken before it must be fetched again.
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
    GameObject& Object(const std::string& path)
    {
        GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    ModulePremium& Slot(int i) { return *Object(c_Slots + std::to_string(i)).GetComponent<ModulePremium>(); }
    std::string Text(int i, const std::string& label)
    {
        return Object(c_Slots + std::to_string(i) + "/" + label).GetComponent<TextLabel>()->text();
    }
    Button& BuyButton(int i) { return *Object(c_Slots + std::to_string(i) + "/UpgradeButton").GetComponent<Button>(); }
    // Sends the whole pointer sequence, and only to a button that accepts it. A refused purchase
    // therefore can't be driven through here; that test calls UpgradeModule itself.
    void Press(Button& button)
    {
        ASSERT_TRUE(button.IsInteractable()) << button.gameObject().name();
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
    }
    // The upgrade screen on its gem tab, as a player opens it.
    void OpenGemTab()
    {
        Press(*Object("UI/BottomBar/ScreenButton2").GetComponent<Button>());
        // 12 frames are 0.2 s of game time and the 40 below about 0.67 s, run so that the screen
        // and then the tab can settle before anything is pressed.
        Frames(12);
        Press(*Object("UI/Screens/UpgradeScreen/TabButtons/TabButton1").GetComponent<Button>());
        Frames(40);
    }
    ResourceManager& Resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    UIManager& Interface() { return TestSupport::Find<UIManager>(runtime, "UIManager"); }
    float ModuleUpgrades() { return TestSupport::Find<AchievementManager>(runtime, "AchievementManager").AchievementAttributes[c_ModuleUpgrades]; }
    // Empty when the key was never written, which a plain GetInt could not tell from a saved level
    // 0.
    std::optional<int> SavedLevel(int id)
    {
        if (!runtime.prefs().HasKey(SavedKeys::GemModuleLevel(static_cast<std::size_t>(id))))
            return std::nullopt;
        return runtime.prefs().GetInt(SavedKeys::GemModuleLevel(static_cast<std::size_t>(id)));
    }
    float StatValue(Type type) { return ModifierManager::PublishedStat(type)->CalculatedValue; }
    // The texts floating on the interface's layer now.
    std::vector<const GUIFloatingText*> Floating()
    {
        std::vector<const GUIFloatingText*> shown;
        // Inactive children are skipped, so a text that is no longer showing isn't counted.
        for (const Transform* child : Interface().FloatingTextPositionUI->children())
            if (const auto* text = child->gameObject().GetComponent<GUIFloatingText>(); text != nullptr && child->gameObject().activeSelf())
                shown.push_back(text);
        return shown;
    }
};
} // namespace

TEST_F(GemModulesGame, PricesGrowAQuarterALevelRoundedToWholeGemsAHalfGoingToTheEvenNumber)
{
    struct Case {
        int level;
        float price; // base 10 × 1.25^level
    };
    // Each price comes from the base, not from the rounded price before it: level 2 is 10 × 1.5625
    // = 15.625, so 16, where growing the rounded 12 would give 15.
    const Case cases[] = {{0, 10}, {1, 12} /* 12.5 */, {2, 16} /* 15.625 */, {3, 20} /* 19.53 */, {4, 24} /* 24.41 */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Seeding the saved level puts the slot at that level on load, with no gems or purchases
        // needed.
        runtime.prefs().SetInt("GML0", c.level);
        Start();
        EXPECT_EQ(Slot(0).Price(), c.price);
        EXPECT_EQ(Slot(0).ModuleCost, c.price);
        EXPECT_EQ(Text(0, "UpgradeButton/Price"), Interface().FormatNumber(c.price, false, 2));
        EXPECT_EQ(Text(0, "Level/Text"), "LVL " + std::to_string(c.level));
    }
}

TEST_F(GemModulesGame, APurchaseSpendsTheShownPriceSavesTheLevelCountsOnceAndAppliesTheEffect)
{
    runtime.prefs().SetFloat("MP", 100.0f);
    Start();
    OpenGemTab();
    // Taken at level 0, so the expected values below grow from the unmodified stat. The steps add
    // up rather than compound: three levels give × 1.15, not 1.05³.
    const float damage = StatValue(Type::DamageAll);
    // The 100 gems go to 90, 78 and 62. These are all whole numbers, so the gems can be compared
    // exactly.
    const float prices[] = {10, 12, 16};
    float gems = 100.0f;
    for (int bought = 1; bought <= 3; ++bought) {
        SCOPED_TRACE(bought);
        gems -= prices[bought - 1];
        Press(BuyButton(0));
        EXPECT_EQ(Slot(0).Level(), bought);
        EXPECT_EQ(SavedLevel(0), bought);
        EXPECT_EQ(Resources().GemValue, gems);
        EXPECT_EQ(runtime.prefs().GetFloat("MP"), gems);
        EXPECT_EQ(ModuleUpgrades(), static_cast<float>(bought));
        EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), damage * (1.0f + 0.05f * static_cast<float>(bought)));
        EXPECT_EQ(Text(0, "Level/Text"), "LVL " + std::to_string(bought));
    }
    EXPECT_EQ(Text(0, "Description/Text"), "Ball damage <color=green>15% (+5%)</color>") << "no plus before the total";
    EXPECT_EQ(Text(0, "Slider/MinMax"), "3 / 25");
    EXPECT_FLOAT_EQ(Object(std::string(c_Slots) + "0/Slider").GetComponent<ProgressBar>()->value(), 3.0f / 25.0f);
    EXPECT_EQ(SavedLevel(1), std::nullopt) << "the other modules keep their levels";
}

TEST_F(GemModulesGame, ARefusedPurchaseChangesNeitherLevelNorGemsNorTheAchievementAndFloatsWhy)
{
    struct Case {
        const char* name;
        float gems;
        int level; // of the Add module, whose maximum is 5
        const char* floated;
    };
    // The million gems of the last case rule out a shortage, leaving the maximum as the only
    // reason to refuse.
    const Case cases[] = {
        {"short of gems", 9.0f, 0, "Not enough Gems"},
        {"short by a rounded half", 12.4f, 1, nullptr}, // 12.5 rounds to 12: affordable
        {"at the maximum", 1e6f, 5, "Max Level Reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.prefs().SetFloat("MP", c.gems);
        runtime.prefs().SetInt("GML1", c.level);
        Start();
        // Read anew after each load, so an upgrade counted in an earlier case doesn't disturb this
        // one.
        const float achievement = ModuleUpgrades();
        const bool buys = c.floated == nullptr;
        EXPECT_EQ(BuyButton(1).interactable(), buys) << "the last refresh set the button";
        Slot(1).UpgradeModule(); // as a press that came before the refresh would
        EXPECT_EQ(Slot(1).Level(), buys ? c.level + 1 : c.level);
        EXPECT_EQ(SavedLevel(1), buys ? c.level + 1 : c.level);
        EXPECT_EQ(ModuleUpgrades(), buys ? achievement + 1.0f : achievement);
        if (buys) {
            // Compared loosely because 12.4 has no exact float form.
            EXPECT_FLOAT_EQ(Resources().GemValue, c.gems - 12.0f);
            continue;
        }
        EXPECT_EQ(Resources().GemValue, c.gems);
        const std::vector<const GUIFloatingText*> shown = Floating();
        // An assertion, so that the reads of shown[0] below never touch an empty list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->m_FloatingText->text(), c.floated);
        // Both refusals carry the gem icon, the one for the maximum level included.
        EXPECT_EQ(shown[0]->m_Icon->sprite(), UIManager::SpriteData->Gem);
    }
}

TEST_F(GemModulesGame, DescriptionsLevelsAndBarsUpToTheMaximum)
{
    struct Case {
        int slot;
        int level;
        const char* description;
        const char* levelText;
        const char* price;
        const char* values;
        bool buyable; // with a million gems
    };
    // An adding module shows its total as it is, a multiplying one as a percentage: 25 × 0.05
    // reads 125%. The next step stays in brackets even at the maximum. The 49 is 20 × 1.25^4 =
    // 48.83, rounded.
    const Case cases[] = {
        {1, 0, "Balls at once <color=green>0 (+1)</color>", "LVL 0", "10", "0 / 5", true},
        {1, 3, "Balls at once <color=green>3 (+1)</color>", "LVL 3", "20", "3 / 5", true},
        {1, 5, "Balls at once <color=green>5 (+1)</color>", "MAX", "MAX", "5 / 5", false},
        {0, 25, "Ball damage <color=green>125% (+5%)</color>", "MAX", "MAX", "25 / 25", false},
        {2, 4, "Coins <color=green>40% (+10%)</color>", "LVL 4", "49", "4 / 10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " at " << c.level);
        // Enough for any price here, so only the level decides whether the button can be pressed.
        runtime.prefs().SetFloat("MP", 1e6f);
        runtime.prefs().SetInt("GML" + std::to_string(c.slot), c.level);
        Start();
        EXPECT_EQ(Text(c.slot, "Description/Text"), c.description);
        EXPECT_EQ(Text(c.slot, "Level/Text"), c.levelText);
        EXPECT_EQ(Text(c.slot, "UpgradeButton/Price"), c.price);
        EXPECT_EQ(Text(c.slot, "Slider/MinMax"), c.values);
        EXPECT_EQ(Text(c.slot, "Title/Text"), GemContent().Modules.ModulePremiumOrderData.ModulePremiumData[static_cast<std::size_t>(c.slot)].Name);
        EXPECT_EQ(BuyButton(c.slot).interactable(), c.buyable);
        // Otherwise this slot would still hold its level when a later case loads the scene for
        // another slot.
        runtime.prefs().DeleteKey("GML" + std::to_string(c.slot));
    }
}

TEST_F(GemModulesGame, TheEffectComesBackWithTheNextLoadAndStaysThroughARunReset)
{
    runtime.prefs().SetFloat("MP", 100.0f);
    Start();
    OpenGemTab();
    // The cap before any purchase. Comparing with it after each load also shows that the effect is
    // applied once, not stacked on top of the earlier one.
    const float balls = StatValue(Type::BallMaxCount);
    Press(BuyButton(1));
    Press(BuyButton(1));
    ASSERT_EQ(StatValue(Type::BallMaxCount), balls + 2.0f);

    Reload();
    EXPECT_EQ(Slot(1).Level(), 2);
    EXPECT_EQ(StatValue(Type::BallMaxCount), balls + 2.0f) << "re-applied at start";
    EXPECT_EQ(Text(1, "Description/Text"), "Balls at once <color=green>2 (+1)</color>");

    // A prestige's run reset, as the prestige calls it.
    PrefStore& prefs = runtime.prefs();
    // These two run keys are planted so that their disappearance proves the reset did its work;
    // without them, a gem key that survived would prove nothing.
    prefs.SetFloat("MB", 50.0f);
    prefs.SetInt("CML0", 2);
    TestSupport::Find<PlayerData>(runtime, "PlayerData").ResetSpecificPreferences(true);
    ASSERT_FALSE(prefs.HasKey("MB")) << "the reset took the run's coins";
    ASSERT_FALSE(prefs.HasKey("CML0")) << "and its coin modules";
    EXPECT_EQ(SavedLevel(1), 2) << "the gem module's key is not deleted";
    // The level must now come from the preferences the reset left behind, not from the objects of
    // the old scene.
    Reload();
    EXPECT_EQ(Slot(1).Level(), 2);
    EXPECT_EQ(StatValue(Type::BallMaxCount), balls + 2.0f);
    EXPECT_EQ(Text(1, "Level/Text"), "LVL 2");
}

TEST_F(GemModulesGame, SlotsAndTheBadgeFollowEveryChangeOfGemsWhileTheScreenIsClosed)
{
    // Below the cheapest price of 10, so every button starts out refusing.
    runtime.prefs().SetFloat("MP", 5.0f);
    Start();
    UIManager& ui = Interface();
    ASSERT_FALSE(Object("UI/Screens/UpgradeScreen").activeSelf());
    // Kept as a starting point, since only the change in the count matters here.
    const int badge = ui.ButtonNotifications[2];
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(BuyButton(i).interactable()) << i;

    // No frame runs between this and the checks, so the refresh has to happen within the call
    // itself. Each module is judged alone: 15 gems cover either one at 10, though not both
    // together.
    Resources().AddGems(10, false); // 15: the two modules of 10 gems
    EXPECT_TRUE(BuyButton(0).interactable());
    EXPECT_TRUE(BuyButton(1).interactable());
    EXPECT_FALSE(BuyButton(2).interactable());
    EXPECT_EQ(ui.ButtonNotifications[2], badge + 2) << "one per module the gems can buy";

    // Back to 5 gems: the buttons close again, while the badge keeps the two it had already
    // counted.
    Resources().SubstractGems(10);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(BuyButton(i).interactable()) << i;
    EXPECT_EQ(ui.ButtonNotifications[2], badge + 2) << "nothing to buy, nothing counted";
}
