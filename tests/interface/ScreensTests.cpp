// The screens of the bottom bar in the shipped game: a screen button toggles its screen
// (colours, badge, the attention flag, the sound), a screen closed and reopened within its
// fade stays open, the tab carousels switch (and stay put when asked for the tab they show),
// badges count only while their screen is closed, the upgrades refresh the coin modules,
// the locks follow "SBL" + id and the tutorial, taps on the field are ignored while a screen
// is open and never go through the bars, every text of a screen stays inside it, and
// reduced motion shows it all at once.
#include "interface/DisplaySettings.h"
#include "interface/GUIGroup.h"
#include "interface/GUIScreenButton.h"
#include "interface/IAudioManager.h"
#include "modules/ModuleManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputState.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"
#include "playfield/Block.h"
#include "playfield/TouchDamage.h"
#include "scene/ScreensBuilder.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using Vantor::Core::GUI::GUIGroup;
using Vantor::Gameplay::Balls::Block;

namespace {
// Half the 1080 units that the canvas is wide, so one window pixel spans two canvas units. Taps
// are given in window pixels, while slides and the corner checks further down are in canvas units.
constexpr Vector2 c_Window{540.0f, 960.0f};

// Hears what the interface plays, by clip.
class HeardSounds final : public IAudioManager {
public:
    HeardSounds()
    {
        // The names are what the tests compare, so each clip gets its own. PlaySound reads the
        // name through the pointer, so a clip that a test causes to be played has to be set here.
        AudioLibrary.ScreenButton = std::make_shared<AudioClip>(AudioClip{"screen button", 44100, {}});
        AudioLibrary.TabSwitch = std::make_shared<AudioClip>(AudioClip{"tab switch", 44100, {}});
    }
    void PlaySound(const AudioClipPtr& sound, float volume) override
    {
        heard.push_back(sound->name);
        volumes.push_back(volume);
    }
    // Both lists grow by one entry per sound, so equal indexes belong together until a test clears
    // only one of them, as the tab test does with heard.
    std::vector<std::string> heard;
    std::vector<float> volumes;
};

// A step of the tutorial that is not over: the screen buttons keep their locks.
const TutorialStep& SummonStep()
{
    // Static because TutorialObjectives holds pointers to the steps: the object has to outlive the
    // scene. The lambda fills it once, on the first call, and later tests share it.
    static TutorialStep step = [] {
        TutorialStep s;
        s.Objective = TutorialStep::e_Objective::SummonBall;
        s.Requirement = 1.0f;
        return s;
    }();
    return step;
}

// A first step that unlocks nothing as it begins, so the buttons show their saved locks.
const TutorialStep& BlocksStep()
{
    static TutorialStep step = [] {
        TutorialStep s;
        s.Objective = TutorialStep::e_Objective::DestroyBlocks;
        s.Requirement = 10.0f;
        return s;
    }();
    return step;
}

// SetUp only installs the input; each test calls Start itself, so that it can write saved values
// into runtime.prefs() before the scene loads. After that, Press drives buttons directly, Frames
// lets the animations run, and the small readers look up the resulting state by object path.
struct ScreensGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(11)};
    InputState input;
    HeardSounds sounds;
    UIManager* ui = nullptr;

    void SetUp() override
    {
        InputState::SetCurrent(&input);
        input.SetScreenSize(static_cast<int>(c_Window.x), static_cast<int>(c_Window.y));
    }
    // The input state is a member of the fixture, so the shared pointer is cleared before the
    // object it points to goes away.
    void TearDown() override { InputState::SetCurrent(nullptr); }

    // The shipped game, its tutorial on its first step (blocks, then the summon) when
    // `tutorialRuns`, else past it.
    void Start(bool tutorialRuns = false)
    {
        // Has to come before LoadScene, so that the scene is built on a save that is already past
        // the tutorial.
        if (!tutorialRuns)
            TestSupport::SeedFinishedTutorial(runtime);
        // The callback swaps in a list of two steps: index 0 asks for blocks, index 1 for the
        // summon. The lock test relies on that order when it sets TutorialPhase to 1. The flag is
        // captured by value, so the callback does not depend on Start's argument still being
        // alive.
        GameScene::Register(TestSupport::ShippedContent(), [tutorialRuns](Scene& scene) {
            if (tutorialRuns)
                scene.Find("Tutorial")->GetComponent<Tutorial>()->TutorialObjectives = {&BlocksStep(), &SummonStep()};
        });
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        // The recorder is attached only after this first frame, so sounds from loading and
        // start-up do not appear in heard.
        Frames(1);
        ui = runtime.scene().Find("UIManager")->GetComponent<UIManager>();
        ui->m_AudioManager = &sounds;
    }
    // One frame is 1/60 s: 3 frames are 0.05 s, the middle of a 0.1 s fade; 12 frames are 0.2 s,
    // past its end; 20 frames are about 0.33 s, past the 0.25 s badge pop. If one of those
    // durations grows, the frame counts in the tests have to grow with it.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            runtime.Frame(1.0 / 60.0);
        }
    }
    GameObject& Object(const std::string& path)
    {
        GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Button& ScreenButton(int id) { return *Object("UI/BottomBar/ScreenButton" + std::to_string(id)).GetComponent<Button>(); }
    // One id serves everywhere: it is in the button's object name and indexes ScreenNames,
    // ScreenTitles, m_ActiveScreen and ButtonNotifications, so these have to keep the same order.
    GameObject& Screen(int id) { return Object(std::string("UI/Screens/") + ScreensBuilder::ScreenNames[id]); }
    // Sends the events straight to the button instead of through the input state, so it does not
    // test what lies over the button on screen. The check comes first so that a locked button
    // fails the test and gets no click.
    void Press(Button& button)
    {
        ASSERT_TRUE(button.IsInteractable()) << button.gameObject().name();
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
    }
    Color ButtonColor(int id) { return ScreenButton(id).gameObject().GetComponent<Image>()->color(); }
    // The badge is judged by its scale: 0 means hidden, c_BadgeScale means fully popped in.
    float BadgeScale(int id) { return Object("UI/BottomBar/ScreenButton" + std::to_string(id) + "/Notification").transform().localScale().x; }
};
} // namespace

TEST_F(ScreensGame, TheOpenScreensButtonClosesItClearingItsBadgeItsColourAndTheAttention)
{
    Start();
    // With false each call adds one event, so two calls give 2; with true the count goes back to
    // 0.
    ui->UpdateButtonNotifications(0, false);
    ui->UpdateButtonNotifications(0, false);
    EXPECT_EQ(ui->ButtonNotifications[0], 2);

    Press(ScreenButton(0));
    Frames(12);
    EXPECT_TRUE(Screen(0).activeSelf());
    EXPECT_TRUE(ui->m_ActiveScreen[0]);
    EXPECT_TRUE(ui->IsUIActive);
    EXPECT_EQ(ButtonColor(0), ui->m_ColorData[1]);
    EXPECT_FLOAT_EQ(Screen(0).GetComponent<GroupFade>()->alpha(), 1.0f);
    EXPECT_EQ(ui->ButtonNotifications[0], 0) << "opening clears the badge";

    Press(ScreenButton(0));
    // No frame has run since the press: the flags, the colour and the count must change within the
    // click itself. Only the fade and the switching off of the object take time.
    EXPECT_FALSE(ui->m_ActiveScreen[0]);
    EXPECT_FALSE(ui->IsUIActive);
    EXPECT_EQ(ButtonColor(0), ui->m_ColorData[0]);
    EXPECT_EQ(ui->ButtonNotifications[0], 0);
    Frames(12); // past the 0.1 s fade
    EXPECT_FALSE(Screen(0).activeSelf());
    EXPECT_FLOAT_EQ(Screen(0).GetComponent<GroupFade>()->alpha(), 0.0f);
    EXPECT_EQ(sounds.heard, (std::vector<std::string>{"screen button", "screen button"}));
    EXPECT_EQ(sounds.volumes, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(ScreensGame, OpeningAScreenClosesTheOtherAndClosingAndReopeningWithinTheFadeKeepsItOpen)
{
    Start();
    Press(ScreenButton(1));
    // Screen 1 is only 0.05 s into its opening when the other button is pressed, so the switch is
    // tested on a screen that has barely opened.
    Frames(3);
    Press(ScreenButton(4));
    EXPECT_FALSE(ui->m_ActiveScreen[1]);
    EXPECT_EQ(ButtonColor(1), ui->m_ColorData[0]);
    EXPECT_EQ(ButtonColor(4), ui->m_ColorData[1]);
    // Closing a screen lowers this flag, as the test above shows. Here one press closes screen 1
    // and opens screen 4, and the close must not leave the flag down.
    EXPECT_TRUE(ui->IsUIActive) << "the screen just opened holds the attention";
    Frames(12);
    EXPECT_FALSE(Screen(1).activeSelf());
    EXPECT_EQ(std::count(ui->m_ActiveScreen.begin(), ui->m_ActiveScreen.end(), true), 1);

    Press(ScreenButton(4)); // closes: its fade runs 0.1 s
    Frames(3);
    // The close began 0.05 s ago and would end at 0.1 s. The checks come 0.25 s after it began, so
    // a closing fade that switched the screen off regardless would be caught.
    Press(ScreenButton(4)); // open again before the fade ends
    Frames(12);
    EXPECT_TRUE(Screen(4).activeSelf()) << "the end of the closing fade follows the screen's state then";
    EXPECT_FLOAT_EQ(Screen(4).GetComponent<GroupFade>()->alpha(), 1.0f);
    EXPECT_TRUE(ui->IsUIActive);

    Press(*Object("UI/Screens/PlayerScreen/CloseButton").GetComponent<Button>());
    // Called with no frame after the close button, while that fade is still due to run: hiding
    // once more must lead to the same end state.
    ui->HideAllScreens();
    Frames(12);
    for (int id = 0; id < UIManager::c_ScreenCount; ++id) {
        EXPECT_FALSE(Screen(id).activeSelf()) << id;
        EXPECT_EQ(ButtonColor(id), ui->m_ColorData[0]) << id;
    }
    EXPECT_FALSE(ui->IsUIActive);
}

TEST_F(ScreensGame, ATabButtonSlidesThePagesOverAndTheCurrentTabIsANoOpWithoutSound)
{
    Start();
    struct Case {
        const char* screen;
        int screenId;
        UIManager::e_ScreenType location;
        std::vector<GUIGroup*>* pages;
    };
    // Points at the page lists inside the UI manager, so the same steps run on both carousels. The
    // screen id opens the screen, and the location tells TabSwitcher which carousel is meant.
    const Case cases[] = {
        {"PlayerScreen", 4, UIManager::e_ScreenType::Player, &ui->m_PlayerScreenTabs},
        {"UpgradeScreen", 2, UIManager::e_ScreenType::Upgrade, &ui->m_UpgradeScreenTabs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The recorder lives through both cases; without this the exact comparison and the count
        // of two tab sounds would include the first case's sounds.
        sounds.heard.clear();
        Press(ScreenButton(c.screenId));
        Frames(12);
        std::vector<GUIGroup*>& pages = *c.pages;
        const std::string buttons = std::string("UI/Screens/") + c.screen + "/TabButtons/TabButton";
        EXPECT_TRUE(pages[0]->IsEnabled());
        EXPECT_FALSE(pages[1]->IsEnabled()) << "the second page starts hidden";

        ui->TabSwitcher(0, c.location);
        EXPECT_EQ(sounds.heard, (std::vector<std::string>{"screen button"})) << "the current tab: no sound";
        EXPECT_TRUE(pages[0]->IsEnabled());

        Press(*Object(buttons + "1").GetComponent<Button>());
        EXPECT_EQ(sounds.heard.back(), "tab switch");
        // Samples the slide 0.05 s in, while both pages are off their resting places. The signs of
        // the two x positions show the direction; the 12 frames after the checks let the slide
        // finish.
        Frames(3);
        EXPECT_TRUE(pages[1]->IsEnabled()) << "a page sliding in is seen while it slides";
        EXPECT_GT(pages[1]->transform().localPosition().x, 0.0f) << "a higher tab enters from the right";
        EXPECT_LT(pages[0]->transform().localPosition().x, 0.0f) << "and the old page leaves to the left";
        Frames(12);
        EXPECT_FALSE(pages[0]->IsEnabled());
        EXPECT_TRUE(pages[1]->IsEnabled());
        EXPECT_FLOAT_EQ(pages[1]->transform().localPosition().x, 0.0f);
        // The indicator under a tab button is scaled in x: 1 for the current tab, 0 for the other.
        EXPECT_FLOAT_EQ(Object(buttons + "1/Indicator").transform().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(Object(buttons + "0/Indicator").transform().localScale().x, 0.0f);

        Press(*Object(buttons + "0").GetComponent<Button>());
        Frames(3);
        EXPECT_LT(pages[0]->transform().localPosition().x, 0.0f) << "a lower tab enters from the left";
        Frames(12);
        EXPECT_TRUE(pages[0]->IsEnabled());
        EXPECT_FALSE(pages[1]->IsEnabled());
        EXPECT_EQ(std::count(sounds.heard.begin(), sounds.heard.end(), "tab switch"), 2);
    }
    // The window is 540 pixels wide, so 1080 shows that the slide distance is not taken from the
    // window.
    EXPECT_FLOAT_EQ(GUIGroup::ScreenWidth(), 1080.0f) << "slides go by the canvas width";
}

TEST_F(ScreensGame, ABadgeCountsOnlyWhileItsScreenIsClosedAndPopsInToThreeQuarters)
{
    // No gems: a gem module the starting gems could buy would count on the badge by itself.
    runtime.prefs().SetFloat("MP", 0.0f);
    Start();
    EXPECT_FLOAT_EQ(BadgeScale(2), 0.0f);
    ui->UpdateButtonNotifications(2, false);
    ui->UpdateButtonNotifications(2, false);
    ui->UpdateButtonNotifications(2, false);
    Frames(20); // past the 0.25 s pop
    EXPECT_EQ(ui->ButtonNotifications[2], 3);
    EXPECT_FLOAT_EQ(BadgeScale(2), GUIScreenButton::c_BadgeScale);
    EXPECT_EQ(Object("UI/BottomBar/ScreenButton2/Notification/Count").GetComponent<TextLabel>()->text(), "3");

    // Loading may already have refreshed the modules, so the count is taken just before the press
    // and only the difference is checked.
    const int refreshes = ui->m_ModuleManager->CoinModuleRefreshes;
    Press(ScreenButton(2));
    EXPECT_EQ(ui->m_ModuleManager->CoinModuleRefreshes, refreshes + 1) << "opening the upgrades refreshes the coin modules";
    ui->UpdateButtonNotifications(2, false); // while open: not counted
    Frames(20);
    EXPECT_EQ(ui->ButtonNotifications[2], 0);
    EXPECT_FLOAT_EQ(BadgeScale(2), 0.0f);

    // Screen 2 is still open here, which shows that the test for an open screen is made per id and
    // not for the interface as a whole.
    ui->UpdateButtonNotifications(1, false); // another, closed screen counts
    EXPECT_EQ(ui->ButtonNotifications[1], 1);
    ui->UpdateButtonNotifications(1, true);
    EXPECT_EQ(ui->ButtonNotifications[1], 0);
}

TEST_F(ScreensGame, ScreenButtonLocksFollowTheSavedKeyWhileTheTutorialRuns)
{
    // Written before Start so that the buttons find the keys when the scene loads. The two values
    // cover both saved states, and buttons 0 and 2 have no key.
    runtime.prefs().SetInt("SBL1", 1);
    runtime.prefs().SetInt("SBL3", 0);
    Start(/*tutorialRuns=*/true);
    struct Case {
        int id;
        bool unlocked;
    };
    // The achievements button (5) is not there at all until the tutorial has passed phase 6.
    EXPECT_FALSE(Object("UI/BottomBar/ScreenButton5").activeSelf());
    // A missing key (0 and 2) and a saved 0 (3) both mean locked, and a saved 1 (1) means open.
    // Button 4 is open without a key, and button 5 cannot be pressed because its object is
    // inactive.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ScreenButton(c.id).IsInteractable(), c.unlocked);
        // Only ids below this limit are looked up with a Lock object; Object would report a
        // missing path as a failure.
        if (c.id < UIManager::c_LockableScreenButtons) {
            EXPECT_EQ(Object("UI/BottomBar/ScreenButton" + std::to_string(c.id) + "/Lock").activeSelf(), !c.unlocked);
        }
    }
    EXPECT_FALSE(runtime.prefs().Get("SBL0").has_value()) << "a locked button saves nothing";

    // A locked button counts its events but shows no badge until it opens.
    ui->UpdateButtonNotifications(0, false);
    Frames(20);
    EXPECT_EQ(ui->ButtonNotifications[0], 1);
    EXPECT_FLOAT_EQ(BadgeScale(0), 0.0f);

    // The tutorial unlocks a button for good, and its badge shows what waited.
    ui->ScreenButtons[0]->UnlockButton(true);
    EXPECT_TRUE(ScreenButton(0).IsInteractable());
    // The unlock is written to the save as 1, the value that opened button 1 at load above.
    EXPECT_EQ(runtime.prefs().GetInt("SBL0", 0), 1);
    Frames(20);
    EXPECT_FLOAT_EQ(BadgeScale(0), GUIScreenButton::c_BadgeScale);

    // Its hint at the ball screen's button hides while that screen is pressed, and shows
    // for any other.
    auto* tutorial = runtime.scene().Find("Tutorial")->GetComponent<Tutorial>();
    // Sets the index of SummonStep directly instead of playing through the ten blocks of the first
    // step.
    tutorial->TutorialPhase = 1; // the summoning step
    Press(ScreenButton(0));
    // at() throws when there is no entry, so this also shows that a hint request was recorded, not
    // just that its value is false.
    EXPECT_EQ(tutorial->HintRequests.at(1), false);
    Press(ScreenButton(4));
    EXPECT_EQ(tutorial->HintRequests.at(1), true);
}

TEST_F(ScreensGame, PastTheTutorialEveryScreenButtonIsUnlockedWithoutAKeyOfItsOwn)
{
    Start(); // a game past the tutorial
    for (int id = 0; id < UIManager::c_ScreenCount; ++id)
        EXPECT_TRUE(ScreenButton(id).IsInteractable()) << id;
    // Shows that the buttons are open because the tutorial is over: neither the seeded save nor
    // the start wrote a lock key.
    for (int id = 0; id < UIManager::c_LockableScreenButtons; ++id)
        EXPECT_FALSE(runtime.prefs().Get("SBL" + std::to_string(id)).has_value()) << id;
}

TEST_F(ScreensGame, TapsOnTheFieldAreIgnoredWhileAScreenIsOpenAndNeverGoThroughTheBars)
{
    Start();
    Frames(60); // the first wave of blocks is in place
    std::vector<Block*> standing;
    // Inactive children are skipped, since a block that is not shown cannot be struck.
    for (Transform* child : Object("PlayField/BlockManager").transform().children())
        if (auto* block = child->gameObject().GetComponent<Block>(); block != nullptr && child->gameObject().activeSelf())
            standing.push_back(block);
    ASSERT_FALSE(standing.empty());
    // Takes the block with the most life, the first one on a tie. Its life is the measure for both
    // taps below.
    Block* target = *std::max_element(standing.begin(), standing.end(),
                                      [](const Block* a, const Block* b) { return a->m_BlockLife < b->m_BlockLife; });
    const float life = target->m_BlockLife;
    // Computed once and used for both taps, so the block has to stay where it is during the frames
    // between them.
    const Vector2 at = Camera::main()->WorldToScreenPoint(target->transform().position(), c_Window);
    // Press and release fall in separate frames, each event between BeginFrame and the frame that
    // should see it. Frames calls BeginFrame itself and leaves no room for an event, so these two
    // frames are written out.
    auto tap = [&](Vector2 window) {
        input.BeginFrame();
        input.PointerDown(0, window.x, window.y);
        runtime.Frame(1.0 / 60.0);
        input.BeginFrame();
        input.PointerUp(0, window.x, window.y);
        runtime.Frame(1.0 / 60.0);
        Frames(1);
    };

    Press(ScreenButton(0));
    Frames(12);
    tap(at);
    EXPECT_FLOAT_EQ(target->m_BlockLife, life) << "the ball screen is open";

    Press(ScreenButton(0));
    Frames(12);
    UISystem* interface = UISystem::Find(runtime.scene());
    ASSERT_NE(interface, nullptr);
    EXPECT_FALSE(interface->IsPointerOverInterface(at)) << "closed screens and clear dimming layers let taps through";
    tap(at);
    EXPECT_LT(target->m_BlockLife, life) << "closed again: the tap strikes";

    // The bars take their presses: a corner of the bottom bar (clear of the developer
    // panel) and of the status bar.
    const Canvas& canvas = *Object("UI").GetComponent<Canvas>();
    // The corners are in canvas units with y growing upwards, 3 for the bottom bar and 1840 for
    // the status bar. IsPointerOverInterface takes window positions, as with the block above,
    // hence the conversion.
    for (const Vector2 corner : {Vector2{3.0f, 3.0f}, Vector2{40.0f, 1840.0f}})
        EXPECT_TRUE(interface->IsPointerOverInterface(canvas.CanvasToWindow(corner))) << corner.x << ", " << corner.y;
}

TEST_F(ScreensGame, EveryTextOfAScreenStaysInsideTheScreen)
{
    Start();
    const Canvas& canvas = *Object("UI").GetComponent<Canvas>();
    // Maps two opposite corners of the object's rectangle into canvas space, which gives its
    // bounds as long as it is not rotated. The minimum and the absolute value keep width and
    // height positive even if a negative scale swaps the corners: x from 30 to 10 becomes xMin 10,
    // width 20.
    auto bounds = [&](GameObject& object) {
        const Rect local = UIRect::Of(object).rect();
        const Affine2D toCanvas = canvas.LocalToCanvas(object.transform());
        const Vector2 a = toCanvas.Apply(local.min());
        const Vector2 b = toCanvas.Apply(local.max());
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    for (int id = 0; id < UIManager::c_ScreenCount; ++id) {
        SCOPED_TRACE(ScreensBuilder::ScreenNames[id]);
        ui->FocusToScreen(id);
        Frames(12);
        GameObject& screen = Screen(id);
        const Rect room = bounds(screen);
        EXPECT_EQ(Object(std::string("UI/Screens/") + ScreensBuilder::ScreenNames[id] + "/Title").GetComponent<TextLabel>()->text(),
                  ScreensBuilder::ScreenTitles[id]);
        // Walks the screen's objects with an explicit stack. Inactive children are not pushed, so
        // everything beneath them is skipped too.
        std::vector<Transform*> open{&screen.transform()};
        int labels = 0;
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            for (Transform* child : t->children())
                if (child->gameObject().activeInHierarchy())
                    open.push_back(child);
            auto* label = t->gameObject().GetComponent<TextLabel>();
            // The activity test matters for the root, which is put on the stack without one.
            if (label == nullptr || !t->gameObject().activeInHierarchy())
                continue;
            ++labels;
            SCOPED_TRACE(label->text());
            const Rect box = bounds(t->gameObject());
            // The half unit allows for float rounding in the transform.
            EXPECT_GE(box.xMin(), room.xMin() - 0.5f);
            EXPECT_LE(box.xMax(), room.xMax() + 0.5f);
            EXPECT_GE(box.yMin(), room.yMin() - 0.5f);
            EXPECT_LE(box.yMax(), room.yMax() + 0.5f);
            const TextLayoutResult& layout = label->layout();
            // The checks above place the label's box inside the screen; these two keep the laid
            // out text inside that box. Both are needed, since text can run out of a box that is
            // itself well placed.
            EXPECT_LE(layout.width, UIRect::Of(t->gameObject()).rect().width);
            EXPECT_LE(layout.height, UIRect::Of(t->gameObject()).rect().height);
        }
        // Without this a screen whose labels were not found would pass with nothing checked.
        EXPECT_GE(labels, 1);
    }
}

TEST_F(ScreensGame, WithReducedMotionScreensAndPagesChangeAtOnce)
{
    Start();
    // Set after Start, so the interface has to read the setting when something changes, not when
    // the scene loads. No frame runs from here on: each expectation reads what the call before it
    // left behind.
    DisplaySettings::Current().ReducedMotion = true;
    Press(ScreenButton(4));
    EXPECT_FLOAT_EQ(Screen(4).GetComponent<GroupFade>()->alpha(), 1.0f);
    ui->TabSwitcher(1, UIManager::e_ScreenType::Player);
    EXPECT_TRUE(ui->m_PlayerScreenTabs[1]->IsEnabled());
    EXPECT_FALSE(ui->m_PlayerScreenTabs[0]->IsEnabled());
    EXPECT_FLOAT_EQ(ui->m_PlayerScreenTabs[1]->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Object("UI/Screens/PlayerScreen/TabButtons/TabButton1/Indicator").transform().localScale().x, 1.0f);
    Press(ScreenButton(4));
    EXPECT_FALSE(Screen(4).activeSelf());
    // Screen 0 is closed and its button unlocked, so the event counts and the badge must jump to
    // full size without its 0.25 s pop.
    ui->UpdateButtonNotifications(0, false);
    EXPECT_FLOAT_EQ(BadgeScale(0), GUIScreenButton::c_BadgeScale);
}
