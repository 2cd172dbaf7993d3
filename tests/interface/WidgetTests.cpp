// The small widgets of the interface on a scene of their own: the switch (its handle, text,
// colours, callback and pulse), the hold button's repeats, the bar slide, the animation set
// and the frame-rate display.
#include "platform/EngineFixture.h"

#include "interface/DisplaySettings.h"
#include "interface/FPSCounter.h"
#include "interface/GUIToggle.h"
#include "interface/HoldButton.h"
#include "interface/MultiAnimation.h"
#include "interface/ProgressBarLerp.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using TestSupport::EngineFixture;

namespace {
constexpr double c_Frame = 1.0 / 60.0;

Transform& CanvasOf(Scene& s)
{
    GameObject& canvas = s.CreateObject("UI");
    canvas.AddComponent<Engine::Canvas>();
    UIRect::Of(canvas).SetSize({1080, 1920});
    return canvas.transform();
}

// A switch as the options card builds one: a track with a button, a handle 40 units right
// of the middle, and a label.
GUIToggle& MakeToggle(Scene& s)
{
    GameObject& object = s.CreateObject("Toggle", &CanvasOf(s));
    UIRect::Of(object).SetSize({170, 84});
    GameObject& handle = s.CreateObject("Handle", &object.transform());
    UIRect::Of(handle).SetSize({68, 68});
    UIRect::Of(handle).SetAnchoredPosition({40, 3});
    GameObject& text = s.CreateObject("Text", &object.transform());
    auto& toggle = object.AddComponent<GUIToggle>();
    toggle.m_Toggle = &object.AddComponent<Image>();
    toggle.m_Button = &object.AddComponent<Button>();
    toggle.m_Handle = &handle.AddComponent<Image>();
    toggle.m_Text = &text.AddComponent<TextLabel>();
    return toggle;
}

float HeightScale(const GUIToggle& toggle) { return toggle.transform().localScale().y; }
float HandleX(const GUIToggle& toggle) { return UIRect::Of(toggle.m_Handle->gameObject()).anchoredPosition().x; }
} // namespace

TEST(GUIToggle, InitializedOffMovesTheHandleLeftShowsOffPulsesAndCallsBackFalse)
{
    EngineFixture f;
    GUIToggle& toggle = MakeToggle(f.scene());
    std::vector<bool> heard;
    toggle.InitializeToggle(false, [&heard](bool on) { heard.push_back(on); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle.State);
    EXPECT_FLOAT_EQ(HandleX(toggle), -40.0f);
    EXPECT_FLOAT_EQ(UIRect::Of(toggle.m_Handle->gameObject()).anchoredPosition().y, 3.0f) << "keeps its y";
    EXPECT_EQ(toggle.m_Text->text(), "Off");
    EXPECT_EQ(toggle.m_Toggle->color(), toggle.m_ToggleColors[1]);
    EXPECT_EQ(toggle.m_Handle->color(), toggle.m_HandleColors[1]);

    // The pulse: up to 1.3 in 0.1 s, back to 1 in another 0.1 s.
    f.Frames(3);
    EXPECT_GT(HeightScale(toggle), 1.0f);
    EXPECT_LT(HeightScale(toggle), GUIToggle::c_PulseScale);
    f.Frames(3);
    EXPECT_NEAR(HeightScale(toggle), GUIToggle::c_PulseScale, 0.01f);
    f.Frames(7);
    EXPECT_FLOAT_EQ(HeightScale(toggle), 1.0f);
    EXPECT_FLOAT_EQ(toggle.transform().localScale().x, 1.0f) << "only the height pulses";

    // A press turns it over; pressed again mid-pulse, the pulse starts over and ends at 1.
    toggle.m_Button->NotifyClick();
    EXPECT_TRUE(toggle.State);
    EXPECT_FLOAT_EQ(HandleX(toggle), 40.0f);
    EXPECT_EQ(toggle.m_Text->text(), "On");
    EXPECT_EQ(toggle.m_Toggle->color(), toggle.m_ToggleColors[0]);
    f.Frames(4);
    toggle.m_Button->NotifyClick();
    f.Frames(15);
    EXPECT_FLOAT_EQ(HeightScale(toggle), 1.0f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));

    // Initialized again: the earlier press listener is gone (one press, one switch).
    toggle.InitializeToggle(true, [&heard](bool on) { heard.push_back(on); });
    toggle.m_Button->NotifyClick();
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true, false}));

    // The owner's own change shows without calling back and without a pulse.
    f.Frames(15);
    toggle.SetWithoutNotify(true);
    f.Frames(3);
    EXPECT_TRUE(toggle.State);
    EXPECT_EQ(toggle.m_Text->text(), "On");
    EXPECT_FLOAT_EQ(HeightScale(toggle), 1.0f);
    EXPECT_EQ(heard.size(), 5u);
}

TEST(GUIToggle, WithReducedMotionItSwitchesWithoutAPulse)
{
    EngineFixture f;
    GUIToggle& toggle = MakeToggle(f.scene());
    DisplaySettings::Current().ReducedMotion = true;
    toggle.InitializeToggle(true, {});
    toggle.m_Button->NotifyClick();
    for (int frame = 0; frame < 12; ++frame) {
        f.Frames(1);
        EXPECT_FLOAT_EQ(HeightScale(toggle), 1.0f);
    }
    EXPECT_FALSE(toggle.State);
    EXPECT_FLOAT_EQ(HandleX(toggle), -40.0f);
    DisplaySettings::Current().ReducedMotion = false;
}

// Held for a while with a delay of 0.5 s and an interval of 0.1 s (frames of 1/60 s of game
// time): once on the first frame, then once per interval after the delay; at most once a
// frame, however short the interval.
TEST(HoldButton, ActsOnceAtTheStartThenRepeatsAfterTheDelay)
{
    struct Case {
        const char* what;
        float interval;
        float timeScale;
        int frames;
        int fewest, most;
    };
    const Case cases[] = {
        {"a hold shorter than the delay", 0.1f, 1.0f, 20, 1, 1},
        {"held for one second", 0.1f, 1.0f, 60, 1 + 4, 1 + 5},
        {"one second at twice the speed: two seconds of game time", 0.1f, 2.0f, 60, 1 + 14, 1 + 16},
        {"an interval shorter than a frame", 0.001f, 1.0f, 60, 1 + 30, 1 + 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineFixture f;
        GameObject& object = f.scene().CreateObject("Buy", &CanvasOf(f.scene()));
        auto& button = object.AddComponent<Button>();
        auto& hold = object.AddComponent<HoldButton>();
        hold.m_Button = &button;
        hold.m_AutoClickDelay = 0.5f;
        hold.m_AutoClickInverval = c.interval;
        int acts = 0;
        hold.onHoldButton.AddListener([&acts] { ++acts; });
        f.Frames(1);
        Time::SetTimeScale(c.timeScale);
        button.NotifyPointerDown();
        f.Frames(c.frames);
        button.NotifyPointerUp();
        f.Frames(30);
        EXPECT_GE(acts, c.fewest);
        EXPECT_LE(acts, c.most);

        // Let go and pressed again: it acts at once again.
        const int before = acts;
        button.NotifyPointerDown();
        f.Frames(1);
        EXPECT_EQ(acts, before + 1);
        Time::SetTimeScale(1.0f);
    }
}

TEST(ProgressBarLerp, SlidesTheBarAndEndsOnTheEndValue)
{
    EngineFixture f;
    GameObject& object = f.scene().CreateObject("Bar", &CanvasOf(f.scene()));
    auto& lerp = object.AddComponent<ProgressBarLerp>();
    lerp.Slider = &object.AddComponent<ProgressBar>();

    lerp.StartCoroutine(lerp.UpdateProgressBar(0.2f, 0.9f, 0.0f));
    EXPECT_FLOAT_EQ(lerp.Slider->value(), 0.9f) << "a time of 0 sets the end value at once";

    lerp.StartCoroutine(lerp.UpdateProgressBar(0.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(lerp.Slider->value(), 0.0f);
    f.Frames(15); // a quarter second
    EXPECT_NEAR(lerp.Slider->value(), 0.5f, 0.04f);
    f.Frames(20);
    EXPECT_FLOAT_EQ(lerp.Slider->value(), 1.0f);
}

TEST(MultiAnimation, PlaysItsAnimationsAfterItsDelayFromTheirFirstFrame)
{
    EngineFixture f;
    GameObject& panel = f.scene().CreateObject("Panel");
    panel.transform().SetPosition({50, 0, 0});
    auto& set = panel.AddComponent<Vantor::Core::VFX::MultiAnimation>();
    set.m_Delay = 0.5f;
    int played = 0;
    set.m_Animations.push_back({&panel, [&played](GameObject& target) {
                                    ++played;
                                    target.transform().SetPosition({0, 0, 0});
                                    Tweens::Service().MoveX(target.transform(), 100.0f, 1.0f).SetEase(Ease::Linear);
                                }});
    set.Play();
    f.Frames(24); // 0.4 s: still waiting
    EXPECT_EQ(played, 0);
    EXPECT_FLOAT_EQ(panel.transform().position().x, 50.0f);
    f.Frames(36); // 0.6 s: 0.5 s into the animation... less the frame it started in
    EXPECT_EQ(played, 1);
    EXPECT_GT(panel.transform().position().x, 30.0f);
    EXPECT_LT(panel.transform().position().x, 70.0f);

    // Played again without a delay: from the first frame, the earlier run stopped.
    set.m_Delay = 0.0f;
    set.Play();
    EXPECT_EQ(played, 2);
    EXPECT_FLOAT_EQ(panel.transform().position().x, 0.0f);
    f.Frames(66);
    EXPECT_FLOAT_EQ(panel.transform().position().x, 100.0f);
}

// The average of a quarter second of frames; a machine faster than 60 frames a second
// still reads 60. At its wake it sets the target frame rate to 60.
TEST(FPSCounter, ShowsTheAverageOfAQuarterSecondUpToSixty)
{
    struct Case {
        double frame;
        int frames;
        const char* shown;
    };
    const Case cases[] = {{0.020, 13, "FPS 50"}, {0.008, 32, "FPS 60"}, {1.0 / 30.0, 8, "FPS 30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EngineFixture f;
        Time::SetTargetFrameRate(30);
        GameObject& object = f.scene().CreateObject("FPSCounter", &CanvasOf(f.scene()));
        auto& label = object.AddComponent<TextLabel>();
        label.SetText("FPS");
        object.AddComponent<FPSCounter>().m_AverageFPSDisplay = &label;
        EXPECT_EQ(Time::targetFrameRate(), 60);
        f.Frames(c.frames - 1, c.frame);
        EXPECT_EQ(label.text(), "FPS") << "not a quarter second yet";
        f.Frames(1, c.frame);
        EXPECT_EQ(label.text(), c.shown);
    }
}
