/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle on a 1080 x
 * 1920 canvas, measured from its bottom-left corner with y upwards. Each test builds its own
 * fixture, changes a UIRect or its transform, then reads the outcome back through CanvasRect and
 * compares it with ExpectRect.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Maps just two opposite corners, so the result holds for moved or positively scaled objects, not
// rotated ones.
Rect CanvasRect(TestSupport::UiFixture& ui, GameObject& o)
{
    const Rect local = UIRect::Of(o).rect();
    const Affine2D m = ui.canvas->LocalToCanvas(o.transform());
    const Vector2 a = m.Apply(local.min());
    const Vector2 b = m.Apply(local.max());
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void ExpectRect(const Rect& got, const Rect& want, const char* name)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << name;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << name;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << name;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << name;
}

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect inCanvas;
};

// Width is the anchor span plus sizeDelta, and position offsets the pivot from the matching point
// between the anchors. In "offset stretch" the anchors span x 270 to 810: width 540 - 10 = 530, x
// 270 + 5 = 275, y 960 + 5 = 965.
const RectCase kRects[] = {
    {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
    {"pinned top left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1790, 200, 100}},
    {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 1860}},
    {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 200}, {0, 10, 1080, 200}},
    {"pinned right, pivot right", {1, .5f}, {1, .5f}, {1, .5f}, {-10, 0}, {100, 100}, {970, 910, 100, 100}},
    {"offset stretch", {.25f, .5f}, {.75f, .5f}, {0, 0}, {5, 5}, {-10, 40}, {275, 965, 530, 40}},
};

TEST(UiRect, AnchorsPivotsAndSizes)
{
    for (const RectCase& c : kRects) {
        TestSupport::UiFixture ui;
        GameObject& o = ui.engine.scene().CreateObject(c.name, &ui.canvasObject->transform());
        UIRect& r = UIRect::Of(o);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.position);
        ExpectRect(CanvasRect(ui, o), c.inCanvas, c.name);
        EXPECT_EQ(r.anchoredPosition(), c.position) << c.name;

        // A child stretched over it with 10 units of inset on every side.
        GameObject& inner = ui.engine.scene().CreateObject("Inner", &o.transform());
        UIRect::Of(inner).Stretch(10, 10, 10, 10);
        ExpectRect(CanvasRect(ui, inner),
                   {c.inCanvas.x + 10, c.inCanvas.y + 10, c.inCanvas.width - 20, c.inCanvas.height - 20}, c.name);
    }
}

TEST(UiRect, ResizingAParentKeepsTheAnchoredPositionsBelowIt)
{
    TestSupport::UiFixture ui;
    GameObject& panel = ui.Box("Panel", {540, 960}, {400, 200});
    GameObject& corner = ui.engine.scene().CreateObject("Corner", &panel.transform());
    UIRect& c = UIRect::Of(corner);
    c.SetAnchors({1, 1}, {1, 1});
    c.SetPivot({1, 1});
    c.SetSizeDelta({20, 20});
    c.SetAnchoredPosition({-5, -5});

    UIRect::Of(panel).SetSizeDelta({600, 300});
    EXPECT_EQ(c.anchoredPosition(), (Vector2{-5, -5}));
    // The panel's top-right corner is now (840, 1110); the child's pivot sits at (835, 1105), so
    // its lower-left corner is (815, 1085).
    ExpectRect(CanvasRect(ui, corner), {540 + 300 - 25, 960 + 150 - 25, 20, 20}, "top-right corner follows");

    // Changing its own anchors keeps its anchored position too (a progress fill).
    c.SetAnchorMin({0, 1});
    EXPECT_EQ(c.anchoredPosition(), (Vector2{-5, -5}));
}

TEST(UiRect, MovingTheTransformMovesTheRect)
{
    TestSupport::UiFixture ui;
    GameObject& o = ui.Box("Box", {100, 100}, {50, 50});
    o.transform().SetLocalPosition({300, 400, 0});
    // Local position counts from the canvas centre, anchored position from the bottom-left anchor,
    // hence the added (540, 960).
    EXPECT_EQ(UIRect::Of(o).anchoredPosition(), (Vector2{300 + 540, 400 + 960}));
    o.transform().SetLocalScale(2.0f);
    // The pivot stays at (840, 1360) and the doubled size reaches 50 to each side.
    ExpectRect(CanvasRect(ui, o), {840 - 50, 1360 - 50, 100, 100}, "scaled about its pivot");
}

} // namespace
