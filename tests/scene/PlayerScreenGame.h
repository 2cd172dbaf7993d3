#pragma once
// The shipped game as a player meets the player screen: built headless on a fake clock and
// a seeded generator on a store prepared before the scene is built, its buttons pressed as a
// finger presses them, the managers of the current scene looked up anew after every reload.
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace PlayerScreenTest {

inline const std::string c_Profile = "UI/Screens/PlayerScreen/Content/Tabs/Tab0/";
inline const std::string c_Options = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/";
inline const std::string c_Statistics = c_Profile + "Statistics/";
inline const std::string c_RestartButton = c_Options + "RestartGame/RestartButton";
inline const std::string c_Popup = "UI/Popups/RestartGamePopup";

class PlayerScreenGame : public ::testing::Test {
protected:
    void Start() { ASSERT_TRUE(TestSupport::StartShippedGame(runtime)); }
    void Reload()
    {
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(1);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The object at `path`; a missing one fails the test (and reads as nothing below).
    Engine::GameObject* Object(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    bool Shown(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        return found != nullptr && found->activeInHierarchy();
    }
    std::string Text(const std::string& path)
    {
        Engine::GameObject* object = Object(path);
        const Engine::TextLabel* label = object != nullptr ? object->GetComponent<Engine::TextLabel>() : nullptr;
        return label != nullptr ? label->text() : "(no label at " + path + ")";
    }
    // A statistics tile's figure.
    std::string Figure(const std::string& tile) { return Text(c_Statistics + tile + "/Value"); }
    // A press of a finger on the button at `path`, then a frame.
    void Press(const std::string& path)
    {
        Engine::GameObject* object = Object(path);
        Engine::Button* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->NotifyPointerDown();
        button->NotifyPointerUp();
        button->NotifyClick();
        Frames(1);
    }
    // The player screen from the bottom bar, on its profile page or its options page.
    void OpenProfile()
    {
        Press("UI/BottomBar/ScreenButton4");
        Press("UI/Screens/PlayerScreen/TabButtons/TabButton0");
        Seconds(0.5);
    }
    void OpenOptions()
    {
        Press("UI/BottomBar/ScreenButton4");
        Press("UI/Screens/PlayerScreen/TabButtons/TabButton1");
        Seconds(0.5);
    }

    ResourceManager& Resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    StatisticsManager& Statistics() { return TestSupport::Find<StatisticsManager>(runtime, "StatisticsManager"); }
    UIManager& Interface() { return TestSupport::Find<UIManager>(runtime, "UIManager"); }
    Engine::PrefStore& Store() { return runtime.prefs(); }

    Engine::Runtime runtime{TestSupport::HeadlessOptions(15)};
};

} // namespace PlayerScreenTest
