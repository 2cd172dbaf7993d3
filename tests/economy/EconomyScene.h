#pragma once
// Shared by the economy tests: a runtime on a fake wall clock and a seeded generator, its
// in-memory store filled before the scene is built, and a small scene with the interface
// manager and its status bar, the resource manager and every collaborator it calls, wired
// as the game wires them. The first frame has run (every start) when the fixture is ready.
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "interface/StatusBar.h"
#include "interface/UIManager.h"
#include "modules/ModuleManager.h"
#include "monetization/IAPStoreManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/AchievementManager.h"
#include "support/StandIns.h"
#include "support/SavedGameStandIn.h"
#include "tutorial/Tutorial.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace EconomyTest {

class EconomyScene {
public:
    // `saved`: the floats in the store before the scene is built.
    explicit EconomyScene(const std::map<std::string, float>& saved = {}) : runtime(Options())
    {
        for (const auto& [key, value] : saved)
            runtime.prefs().SetFloat(key, value);
        Engine::SceneRegistry::Register("EconomyTest", [this](Engine::Scene& s) { Build(s); });
        Reload();
    }

    // Builds the scene again from the store, as a prestige does, and runs its first frame.
    void Reload()
    {
        runtime.LoadScene("EconomyTest");
        runtime.Frame(1.0 / 60.0);
    }

    // The float saved under `key`, or nothing when the key is missing or not a float.
    std::optional<float> Saved(const std::string& key)
    {
        const auto value = runtime.prefs().Get(key);
        if (!value || !std::holds_alternative<float>(*value))
            return std::nullopt;
        return std::get<float>(*value);
    }

    Engine::Runtime runtime;
    ResourceManager* resources = nullptr;
    UIManager* ui = nullptr;
    StatisticsManager* statistics = nullptr;
    PlayerManager* players = nullptr;
    Tutorial* tutorial = nullptr;
    AchievementManager* achievements = nullptr;
    ModuleManager* modules = nullptr;
    Engine::TextLabel* topBarGems = nullptr; // the second gem label, outside the bar

    static constexpr float FragmentsBase = 3.0f;
    static constexpr float FragmentsPerGold = 2.0f;
    static constexpr int BonusPerGold = 10;

private:
    static Engine::RuntimeOptions Options()
    {
        Engine::RuntimeOptions o;
        o.seed = 7;
        o.echoInfo = false;
        o.clock = std::make_shared<Engine::FakeWallClock>();
        return o;
    }

    void Build(Engine::Scene& s)
    {
        using namespace Engine;
        GameObject& canvas = s.CreateObject("UI");
        canvas.AddComponent<Canvas>();
        UIRect::Of(canvas).SetSize({1080, 1920});
        ui = &s.CreateObject("UIManager").AddComponent<UIManager>();
        ui->m_SpriteData = SpriteData::FromGeneratedArt();
        ui->m_NumberSizes = {1e3f, 1e6f, 1e9f, 1e12f, 3.4e38f};
        ui->m_NumberShortcuts = {"K", "M", "B", "T", ""};
        ui->formatter().SetDecimalSeparator(".");
        StatusBar::Build(s, canvas.transform(), *ui);
        topBarGems = &s.CreateObject("TopBarGemValue", &canvas.transform()).AddComponent<TextLabel>();
        ui->TopBarGemValue = topBarGems;
        TestSupport::WireInterfaceStandIns(s, *ui); // the floating texts

        statistics = &s.CreateObject("StatisticsManager").AddComponent<StatisticsManager>();
        players = &s.CreateObject("PlayerManager").AddComponent<PlayerManager>();
        tutorial = &s.CreateObject("Tutorial").AddComponent<Tutorial>();
        achievements = &s.CreateObject("AchievementManager").AddComponent<AchievementManager>();
        modules = &s.CreateObject("ModuleManager").AddComponent<ModuleManager>();
        auto& store = s.CreateObject("IAPStoreManager").AddComponent<Vantor::Core::Monetization::IAPStoreManager>();
        resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();

        players->m_ResourceManager = resources;
        players->m_UIManager = ui;
        players->m_Tutorial = tutorial;
        players->IncomeBonusPerPrestigeItem = BonusPerGold;
        resources->m_StatisticsManager = statistics;
        resources->m_PlayerManager = players;
        resources->m_UIManager = ui;
        resources->m_Tutorial = tutorial;
        resources->m_AchievementManager = achievements;
        resources->m_ModuleManager = modules;
        resources->m_IAPStoreManager = &store;
        resources->FragmentsRequirementBase = FragmentsBase;
        resources->FragmentsRequirementModifierPerGold = FragmentsPerGold;
        ui->m_ResourceManager = resources;
        TestSupport::AddSavedGame(s); // last: the loader wakes after every manager
    }
};

} // namespace EconomyTest
