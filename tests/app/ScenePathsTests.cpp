// A script presses and holds a button as a finger would, and only when a finger could:
// the button shown, its own flag and every group fade above it interactable. When it
// cannot, the line says what stops it.
#include "app/ScenePaths.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Engine;

namespace {
// "UI" (a group fade) > "Popup" (a group fade) > "Buy" (a button counting its clicks), and
// a repeater on the button that counts the frames it is held down, as a hold-to-repeat
// purchase button does.
class Repeater : public Component {
public:
    bool held = false;
    int repeats = 0;

protected:
    void Update() override { repeats += held ? 1 : 0; }
};

struct Panel {
    Panel() : runtime(Options())
    {
        SceneRegistry::Register("ScenePathsTest", [this](Scene& s) {
            GameObject& ui = s.CreateObject("UI");
            outer = &ui.AddComponent<GroupFade>();
            GameObject& popup = s.CreateObject("Popup", &ui.transform());
            group = &popup.AddComponent<GroupFade>();
            GameObject& buy = s.CreateObject("Buy", &popup.transform());
            button = &buy.AddComponent<Button>();
            button->AddListener([this] { ++clicks; });
            repeater = &buy.AddComponent<Repeater>();
            button->onPointerDown.AddListener([this] { repeater->held = true; });
            button->onPointerUp.AddListener([this] { repeater->held = false; });
        });
        runtime.LoadScene("ScenePathsTest");
        runtime.Frame(1.0 / 60.0);
    }
    static RuntimeOptions Options()
    {
        RuntimeOptions o;
        o.clock = std::make_shared<FakeWallClock>();
        o.echoInfo = false;
        return o;
    }
    Scene& scene() { return runtime.scene(); }

    Runtime runtime;
    GroupFade* outer = nullptr;
    GroupFade* group = nullptr;
    Button* button = nullptr;
    Repeater* repeater = nullptr;
    int clicks = 0;
};

const std::string c_Path = "UI/Popup/Buy";
} // namespace

TEST(ScenePaths, APressReachesOnlyAButtonAFingerCouldPressAndSaysWhatStopsIt)
{
    struct Case {
        const char* name;
        std::function<void(Panel&)> setup;
        const char* why; // "" when it can be pressed
    };
    const Case cases[] = {
        {"shown and interactable", [](Panel&) {}, ""},
        {"its own flag off", [](Panel& p) { p.button->SetInteractable(false); }, "its own interactable flag is off"},
        {"its button switched off", [](Panel& p) { p.button->SetEnabled(false); }, "its button is switched off"},
        {"its object switched off", [](Panel& p) { p.button->gameObject().SetActive(false); },
         "not shown, switched off: itself"},
        {"its popup switched off", [](Panel& p) { p.group->gameObject().SetActive(false); },
         "not shown, switched off: its parent UI/Popup"},
        {"its popup's fade not interactable", [](Panel& p) { p.group->SetInteractable(false); },
         "its group UI/Popup is not interactable"},
        {"the fade above the popup not interactable", [](Panel& p) { p.outer->SetInteractable(false); },
         "its group UI is not interactable"},
        {"a switched-off fade does not count",
         [](Panel& p) {
             p.group->SetInteractable(false);
             p.group->SetEnabled(false);
         },
         ""},
        {"a faded-out popup that still takes presses", [](Panel& p) { p.group->SetAlpha(0.0f); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        c.setup(panel);
        EXPECT_EQ(App::ScenePaths::WhyNotInteractable(*panel.button), c.why);
        EXPECT_EQ(panel.button->IsInteractable(), *c.why == '\0');
        std::string error;
        const bool pressed = App::ScenePaths::Press(panel.scene(), c_Path, &error);
        EXPECT_EQ(pressed, *c.why == '\0');
        EXPECT_EQ(panel.clicks, pressed ? 1 : 0);
        EXPECT_EQ(error, pressed ? "" : "the button at " + c_Path + " is not interactable (" + c.why + ")");
    }
}

// Pointer down, the frames, pointer up: the button hears the finger for every frame it is
// held and clicks once when it is lifted, unless it stopped being interactable meanwhile.
TEST(ScenePaths, AHeldButtonHearsTheFingerForEveryFrameUntilItIsLifted)
{
    for (const bool lockedWhileHeld : {false, true}) {
        SCOPED_TRACE(lockedWhileHeld ? "locked while held" : "interactable throughout");
        Panel panel;
        std::string error;
        Button* button = App::ScenePaths::FindPressable(panel.scene(), c_Path, &error);
        ASSERT_EQ(button, panel.button) << error;
        App::ScenePaths::PointerDown(*button);
        EXPECT_TRUE(button->isPressed());
        for (int i = 0; i < 30; ++i)
            panel.runtime.Frame(1.0 / 60.0);
        if (lockedWhileHeld)
            button->SetInteractable(false);
        App::ScenePaths::PointerUp(*button);
        panel.runtime.Frame(1.0 / 60.0);
        EXPECT_EQ(panel.repeater->repeats, 30);
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(panel.clicks, lockedWhileHeld ? 0 : 1);
    }
}
