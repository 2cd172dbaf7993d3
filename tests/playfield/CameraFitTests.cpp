// The camera widens its view until the whole play field shows, whatever the window's
// shape: the shipped game on windows narrower, wider and squarer than its portrait design,
// and a window resized while the game runs.
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/InputState.h"
#include "playfield/CameraManager.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct CameraFitGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(5)};
    InputState input;

    void SetUp() override { InputState::SetCurrent(&input); }
    void TearDown() override { InputState::SetCurrent(nullptr); }

    void Window(Vector2 size) { input.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y)); }
    Camera& MainCamera() { return TestSupport::Find<Camera>(runtime, "Main Camera"); }

    // The window pixels of the outer wall's left and right edge (x = -4.3 and 4.3) at the
    // height of the field's middle.
    float ScreenX(float worldX, Vector2 window) { return MainCamera().WorldToScreenPoint({worldX, 0.0f, 0.0f}, window).x; }
};

struct Fit {
    Vector2 window;
    float size; // the camera's orthographic size after the fit
};
// Portrait 9:16 is the design: the marker at x = -4.4 is on screen at the authored 8. A
// narrower window needs 4.4 * height / width, rounded up to the next tenth above it.
constexpr Fit c_Fits[] = {
    {{540.0f, 960.0f}, 8.0f},   // the design's shape
    {{960.0f, 600.0f}, 8.0f},   // landscape: wider, nothing changes
    {{800.0f, 800.0f}, 8.0f},   // square
    {{540.0f, 1200.0f}, 9.8f},  // narrower: 4.4 * 1200 / 540 = 9.78
    {{360.0f, 1000.0f}, 12.3f}, // much narrower: 12.22
};
} // namespace

TEST_F(CameraFitGame, TheWholeFieldShowsOnEveryWindowShape)
{
    for (const Fit& fit : c_Fits) {
        SCOPED_TRACE(testing::Message() << fit.window.x << " x " << fit.window.y);
        Window(fit.window);
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        EXPECT_EQ(CameraManager::MainCamera, &MainCamera());
        EXPECT_NEAR(MainCamera().orthographicSize(), fit.size, 1e-4f);
        EXPECT_GT(ScreenX(-4.3f, fit.window), 0.0f);
        EXPECT_LT(ScreenX(4.3f, fit.window), fit.window.x);
    }
}

TEST_F(CameraFitGame, AResizedWindowIsFittedAgainFromTheAuthoredSize)
{
    Window({540.0f, 960.0f});
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    for (const Fit& fit : {c_Fits[3], c_Fits[1], c_Fits[4], c_Fits[0]}) {
        SCOPED_TRACE(testing::Message() << fit.window.x << " x " << fit.window.y);
        Window(fit.window);
        runtime.Frame(1.0 / 60.0);
        EXPECT_NEAR(MainCamera().orthographicSize(), fit.size, 1e-4f);
    }
}

TEST_F(CameraFitGame, AMarkerAlreadyOnScreenLeavesTheSizeAndNoneIsEverReduced)
{
    Window({540.0f, 960.0f});
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    CameraManager& fit = TestSupport::Find<CameraManager>(runtime, "Main Camera");
    // Moving the marker well inside, the fit keeps the authored size rather than zooming in.
    fit.m_GameplayBoundary->SetPosition({-1.0f, 0.0f});
    EXPECT_FLOAT_EQ(fit.FitCameraOnGameplay({540.0f, 960.0f}), 8.0f);
    // A minimised window (no pixels) keeps the view as it is.
    fit.m_GameplayBoundary->SetPosition({-4.4f, 0.0f});
    EXPECT_NEAR(fit.FitCameraOnGameplay({540.0f, 1200.0f}), 9.8f, 1e-4f);
    EXPECT_NEAR(fit.FitCameraOnGameplay({0.0f, 0.0f}), 9.8f, 1e-4f);
}
