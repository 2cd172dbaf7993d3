/*
 * Sends scripted pointer events through a small interface and checks which buttons hear them.
 * Panel builds the same layout for the button tests, and its listeners count clicks into its own
 * fields. The table test builds a fresh fixture and panel for a row, changes the panel, plays the
 * pointer script and then compares the four counters. Further tests follow the order of events,
 * two fingers at once, the tint, and a switch that turns over on a click.
 */
#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/Switch.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

constexpr Vector2 kAt{300, 1000};    // button A's centre
constexpr Vector2 kAtB{800, 1000};   // button B's centre
constexpr Vector2 kNowhere{540, 200}; // only the backdrop

// A backdrop button over the whole canvas, then a group holding button A (with an icon
// child), then button B.
struct Panel {
    // The order of creation matters: later siblings lie on top, so the backdrop must come first or
    // it would take the taps meant for the others.
    explicit Panel(TestSupport::UiFixture& fixture) : ui(fixture)
    {
        back = Make("Back", {540, 960}, {1080, 1920}, nullptr, backClicks);
        GameObject& groupObject = ui.engine.scene().CreateObject("Group", &ui.canvasObject->transform());
        // Stretched over the canvas, so that kAt means the same point for A inside the group as it
        // does for a tap.
        UIRect::Of(groupObject).Stretch();
        group = &groupObject.AddComponent<GroupFade>();
        a = Make("A", kAt, {200, 100}, &groupObject, aClicks);
        // The middle of the 200 x 100 button, right under kAt. A tap there meets the icon first,
        // and the click has to find its way up to the button that holds it.
        icon = &ui.Box("Icon", {100, 50}, {50, 50}, &a->gameObject()).AddComponent<Image>();
        b = Make("B", kAtB, {200, 100}, nullptr, bClicks);
    }

    // The listener keeps a reference to the counter, which lives in the Panel, so a Panel must
    // stay where it was built for as long as its buttons can be clicked.
    Button* Make(const char* name, Vector2 at, Vector2 size, GameObject* parent, int& counter)
    {
        GameObject& o = ui.Box(name, at, size, parent);
        o.AddComponent<Image>();
        Button& button = o.AddComponent<Button>();
        button.AddListener([&counter] { ++counter; });
        return &button;
    }

    // Held by reference: the fixture has to be declared before the panel and outlive it.
    TestSupport::UiFixture& ui;
    Button* back = nullptr;
    GroupFade* group = nullptr;
    Button* a = nullptr;
    Image* icon = nullptr;
    Button* b = nullptr;
    // topClicks stays 0 unless a case adds its own button on top.
    int backClicks = 0, aClicks = 0, bClicks = 0, topClicks = 0;
};

// One row of the routing table. The setup runs on the finished panel before the script sends
// events. The expected counts are listed as A, backdrop, B, top, which is not the order of the
// panel's fields.
struct ClickCase {
    const char* name;
    std::function<void(Panel&)> setup;
    std::function<void(TestSupport::UiFixture&)> script;
    int a, back, b, top;
};

const auto kNoSetup = [](Panel&) {};
const auto kTapA = [](TestSupport::UiFixture& ui) { ui.Tap(kAt); };

// A zero for A can mean two things, and the backdrop's count tells them apart. A button that is
// not interactable still swallows the tap, so the backdrop stays at 0; an inactive button, or a
// group that does not block, lets the tap fall through and the backdrop counts 1.
const ClickCase kClicks[] = {
    {"down and up on the button", kNoSetup, kTapA, 1, 0, 0, 0},
    {"down and up in separate frames", kNoSetup, [](auto& ui) { ui.Down(kAt); ui.Up(kAt); }, 1, 0, 0, 0},
    {"down on one, up on another", kNoSetup, [](auto& ui) { ui.Down(kAt); ui.Up(kAtB); }, 0, 0, 0, 0},
    {"dragged off and back", kNoSetup,
     [](auto& ui) { ui.Down(kAt); ui.Move(kAtB); ui.Move(kAt); ui.Up(kAt); }, 1, 0, 0, 0},
    {"beside the icon, on the button's own rect", kNoSetup, [](auto& ui) { ui.Tap({kAt.x - 80, kAt.y}); }, 1, 0, 0,
     0},
    {"outside every button but the backdrop", kNoSetup, [](auto& ui) { ui.Tap(kNowhere); }, 0, 1, 0, 0},
    {"not interactable", [](Panel& p) { p.a->SetInteractable(false); }, kTapA, 0, 0, 0, 0},
    {"group not interactable still blocks", [](Panel& p) { p.group->SetInteractable(false); }, kTapA, 0, 0, 0, 0},
    {"group not blocking lets the pointer through", [](Panel& p) { p.group->SetBlocksRaycasts(false); }, kTapA, 0, 1,
     0, 0},
    {"a disabled group changes nothing",
     [](Panel& p) {
         p.group->SetInteractable(false);
         // Without this line the tap would count 0, as in the row about the group that is not
         // interactable. Disabled, the group no longer has a say and A clicks.
         p.group->SetEnabled(false);
     },
     kTapA, 1, 0, 0, 0},
    {"inactive button", [](Panel& p) { p.a->gameObject().SetActive(false); }, kTapA, 0, 1, 0, 0},
    {"listeners removed", [](Panel& p) { p.a->RemoveAllListeners(); }, kTapA, 0, 0, 0, 0},
    {"topmost wins",
     [](Panel& p) {
         // Made last and without a parent, so it lies directly on the canvas above the group and
         // covers the middle of A.
         Button* top = p.Make("Top", kAt, {100, 100}, nullptr, p.topClicks);
         (void)top;
     },
     kTapA, 0, 0, 0, 1},
    {"an image above blocks",
     [](Panel& p) { p.ui.Box("Cover", kAt, {300, 300}).AddComponent<Image>(); }, kTapA, 0, 0, 0, 0},
    {"an image that is no raycast target does not",
     [](Panel& p) { p.ui.Box("Cover", kAt, {300, 300}).AddComponent<Image>().SetRaycastTarget(false); }, kTapA, 1, 0, 0,
     0},
    {"a button without an image still takes hits",
     [](Panel& p) { p.a->gameObject().GetComponent<Image>()->SetEnabled(false); },
     [](auto& ui) { ui.Tap({kAt.x - 80, kAt.y}); }, 1, 0, 0, 0},
    {"a button made not interactable while held does not click",
     [](Panel&) {}, [](auto& ui) {
         ui.Down(kAt);
         // The script gets just the fixture, so it looks A up by its path. The word template is
         // needed because ui is an auto parameter and its type is not known when the lambda is
         // parsed.
         ui.engine.scene().Find("Canvas/Group/A")->template GetComponent<Button>()->SetInteractable(false);
         ui.Up(kAt);
     },
     0, 0, 0, 0},
};

TEST(UiButton, ClickRouting)
{
    for (const ClickCase& c : kClicks) {
        // Built anew for each row, because setups disable, hide and add objects that would
        // otherwise leak into the next one.
        TestSupport::UiFixture ui;
        Panel panel(ui);
        c.setup(panel);
        c.script(ui);
        EXPECT_EQ(panel.aClicks, c.a) << c.name;
        EXPECT_EQ(panel.backClicks, c.back) << c.name;
        EXPECT_EQ(panel.bClicks, c.b) << c.name;
        EXPECT_EQ(panel.topClicks, c.top) << c.name;
    }
}

TEST(UiButton, PointerDownAndUpReachTheButtonPressed)
{
    TestSupport::UiFixture ui;
    Panel panel(ui);
    std::vector<std::string> heard;
    panel.a->onPointerDown.AddListener([&] { heard.push_back("down"); });
    panel.a->onPointerUp.AddListener([&] { heard.push_back("up"); });
    panel.a->AddListener([&] { heard.push_back("click"); });

    ui.Down(kAt);
    EXPECT_TRUE(panel.a->isPressed());
    EXPECT_EQ(panel.a->CurrentTint(), panel.a->pressedTint);
    // The finger is still down, but away from the button it no longer shows as pressed.
    ui.Move(kAtB);
    EXPECT_FALSE(panel.a->isPressed());
    ui.Up(kAtB); // released elsewhere: still hears up, no click
    ui.Tap(kAt);
    // The first down and up come from the drag, which ends without a click; the tap adds the last
    // three. The click comes after the up.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
}

TEST(UiButton, TwoFingersPressTwoButtons)
{
    TestSupport::UiFixture ui;
    Panel panel(ui);
    // The second argument tells the fingers apart. Finger 2 lifts first, so a press kept in one
    // shared place would lose A's click.
    ui.Down(kAt, 1);
    ui.Down(kAtB, 2);
    ui.Up(kAtB, 2);
    ui.Up(kAt, 1);
    EXPECT_EQ(panel.aClicks, 1);
    EXPECT_EQ(panel.bClicks, 1);
}

TEST(UiButton, TintShowsTheState)
{
    TestSupport::UiFixture ui;
    Panel panel(ui);
    EXPECT_EQ(panel.a->CurrentTint(), panel.a->normalTint);
    // The button's own setting is untouched; the group above it is enough to show the disabled
    // tint.
    panel.group->SetInteractable(false);
    EXPECT_EQ(panel.a->CurrentTint(), panel.a->disabledTint);
}

TEST(UiSwitch, ClickTurnsItOverAndNotifies)
{
    TestSupport::UiFixture ui;
    GameObject& o = ui.Box("Switch", kAt, {200, 100});
    Switch& toggle = o.AddComponent<Switch>();
    GameObject& knob = ui.Box("On", kAt, {50, 50}, &o);
    // Handing over the graphic already matches it to the state: the switch is off, so the knob is
    // hidden before the first tap.
    toggle.SetGraphic(&knob);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    EXPECT_FALSE(knob.activeSelf());
    ui.Tap(kAt);
    ui.Tap(kAt);
    // The two taps were heard as on and off. This call turns the switch on silently, which makes
    // the next one a change to the value it already has.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true); // no change, no call
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isOn());
    // The knob follows the silent change as well; just the listeners are left out.
    EXPECT_TRUE(knob.activeSelf());
}

} // namespace
