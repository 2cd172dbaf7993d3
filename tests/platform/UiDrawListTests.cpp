/*
 * Checks how a scene becomes a list of draw commands, and the meshes that images are made of.
 * Small helpers put images with made-up texture ids on the fixture's canvas, build a list and
 * reduce it to the textures of its commands, so that drawing order and merging can be compared as
 * plain lists. The mesh tests call ImageMesh directly, without a scene. The last two tests look at
 * the system's own list of world renderers, which must stay sorted while renderers come, go and
 * change their order.
 */
#include "UiTestSupport.h"
#include "platform/ui/Camera.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// The id is not registered anywhere in these tests: the commands just carry it, so a bare number
// will do. The size of 64 matters to the sliced mesh, which turns border pixels into texture
// coordinates with it.
Sprite OnTexture(TextureId id)
{
    Sprite s;
    s.texture = id;
    s.width = s.height = 64.0f;
    return s;
}

// Images made without a position share the middle of the canvas. They overlap there, so one cannot
// be moved past another to join an earlier command.
Image& ImageOn(TestSupport::UiFixture& ui, const char* name, TextureId texture, GameObject* parent = nullptr,
               Vector2 at = {540, 960})
{
    Image& image = ui.Box(name, at, {100, 100}, parent).AddComponent<Image>();
    image.SetSprite(OnTexture(texture));
    return image;
}

// One entry for a command, not for an image: images that were merged show up once.
std::vector<TextureId> Textures(const DrawList& list)
{
    std::vector<TextureId> out;
    for (const DrawCommand& c : list.commands())
        out.push_back(c.texture);
    return out;
}

// Starts from an empty list, so a test can change the scene and draw again at once without running
// a frame.
DrawList Draw(TestSupport::UiFixture& ui)
{
    DrawList list;
    ui.ui().BuildDrawList(list);
    return list;
}

TEST(UiDrawList, ConsecutiveItemsOnOneTextureMerge)
{
    // Stacked on one spot, or side by side (nothing drawn in between overlaps a later image,
    // which then joins the earlier command of its texture).
    struct Case {
        std::vector<TextureId> images;
        bool apart;
        std::vector<TextureId> commands;
    };
    // In the fourth row the second 2 and the second 1 overlap nothing drawn since, so both join
    // earlier commands and three remain. In the second row the same merge would put the last image
    // beneath the 2, so it needs its own command.
    const Case cases[] = {
        {{1, 1, 2}, false, {1, 2}},
        {{1, 2, 1}, false, {1, 2, 1}},
        {{1, 2, 1}, true, {1, 2}},
        {{1, 2, 3, 2, 1}, true, {1, 2, 3}},
        {{3, 3, 3, 3}, false, {3}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        TestSupport::UiFixture ui;
        float x = 100.0f;
        for (TextureId t : c.images) {
            ImageOn(ui, "Image", t, nullptr, {c.apart ? x : 540.0f, 960.0f});
            // Images are 100 wide, so steps of 150 leave a gap of 50 and nothing overlaps.
            x += 150.0f;
        }
        const DrawList list = Draw(ui);
        EXPECT_EQ(Textures(list), c.commands);
        // Merging may save commands but not triangles: an image remains two of them.
        EXPECT_EQ(list.TriangleCount(), 2 * c.images.size());
        int indices = 0;
        for (const DrawCommand& command : list.commands()) {
            // Commands must follow one another in the index buffer without gaps or overlaps; the
            // sum after the loop shows that nothing is left over at the end.
            EXPECT_EQ(command.firstIndex, indices);
            indices += command.indexCount;
        }
        EXPECT_EQ(indices, static_cast<int>(list.indices().size()));
    }
}

TEST(UiDrawList, OrderFollowsTheHierarchyAndSkipsWhatIsHidden)
{
    TestSupport::UiFixture ui;
    Image& parent = ImageOn(ui, "Parent", 1);
    Image& child = ImageOn(ui, "Child", 2, &parent.gameObject());
    Image& sibling = ImageOn(ui, "Sibling", 3);
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{1, 2, 3}));

    // Moves it before the parent in the hierarchy, which means drawn first and therefore beneath
    // the others.
    sibling.transform().SetAsFirstSibling();
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{3, 1, 2}));

    child.SetEnabled(false);
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{3, 1}));
    child.SetEnabled(true);

    // The child is enabled again by now, but goes with its parent.
    parent.gameObject().SetActive(false);
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{3}));
    parent.gameObject().SetActive(true);

    // A nested canvas that is disabled hides its part of the interface.
    Canvas& nested = parent.gameObject().AddComponent<Canvas>();
    nested.SetEnabled(false);
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{3}));
    nested.SetEnabled(true);
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{3, 1, 2}));

    ui.canvasObject->SetActive(false);
    EXPECT_TRUE(Draw(ui).Empty());
}

TEST(UiDrawList, QuadsLandInTheLetterboxedWindow)
{
    TestSupport::UiFixture ui({1920, 1080}); // scale 0.5625, canvas from x = 656.25
    // The centre is 50 units from the left and 50 below the top of 1920, so the 100 x 100 box
    // touches the canvas' top-left corner. Scaled by 0.5625 it is 56.25 pixels wide and high.
    Image& image = ui.Box("Corner", {50, 1870}, {100, 100}).AddComponent<Image>();
    image.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    const DrawList list = Draw(ui);
    // Four vertices mean that a single quad was drawn; with more, the bounds below would mix
    // several shapes.
    ASSERT_EQ(list.vertices().size(), 4u);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        EXPECT_EQ(v.r, 255);
        // Half of 255 is 127.5, which is rounded up.
        EXPECT_EQ(v.g, 128);
        EXPECT_EQ(v.b, 0);
    }
    EXPECT_NEAR(minX, 656.25f, 1e-3f);
    EXPECT_NEAR(maxX, 656.25f + 56.25f, 1e-3f);
    EXPECT_NEAR(minY, 0.0f, 1e-3f);
    EXPECT_NEAR(maxY, 56.25f, 1e-3f);
    // The clip is in whole pixels. The canvas runs from 656.25 to 1263.75, and 656 + 608 = 1264
    // takes in the last part-covered column.
    const ClipRect clip = list.commands()[0].clip;
    EXPECT_TRUE(clip.enabled);
    EXPECT_EQ(clip.x, 656);
    EXPECT_EQ(clip.width, 608);
    EXPECT_EQ(clip.height, 1080);
}

TEST(UiDrawList, GroupFadesMultiplyAlpha)
{
    TestSupport::UiFixture ui;
    GameObject& outer = ui.Box("Outer", {540, 960}, {500, 500});
    outer.AddComponent<GroupFade>().SetAlpha(0.5f);
    GameObject& inner = ui.Box("Inner", {250, 250}, {400, 400}, &outer);
    inner.AddComponent<GroupFade>().SetAlpha(0.5f);
    // Placed at the middle of the inner 400 x 400 box, so both groups are above it in the
    // hierarchy.
    Image& image = ImageOn(ui, "Image", 1, &inner, {200, 200});
    image.SetAlpha(0.8f);
    const DrawList list = Draw(ui);
    ASSERT_FALSE(list.vertices().empty());
    EXPECT_EQ(list.vertices()[0].a, 51); // 0.5 * 0.5 * 0.8 of 255

    // At zero the whole branch is left out; it does not become a set of invisible quads.
    outer.GetComponent<GroupFade>()->SetAlpha(0.0f);
    EXPECT_TRUE(Draw(ui).Empty());
}

TEST(UiDrawList, WorldSpritesDrawFirstThroughTheCamera)
{
    TestSupport::UiFixture ui;
    ImageOn(ui, "Ui", 1);
    ui.engine.scene().CreateObject("Camera").AddComponent<Camera>();
    GameObject& ball = ui.engine.scene().CreateObject("Ball");
    ball.transform().SetPosition({0, 0, 0});
    SpriteRenderer& back = ball.AddComponent<SpriteRenderer>();
    back.SetSprite(OnTexture(5));
    // The ball is made before the floor, so without a higher order it would be drawn first. The
    // expected 6, 5, 1 shows the order winning over creation, and the interface following the
    // world although its image was made first.
    back.SetSortingOrder(2);
    GameObject& floor = ui.engine.scene().CreateObject("Floor");
    floor.AddComponent<SpriteRenderer>().SetSprite(OnTexture(6));

    const DrawList list = Draw(ui);
    EXPECT_EQ(Textures(list), (std::vector<TextureId>{6, 5, 1}));
    // A 1 x 1 sprite at the origin covers the 120 pixels around the window's centre.
    float minX = 1e9f, maxX = -1e9f;
    // The first four vertices belong to the floor, the first item drawn, which was left at the
    // origin.
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, list.vertices()[static_cast<std::size_t>(i)].position.x);
        maxX = std::max(maxX, list.vertices()[static_cast<std::size_t>(i)].position.x);
    }
    EXPECT_NEAR(minX, 480.0f, 1e-3f);
    EXPECT_NEAR(maxX, 600.0f, 1e-3f);
    // Unlike the interface, which is clipped to the canvas, world sprites are drawn without a
    // clip.
    EXPECT_FALSE(list.commands()[0].clip.enabled);
}

TEST(UiDrawList, TextDrawsOneBoxPerVisibleCharacter)
{
    TestSupport::UiFixture ui;
    TextLabel& label = ui.Box("Label", {540, 960}, {600, 100}).AddComponent<TextLabel>();
    // The tags are not drawn and the space needs no box, which leaves three characters at two
    // triangles apiece.
    label.SetText("ab <color=red>c</color>");
    label.SetFontSize(40);
    const DrawList list = Draw(ui);
    EXPECT_EQ(list.TriangleCount(), 6u); // a, b, c
    EXPECT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.vertices().back().g, 0); // the last glyph is red
    EXPECT_EQ(list.vertices().front().g, 255);
}

// The amount is how much of the fill is asked for, the coverage how much of the rectangle's area
// the mesh must then have.
struct FillCase {
    FillMethod method;
    float amount;
    float coverage; // of the rect's area
    std::size_t triangles;
};

TEST(UiDrawList, FillCoversTheRightPart)
{
    // A radial fill is a fan around the centre that starts at the top middle and gets an extra
    // triangle where it passes a corner. An eighth reaches the first corner: half the width times
    // half the height, halved, is 50 * 100 / 2 = 2500 of 20000, in one triangle. Half a turn
    // passes two corners and needs three. A full fill is a plain quad of two, and an empty one has
    // no triangles.
    const FillCase cases[] = {
        {FillMethod::Radial360, 0.0f, 0.0f, 0},       {FillMethod::Radial360, 0.125f, 0.125f, 1},
        {FillMethod::Radial360, 0.25f, 0.25f, 2},     {FillMethod::Radial360, 0.5f, 0.5f, 3},
        {FillMethod::Radial360, 0.75f, 0.75f, 4},     {FillMethod::Radial360, 1.0f, 1.0f, 2},
        {FillMethod::Horizontal, 0.3f, 0.3f, 2},      {FillMethod::Vertical, 0.6f, 0.6f, 2},
        {FillMethod::Horizontal, 0.0f, 0.0f, 0},
    };
    // Twice as high as wide on purpose: the true angle to the corner is not 45 degrees, so a fan
    // that went by real angles would miss the expected areas.
    const Rect rect{-50, -100, 100, 200};
    for (const FillCase& c : cases) {
        Mesh mesh;
        ImageMesh::Filled(mesh, rect, OnTexture(1), c.method, c.amount);
        EXPECT_NEAR(mesh.Area() / (rect.width * rect.height), c.coverage, 1e-4f)
            << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_EQ(mesh.indices.size() / 3, c.triangles) << static_cast<int>(c.method) << " " << c.amount;
    }
    // A quarter turn runs clockwise from the top: it covers the top-right quarter.
    Mesh quarter;
    ImageMesh::Filled(quarter, rect, OnTexture(1), FillMethod::Radial360, 0.25f);
    for (const MeshVertex& v : quarter.vertices) {
        // Heights grow upwards in a mesh, so the top-right quarter has no negative x or y; the
        // small margins allow for rounding.
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-3f);
    }
}

TEST(UiDrawList, SlicedKeepsTheCorners)
{
    Sprite s = OnTexture(1);
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = 16.0f;
    Mesh mesh;
    ImageMesh::Sliced(mesh, {0, 0, 300, 100}, s);
    // Nine cells of two triangles.
    EXPECT_EQ(mesh.indices.size() / 3, 18u);
    // The summed area equals the rectangle, as it must when the cells neither overlap nor leave
    // gaps.
    EXPECT_NEAR(mesh.Area(), 300.0f * 100.0f, 1e-2f);
    // The bottom-left corner cell is 16 x 16 and maps to the texture's 16-pixel corner.
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{16, 16}));
    // 16 of 64 pixels is 0.25 across. Texture rows count down from the top, so 16 pixels above the
    // bottom edge is 48 / 64 = 0.75.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.25f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[2].uv.y, 0.75f, 1e-6f);
}

} // namespace

TEST(UiDrawList, RenderersAreListedWhileEnabledInSortingOrder)
{
    TestSupport::UiFixture ui;
    ui.engine.scene().CreateObject("Camera").AddComponent<Camera>();
    auto sprite = [&](const char* name, TextureId texture, int order) -> SpriteRenderer& {
        GameObject& o = ui.engine.scene().CreateObject(name);
        SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(OnTexture(texture));
        r.SetSortingOrder(order);
        return r;
    };
    // A and C share an order, so the one made first comes first; B has a lower order and precedes
    // both although it was made between them.
    SpriteRenderer& a = sprite("A", 901, 0);
    SpriteRenderer& b = sprite("B", 902, -1);
    SpriteRenderer& c = sprite("C", 903, 0);
    ui.engine.Frames(1);
    EXPECT_EQ(ui.ui().renderers(), (std::vector<WorldRenderer*>{&b, &a, &c}));
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{902, 901, 903}));

    // Hidden ones leave; back again, they keep their place among equals.
    a.gameObject().SetActive(false);
    c.SetEnabled(false);
    EXPECT_EQ(Textures(Draw(ui)), (std::vector<TextureId>{902}));
    // C returns before A, yet A must be listed before it again: a place among equals must not
    // depend on who was switched on last.
    c.SetEnabled(true);
    a.gameObject().SetActive(true);
    EXPECT_EQ(ui.ui().renderers(), (std::vector<WorldRenderer*>{&b, &a, &c}));
    // A new sorting order moves it; a destroyed one is gone after the frame.
    a.SetSortingOrder(5);
    EXPECT_EQ(ui.ui().renderers(), (std::vector<WorldRenderer*>{&b, &c, &a}));
    // Still in the scene until the next frame runs, so the list is compared after it.
    b.gameObject().Destroy();
    ui.engine.Frames(1);
    EXPECT_EQ(ui.ui().renderers(), (std::vector<WorldRenderer*>{&c, &a}));
}

// This uses the plain engine fixture, and the system is first asked for after the renderers exist.
// It therefore has to collect the ones already enabled instead of relying on hearing about them as
// they appear.
TEST(UiDrawList, ASystemMadeLateListsWhatWasEnabledBefore)
{
    TestSupport::EngineFixture engine;
    Scene& scene = engine.scene();
    scene.CreateObject("Camera").AddComponent<Camera>();
    SpriteRenderer& early = scene.CreateObject("Early").AddComponent<SpriteRenderer>();
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.AddComponent<SpriteRenderer>();
    // Hidden before the system is asked for, so it must be missing from the first list.
    hidden.SetActive(false);
    UISystem& system = UISystem::Of(scene);
    EXPECT_EQ(system.renderers(), (std::vector<WorldRenderer*>{&early}));
    // From here on the system has to notice changes itself: the renderer it passed over at first
    // joins when its object is shown.
    hidden.SetActive(true);
    EXPECT_EQ(system.renderers().size(), 2u);
}
