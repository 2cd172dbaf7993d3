/*
 * Checks the conversions between canvas points, window pixels and world positions. Canvas and
 * world heights grow upwards while window rows grow downwards, so the expected points are flipped
 * in y. One table covers the letterbox alone and another the camera alone. The tests in between
 * and at the end join the two: in camera mode an interface object must cover the same pixel
 * whether it is followed through the canvas or through the camera, and that must hold by the time
 * components start.
 */
#include "UiTestSupport.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Letterbox.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The expected outcome of fitting a 1080 x 1920 canvas into a window. The viewport is in window
// pixels.
struct LetterboxCase {
    const char* name;
    Vector2 screen;
    float scale;
    Rect viewport;
};

const LetterboxCase kLetterbox[] = {
    {"exact ratio, half size", {540, 960}, 0.5f, {0, 0, 540, 960}},
    {"exact ratio, HiDPI drawable", {2160, 3840}, 2.0f, {0, 0, 2160, 3840}},
    {"taller portrait: bars top and bottom", {1080, 2340}, 1.0f, {0, 210, 1080, 1920}},
    {"landscape: bars left and right", {1920, 1080}, 0.5625f, {656.25f, 0, 607.5f, 1080}},
    {"square", {1000, 1000}, 0.5208333f, {218.75f, 0, 562.5f, 1000}},
};

TEST(UiCanvas, LetterboxScalesUniformlyAndCentres)
{
    for (const LetterboxCase& c : kLetterbox) {
        const Letterbox box({1080, 1920}, c.screen);
        EXPECT_NEAR(box.scale(), c.scale, 1e-5f) << c.name;
        EXPECT_NEAR(box.viewport().x, c.viewport.x, 1e-2f) << c.name;
        EXPECT_NEAR(box.viewport().y, c.viewport.y, 1e-2f) << c.name;
        EXPECT_NEAR(box.viewport().width, c.viewport.width, 1e-2f) << c.name;
        EXPECT_NEAR(box.viewport().height, c.viewport.height, 1e-2f) << c.name;
        // The canvas' top-left corner is the viewport's top-left pixel, its bottom-right
        // corner the viewport's bottom-right one.
        const Vector2 topLeft = box.CanvasToWindow({0, 1920});
        const Vector2 bottomRight = box.CanvasToWindow({1080, 0});
        EXPECT_NEAR(topLeft.x, c.viewport.x, 1e-2f) << c.name;
        EXPECT_NEAR(topLeft.y, c.viewport.y, 1e-2f) << c.name;
        EXPECT_NEAR(bottomRight.x, c.viewport.xMax(), 1e-2f) << c.name;
        EXPECT_NEAR(bottomRight.y, c.viewport.yMax(), 1e-2f) << c.name;
        // There and back must give the same point, at two opposite corners, in the middle and at a
        // fraction of a unit.
        for (Vector2 p : {Vector2{0, 0}, Vector2{123.5f, 1777}, Vector2{1080, 1920}, Vector2{540, 960}}) {
            const Vector2 back = box.WindowToCanvas(box.CanvasToWindow(p));
            EXPECT_NEAR(back.x, p.x, 1e-2f) << c.name;
            EXPECT_NEAR(back.y, p.y, 1e-2f) << c.name;
        }
    }
}

TEST(UiCanvas, ReadsTheWindowSizeFromTheInputState)
{
    TestSupport::UiFixture ui({1920, 1080});
    EXPECT_EQ(Screen::size(), (Vector2{1920, 1080}));
    EXPECT_NEAR(ui.canvas->letterbox().scale(), 0.5625f, 1e-6f);
    // The canvas keeps its own width of 1080 units however wide the window is; the scale takes up
    // the difference.
    EXPECT_FLOAT_EQ(ui.canvas->width(), 1080.0f);
    const Vector2 centre = ui.canvas->CanvasToWindow({540, 960});
    EXPECT_FLOAT_EQ(centre.x, 960.0f);
    EXPECT_FLOAT_EQ(centre.y, 540.0f);
}

// In camera mode an interface object's world position is the world point it covers.
TEST(UiCanvas, CameraModePutsTheInterfaceOverThePlayField)
{
    // One window of the canvas' own ratio, one with bars at the sides and one with bars above and
    // below.
    for (Vector2 screen : {Vector2{1080, 1920}, Vector2{1920, 1080}, Vector2{1170, 2532}}) {
        TestSupport::UiFixture ui(screen);
        GameObject& eye = ui.engine.scene().CreateObject("Camera");
        // Away from the origin, so that a canvas placed without regard to the camera's position
        // would fail.
        eye.transform().SetPosition({1.0f, 2.0f, -10.0f});
        Camera& camera = eye.AddComponent<Camera>();
        ui.canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        GameObject& marker = ui.Box("Marker", {100, 1800}, {10, 10});
        // No frame runs between the change of mode and the reads below, so the canvas is brought
        // up to date by hand.
        ui.canvas->Refresh(screen);

        const Vector2 viaCanvas = ui.canvas->CanvasToWindow({100, 1800});
        const Vector2 viaWorld = camera.WorldToScreenPoint(marker.transform().position(), screen);
        EXPECT_NEAR(viaWorld.x, viaCanvas.x, 1e-2f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(viaWorld.y, viaCanvas.y, 1e-2f) << screen.x << "x" << screen.y;

        // And a play-field position given to an interface object lands on the same pixel.
        marker.transform().SetPosition({0.5f, -3.0f, 0.0f});
        const Vector2 field = camera.WorldToScreenPoint({0.5f, -3.0f, 0.0f}, screen);
        // The way back from a world position: the marker's own origin is taken to canvas units
        // first, and the letterbox turns those into pixels.
        const Vector2 canvasPoint = ui.canvas->LocalToCanvas(marker.transform()).Apply({0, 0});
        const Vector2 drawn = ui.canvas->letterbox(screen).CanvasToWindow(canvasPoint);
        EXPECT_NEAR(drawn.x, field.x, 1e-2f);
        EXPECT_NEAR(drawn.y, field.y, 1e-2f);
    }
}

// The size is half the height of the view in world units, and the window point is the pixel where
// the world point must appear.
struct CameraCase {
    Vector3 eye;
    float size;
    Vector2 screen;
    Vector3 world;
    Vector2 window;
};

// In the fifth row 1080 pixels show 2 * 10 units, so a unit is 54 pixels. The point (1, 1) is then
// at 960 + 54 = 1014 and, as rows count down, at 540 - 54 = 486. In the last row a unit is 60
// pixels and the point is 5 units left of the eye and 5 above it, which gives 400 - 300 = 100 and
// 300 - 300 = 0.
const CameraCase kCamera[] = {
    {{0, 0, -10}, 8, {1080, 1920}, {0, 0, 0}, {540, 960}},
    {{0, 0, -10}, 8, {1080, 1920}, {-4.5f, 8, 0}, {0, 0}},
    {{0, 0, -10}, 8, {1080, 1920}, {4.5f, -8, 0}, {1080, 1920}},
    {{2, -1, -10}, 8, {1080, 1920}, {2, -1, 0}, {540, 960}},
    {{0, 0, -10}, 10, {1920, 1080}, {1, 1, 0}, {1014, 486}},
    {{3, 4, 0}, 5, {800, 600}, {-2, 9, 0}, {100, 0}},
};

TEST(UiCamera, WorldAndWindowRoundTrip)
{
    TestSupport::EngineFixture engine;
    // One camera serves the whole table; a row sets both position and size, so nothing carries
    // over from the row before.
    Camera& camera = engine.scene().CreateObject("Camera").AddComponent<Camera>();
    for (const CameraCase& c : kCamera) {
        camera.transform().SetPosition(c.eye);
        camera.SetOrthographicSize(c.size);
        const Vector2 w = camera.WorldToScreenPoint(c.world, c.screen);
        EXPECT_NEAR(w.x, c.window.x, 1e-3f);
        EXPECT_NEAR(w.y, c.window.y, 1e-3f);
        // Just x and y are compared afterwards, because a window point says nothing about depth.
        const Vector3 back = camera.ScreenToWorldPoint(w, c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST(UiCamera, MainIsTheFirstEnabledCamera)
{
    TestSupport::EngineFixture engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = engine.scene().CreateObject("A").AddComponent<Camera>();
    Camera& second = engine.scene().CreateObject("B").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    // The camera component itself stays enabled; an inactive object is enough to pass it over.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().Destroy();
    // Destroying takes effect with the frame, so one has to run before the camera is gone.
    engine.Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace

namespace {

// Reads an interface object's world position at start, as the game's start code does.
class StartProbe : public Component {
public:
    // Keeps a reference, so the target must live at least until the probe has started.
    explicit StartProbe(GameObject& target) : m_Target(target) {}
    // Holds a position once Start has run; reading it before the first frame tells nothing.
    Vector3 seen;

protected:
    void Start() override { seen = m_Target.transform().position(); }

private:
    GameObject& m_Target;
};

TEST(UiCanvas, IsOverTheCameraBeforeTheGameStarts)
{
    StartProbe* probe = nullptr;
    // The function fills the scene before the first frame and hands the probe out through the
    // captured pointer.
    TestSupport::EngineFixture engine([&probe](Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>(); // ScreenSpaceCamera by default
        GameObject& topLeft = scene.CreateObject("TopLeft", &root.transform());
        UIRect& r = UIRect::Of(topLeft);
        // Anchor and pivot are both the top-left corner with no offset, so the object's position
        // is exactly that corner of the canvas.
        r.SetAnchors({0, 1}, {0, 1});
        r.SetPivot({0, 1});
        r.SetAnchoredPosition({0, 0});
        GameObject& eye = scene.CreateObject("Camera"); // built after the canvas
        eye.transform().SetPosition({1, 2, -10});
        eye.AddComponent<Camera>();
        probe = &scene.CreateObject("Probe").AddComponent<StartProbe>(topLeft);
    });
    // The frame in which the probe starts. If the canvas were placed over the camera after that,
    // the probe would have seen an outdated position.
    engine.Frames(1);
    // The canvas' top-left corner is the view's top-left corner: 9 x 16 units around (1, 2).
    EXPECT_NEAR(probe->seen.x, 1.0f - 4.5f, 1e-4f);
    // A view 16 units high reaches 8 above its centre, and half of its 9 units of width is 4.5, so
    // the corner is at (-3.5, 10).
    EXPECT_NEAR(probe->seen.y, 2.0f + 8.0f, 1e-4f);
}

} // namespace
