#pragma once
// Shared by the prestige tests: the shipped game built headless on a fake clock and a
// seeded generator, its store prepared before the scene is built, with real presses and
// taps through the interface (an input state of a 540 x 960 window) and the managers of
// the current scene looked up anew after every reload.
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputState.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace PrestigeTest {

inline constexpr Engine::Vector2 c_Window{540.0f, 960.0f};
inline constexpr double c_Frame = 1.0 / 60.0;

// The scene paths a player presses on the way to a prestige.
inline constexpr const char* c_GoldCell = "UI/StatusBar/Cells/Gold";
inline constexpr const char* c_Popup = "UI/Popups/PrestigePopup";
inline constexpr const char* c_PrestigeButton = "UI/Popups/PrestigePopup/PrestigeButton";
inline constexpr const char* c_ConfirmButton = "UI/Popups/PrestigeConfirmation/ConfirmButton";
inline constexpr const char* c_GainedPopup = "UI/Popups/PrestigeGainedPopup";

class PrestigeGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::InputState::SetCurrent(&input);
        input.SetScreenSize(static_cast<int>(c_Window.x), static_cast<int>(c_Window.y));
    }
    void TearDown() override { Engine::InputState::SetCurrent(nullptr); }

    // The shipped game on the store as it is now, after its first frame.
    void Start() { ASSERT_TRUE(TestSupport::StartShippedGame(runtime)); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            runtime.Frame(c_Frame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / c_Frame + 0.5)); }

    Engine::GameObject& Object(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <typename T>
    T& Get(const std::string& path)
    {
        return *Object(path).GetComponent<T>();
    }
    PlayerManager& players() { return Get<PlayerManager>("PlayerManager"); }
    ResourceManager& resources() { return Get<ResourceManager>("ResourceManager"); }
    UIManager& ui() { return Get<UIManager>("UIManager"); }
    bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
    std::string Text(const std::string& path) { return Get<Engine::TextLabel>(path).text(); }

    // Where the middle of the object at `path` is in the window.
    Engine::Vector2 WindowPoint(const std::string& path)
    {
        const Engine::Canvas& canvas = Get<Engine::Canvas>("UI");
        Engine::GameObject& object = Object(path);
        const Engine::Vector2 local = Engine::UIRect::Of(object).rect().center();
        return canvas.CanvasToWindow(canvas.LocalToCanvas(object.transform()).Apply(local));
    }
    // A finger down and up on the middle of the object at `path`, as a player taps it.
    void Tap(const std::string& path)
    {
        const Engine::Vector2 at = WindowPoint(path);
        input.BeginFrame();
        input.PointerDown(0, at.x, at.y);
        runtime.Frame(c_Frame);
        input.BeginFrame();
        input.PointerUp(0, at.x, at.y);
        runtime.Frame(c_Frame);
    }

    // The store's value of `key`, or nothing when it is missing.
    std::optional<Engine::PrefStore::Value> Saved(const std::string& key) { return runtime.prefs().Get(key); }
    float SavedFloat(const std::string& key) { return std::get<float>(*Saved(key)); }

    Engine::Runtime runtime{TestSupport::HeadlessOptions(21)};
    Engine::InputState input;
};

} // namespace PrestigeTest
