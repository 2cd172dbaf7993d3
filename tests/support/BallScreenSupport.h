#pragma once
// The shipped game with its ball screen, for the tests of the ball panels: the roster, the
// interface manager and a kind's upgrade panel at hand, the coins set as a test needs them
// (the ball screen refreshed as a coin change refreshes it), the ball screen opened as its
// bottom-bar button opens it, and the floating texts on show.
#include "support/GameSceneSupport.h"

#include "economy/ResourceManager.h"
#include "interface/GUIFloatingText.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallUpgradeUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

class BallScreenGame {
public:
    explicit BallScreenGame(std::uint64_t seed = 5) : runtime(HeadlessOptions(seed)) {}

    // Starts the shipped game (after `save` wrote a saved game, if given) and lets the
    // saved balls come back.
    void Start()
    {
        ASSERT_TRUE(StartShippedGame(runtime));
        Frames(40);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }

    Vantor::Gameplay::Balls::BallManager& roster() { return Find<Vantor::Gameplay::Balls::BallManager>(runtime, "BallManager"); }
    ResourceManager& resources() { return Find<ResourceManager>(runtime, "ResourceManager"); }
    UIManager& ui() { return Find<UIManager>(runtime, "UIManager"); }
    BallUpgradeUI& panel(int id) { return *ui().BallUpgradeUIArray.at(static_cast<std::size_t>(id)); }

    // The coins held, and the ball screen refreshed as every coin change refreshes it.
    void SetCoins(float coins)
    {
        resources().MoneyValue = coins;
        ui().UpdateBallUI();
    }

    // The ball screen as its bottom-bar button opens it (its frame shown outright while the
    // screens have no opening of their own yet), its fade run to the end.
    void OpenBallScreen()
    {
        UIManager& manager = ui();
        if (manager.m_ActiveScreen.empty() || !manager.m_ActiveScreen[0])
            manager.FocusToScreen(0);
        Engine::GameObject* screen = runtime.scene().Find("UI/Screens/BallScreen");
        ASSERT_NE(screen, nullptr);
        if (!screen->activeSelf())
            screen->SetActive(true);
        Frames(12);
    }

    Engine::GameObject& Object(const char* path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // The texts of the floating texts on show on the interface's layer.
    std::vector<std::string> FloatingTexts()
    {
        std::vector<std::string> texts;
        for (Engine::Transform* child : Object("UI/FloatingTextPositionUI").transform().children()) {
            auto* text = child->gameObject().GetComponent<GUIFloatingText>();
            if (text != nullptr && child->gameObject().activeSelf() && text->m_FloatingText != nullptr)
                texts.push_back(text->m_FloatingText->text());
        }
        return texts;
    }

    Engine::Runtime runtime;
};

} // namespace TestSupport
