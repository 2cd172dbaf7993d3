// The label-bounds checker on small interfaces whose sizes are worked out by hand with the
// headless measures (digits 0.6 of the size wide, space 0.3, lines 1.2 of the size high):
// text wider or taller than its label, a label past its panel, which object counts as the
// panel, scaled labels, and the labels it leaves alone.
#include "UiTestSupport.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/LabelBounds.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A panel of 400 x 200 at the canvas point (540, 960), and in it a label of `size` at its
// centre reading `text` at 40 units ("12345" is 120 wide, a line 48 high).
struct Card {
    explicit Card(TestSupport::UiFixture& fixture) : ui(fixture)
    {
        panel = &MakePanel("Card", {540, 960}, {400, 200}, nullptr);
        GameObject& o = ui.Box("Value", {200, 100}, {300, 100}, panel);
        label = &o.AddComponent<TextLabel>();
        label->SetFontSize(40.0f);
        label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        label->SetText("12345");
    }
    GameObject& MakePanel(const char* name, Vector2 at, Vector2 size, GameObject* parent)
    {
        GameObject& o = ui.Box(name, at, size, parent);
        // The generated panel picture's name with one pixel: painting the art takes long.
        Sprite picture;
        picture.texture = TextureRegistry::Shared().Add("art/panel", 1, 1, {255, 255, 255, 255});
        o.AddComponent<Image>().SetSprite(picture);
        return o;
    }
    UIRect& rect() { return UIRect::Of(label->gameObject()); }

    TestSupport::UiFixture& ui;
    GameObject* panel = nullptr;
    TextLabel* label = nullptr;
};

struct Edges {
    float left = 0, right = 0, bottom = 0, top = 0;
};
struct Found {
    LabelOverflow::Kind kind;
    const char* panel; // RectOutsidePanel: the panel's path
    Edges by;
};

struct Case {
    const char* name;
    std::function<void(Card&)> setup;
    std::vector<Found> found;
};

using K = LabelOverflow::Kind;
const Case c_Cases[] = {
    {"a number that fits", [](Card&) {}, {}},
    {"centred text wider than its label runs out on both sides",
     [](Card& c) { c.rect().SetSizeDelta({100, 100}); }, {{K::TextOutsideRect, "", {10, 10, 0, 0}}}},
    {"left-aligned text runs out on the right",
     [](Card& c) {
         c.rect().SetSizeDelta({100, 100});
         c.label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
     },
     {{K::TextOutsideRect, "", {0, 20, 0, 0}}}},
    {"a line taller than a short label runs out at the top and bottom",
     [](Card& c) { c.rect().SetSizeDelta({300, 40}); }, {{K::TextOutsideRect, "", {0, 0, 4, 4}}}},
    {"wrapped words make three lines, too tall for the label",
     [](Card& c) {
         // "123" is 72 wide; "123 456" (156) no longer fits 130: one word a line, 144 high.
         c.rect().SetSizeDelta({130, 50});
         c.label->SetWordWrap(true);
         c.label->SetText("123 456 789");
     },
     {{K::TextOutsideRect, "", {0, 0, 47, 47}}}},
    {"text within half a unit of the edge counts as inside",
     [](Card& c) { c.rect().SetSizeDelta({119.4f, 100}); }, {}},
    {"a label pushed past its panel's right edge",
     [](Card& c) { c.rect().SetAnchoredPosition({300, 100}); },
     {{K::RectOutsidePanel, "Canvas/Card", {0, 50, 0, 0}}}},
    {"a label too wide for its panel, its text also too wide for the label",
     [](Card& c) {
         c.rect().SetSizeDelta({500, 100});
         c.label->SetText("1234567890123456789012345"); // 600 wide
     },
     {{K::TextOutsideRect, "", {50, 50, 0, 0}}, {K::RectOutsidePanel, "Canvas/Card", {50, 50, 0, 0}}}},
    {"the nearest panel counts: a small panel inside the card",
     [](Card& c) {
         GameObject& inner = c.MakePanel("Row", {200, 100}, {200, 100}, c.panel);
         c.label->transform().SetParent(&inner.transform(), false);
         UIRect::Of(c.label->gameObject()).SetAnchoredPosition({100, 50});
     },
     {{K::RectOutsidePanel, "Canvas/Card/Row", {50, 50, 0, 0}}}},
    {"an image without the panel picture is not a panel",
     [](Card& c) {
         GameObject& plain = c.ui.Box("Stripe", {200, 100}, {200, 100}, c.panel);
         plain.AddComponent<Image>();
         c.label->transform().SetParent(&plain.transform(), false);
         UIRect::Of(c.label->gameObject()).SetAnchoredPosition({100, 50});
     },
     {}},
    {"the root of a group fade is a panel",
     [](Card& c) {
         GameObject& group = c.ui.Box("Popup", {200, 100}, {200, 100}, c.panel);
         group.AddComponent<GroupFade>();
         c.label->transform().SetParent(&group.transform(), false);
         UIRect::Of(c.label->gameObject()).SetAnchoredPosition({100, 50});
     },
     {{K::RectOutsidePanel, "Canvas/Card/Popup", {50, 50, 0, 0}}}},
    {"a label scaled up reaches past its panel, its text still inside it",
     [](Card& c) {
         c.rect().SetSizeDelta({150, 60});
         c.label->transform().SetLocalScale(3.0f); // 450 x 180 on the canvas
     },
     {{K::RectOutsidePanel, "Canvas/Card", {25, 25, 0, 0}}}},
    {"without a panel the canvas bounds the label",
     [](Card& c) {
         c.label->transform().SetParent(&c.ui.canvasObject->transform(), false);
         UIRect::Of(c.label->gameObject()).SetAnchoredPosition({1000, 960});
     },
     {{K::RectOutsidePanel, "Canvas", {0, 70, 0, 0}}}},
    {"an empty label is only checked against its panel",
     [](Card& c) {
         c.label->SetText("");
         c.rect().SetAnchoredPosition({200, 180});
     },
     {{K::RectOutsidePanel, "Canvas/Card", {0, 0, 0, 30}}}},
};

TEST(UiLabelBounds, FindsTextPastItsLabelAndLabelsPastTheirPanel)
{
    for (const Case& c : c_Cases) {
        SCOPED_TRACE(c.name);
        TestSupport::UiFixture ui;
        Card card(ui);
        c.setup(card);
        const std::vector<LabelOverflow> found = LabelBounds::Check(*ui.canvasObject);
        ASSERT_EQ(found.size(), c.found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(found[i].Describe());
            EXPECT_EQ(found[i].kind, c.found[i].kind);
            EXPECT_EQ(found[i].panel, c.found[i].panel);
            EXPECT_NEAR(found[i].left, c.found[i].by.left, 0.01f);
            EXPECT_NEAR(found[i].right, c.found[i].by.right, 0.01f);
            EXPECT_NEAR(found[i].bottom, c.found[i].by.bottom, 0.01f);
            EXPECT_NEAR(found[i].top, c.found[i].by.top, 0.01f);
        }
    }
}

// Only what a player sees is checked: a hidden label, one under a hidden parent and a
// switched-off label are left alone; one label alone is checked whether shown or not.
TEST(UiLabelBounds, LeavesAloneTheLabelsNobodySees)
{
    const std::function<void(Card&)> hide[] = {
        [](Card& c) { c.label->gameObject().SetActive(false); },
        [](Card& c) { c.panel->SetActive(false); },
        [](Card& c) { c.label->SetEnabled(false); },
    };
    for (const auto& how : hide) {
        TestSupport::UiFixture ui;
        Card card(ui);
        card.rect().SetSizeDelta({100, 100}); // the text runs out
        how(card);
        EXPECT_TRUE(LabelBounds::Check(*ui.canvasObject).empty());
        EXPECT_TRUE(LabelBounds::Check(ui.engine.scene()).empty());
        EXPECT_EQ(LabelBounds::CheckLabel(*card.label).size(), 1u);
    }
}

TEST(UiLabelBounds, DescribesTheLabelTheTextAndEachEdgeInCanvasUnits)
{
    TestSupport::UiFixture ui;
    Card card(ui);
    card.rect().SetSizeDelta({100, 30});
    card.rect().SetAnchoredPosition({380, 100});
    const std::vector<LabelOverflow> found = LabelBounds::Check(*ui.canvasObject);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Describe(),
              "Canvas/Card/Value: the text \"12345\" runs past its rect by 10.0 on the left, 10.0 on the right, "
              "9.0 on the bottom, 9.0 on the top");
    EXPECT_EQ(found[1].Describe(),
              "Canvas/Card/Value: its rect runs past its panel Canvas/Card by 30.0 on the right (the text \"12345\")");
}

} // namespace
