#pragma once
// The shipped game with a coin module tab of known numbers, for the tests of the coin
// modules: the shipped content with Tier I made cheap (every module 1 coin, so upgrades for
// the tier requirements are bought at once) and Tier II made of the modules whose prices,
// descriptions and requirement the tests read (requirement 5, price multiplier 2, growth
// 0.5). The scene is built headless on a clock that stands still and a seeded generator.
#include "support/GameSceneSupport.h"

#include "economy/ResourceManager.h"
#include "interface/GUIFloatingText.h"
#include "foundation/ModifierManager.h"
#include "modules/GUIModuleTier.h"
#include "modules/Module.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CoinModuleTest {

// Tier II (requirement 5, multiplier 2) holds slot 0, growing by 0.5 (MaxLVL 20); slot 1,
// multiplying DamageAll by 0.1 a level; slot 2, adding 2 balls to the cap a level (MaxLVL
// 3); slot 3, a plain coin module. Tier III (requirement 1000, multiplier 2) opens with
// slot 0, growing by 0.5 - 1 a level (MaxLVL 150). `startingCount` is the authored count
// a run starts from.
inline GameContent MakeContent(int startingCount)
{
    GameContent c = TestSupport::ShippedContent();
    ModulesData& m = c.Modules;
    m.ModuleCostModifier = 0.5f;
    m.CoinModuleUpgradesCount = startingCount;
    ModuleOrderData& order = m.ModuleOrderData;
    order.CostTiers[0] = 1.0f;
    order.TierUpgradeRequirements[0] = 0;
    for (ModuleData& module : order.Tiers[0]) {
        module.BaseCost = 1.0f;
        module.MaxLVL = 50;
    }
    auto set = [](ModuleData& d, StatEffect::e_StatType stat, StatEffect::e_Cal cal, float step, int max) {
        d.StatEffect.Stat = stat;
        d.StatEffect.Calculation = cal;
        d.BaseEffectValue = step;
        d.MaxLVL = max;
        d.BaseCost = 100.0f;
        d.Description = "Test";
    };
    using T = StatEffect::e_StatType;
    using C = StatEffect::e_Cal;
    order.CostTiers[1] = 2.0f;
    order.TierUpgradeRequirements[1] = 5;
    set(order.Tiers[1][0], T::CoinYield, C::Multiply, 0.05f, 20);
    set(order.Tiers[1][1], T::DamageAll, C::Multiply, 0.1f, 20);
    set(order.Tiers[1][2], T::BallMaxCount, C::Add, 2.0f, 3);
    set(order.Tiers[1][3], T::CoinYield, C::Multiply, 0.05f, 20);
    order.CostTiers[2] = 2.0f;
    order.TierUpgradeRequirements[2] = 1000;
    set(order.Tiers[2][0], T::CoinYield, C::Multiply, 0.05f, 150);
    return c;
}

inline const GameContent& Content()
{
    static const GameContent content = MakeContent(0);
    return content;
}

// The same, with runs starting from 5 upgrades (Tier II open).
inline const GameContent& ContentStartingAtFive()
{
    static const GameContent content = MakeContent(5);
    return content;
}

class Game {
public:
    explicit Game(std::uint64_t seed = 3) : runtime(TestSupport::HeadlessOptions(seed)) {}

    void Start(const GameContent& content = Content())
    {
        GameScene::Register(content);
        TestSupport::SeedFinishedTutorial(runtime);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(2);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }

    ModuleManager& modules() { return TestSupport::Find<ModuleManager>(runtime, "ModuleManager"); }
    ResourceManager& resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    UIManager& ui() { return TestSupport::Find<UIManager>(runtime, "UIManager"); }
    GUIModuleTier& tier(int t) { return *modules().GUIModuleTier.at(static_cast<std::size_t>(t)); }
    Module& slot(int t, int j) { return *tier(t).TierModules.at(static_cast<std::size_t>(j)); }

    std::string Text(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found == nullptr ? "" : found->GetComponent<Engine::TextLabel>()->text();
    }
    static std::string SlotPath(int t, int j)
    {
        return "UI/Screens/UpgradeScreen/Content/Tabs/Tab0/Tiers/Tier" + std::to_string(t) + "/Module" + std::to_string(j);
    }
    std::string Level(int t, int j) { return Text(SlotPath(t, j) + "/Level/Text"); }
    std::string Price(int t, int j) { return Text(SlotPath(t, j) + "/UpgradeButton/Price"); }
    std::string Requirement(int t)
    {
        return Text("UI/Screens/UpgradeScreen/Content/Tabs/Tab0/Tiers/Tier" + std::to_string(t) + "/Requirement/Text");
    }

    // Opens the upgrade screen as its button does and lets its 0.1 s refresh run.
    void OpenUpgrades()
    {
        if (!ui().IsScreenShowing(ModuleManager::c_UpgradeScreen))
            ui().FocusToScreen(ModuleManager::c_UpgradeScreen);
        Frames(12);
    }
    void CloseUpgrades()
    {
        if (ui().IsScreenShowing(ModuleManager::c_UpgradeScreen))
            ui().FocusToScreen(ModuleManager::c_UpgradeScreen);
        Frames(30);
    }
    // The buy button of slot (t, j) pressed, a frame run.
    void Buy(int t, int j)
    {
        slot(t, j).m_UpgradeButton->onClick.Invoke();
        Frames(1);
    }
    void SetCoins(float coins) { resources().MoneyValue = coins; }

    // The texts of the floating texts on show on the interface's layer.
    std::vector<std::string> FloatingTexts()
    {
        std::vector<std::string> texts;
        Engine::GameObject* layer = runtime.scene().Find("UI/FloatingTextPositionUI");
        EXPECT_NE(layer, nullptr);
        for (Engine::Transform* child : layer->transform().children()) {
            auto* text = child->gameObject().GetComponent<GUIFloatingText>();
            if (text != nullptr && child->gameObject().activeSelf() && text->m_FloatingText != nullptr)
                texts.push_back(text->m_FloatingText->text());
        }
        return texts;
    }

    Engine::Runtime runtime;
};

} // namespace CoinModuleTest
