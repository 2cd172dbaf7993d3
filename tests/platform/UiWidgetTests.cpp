/*
 * Runs widgets inside a UiFixture and checks the values they end up with. Tweens need frames to
 * pass, so that test steps the engine, while the progress bar and the label are read straight
 * after each setter, with no frame in between.
 */
#include "UiTestSupport.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UITweens.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(UiTweens, FadeAndFontSizeReachTheirEnds)
{
    TestSupport::UiFixture ui;
    GameObject& o = ui.Box("Text", {540, 960}, {400, 100});
    Image& image = o.AddComponent<Image>();
    TextLabel& label = o.AddComponent<TextLabel>();
    GroupFade& group = o.AddComponent<GroupFade>();
    label.SetFontSize(40);
    UITweens::FadeTo(image, 0.25f, 0.5f);
    UITweens::FadeTo(label, 0.0f, 0.5f);
    UITweens::FadeTo(group, 0.5f, 0.5f);
    UITweens::FontSizeTo(label, 80.0f, 0.5f);
    // The two runs of frames straddle the end of the tweens: after 15 the font size must still be
    // between its ends, after 16 more every value must equal its target exactly.
    ui.engine.Frames(15);
    EXPECT_GT(label.fontSize(), 40.0f);
    EXPECT_LT(label.fontSize(), 80.0f);
    ui.engine.Frames(16);
    EXPECT_FLOAT_EQ(image.alpha(), 0.25f);
    EXPECT_FLOAT_EQ(label.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    EXPECT_FLOAT_EQ(label.fontSize(), 80.0f);
}

TEST(UiProgressBar, ValueDrivesTheFill)
{
    TestSupport::UiFixture ui;
    GameObject& bar = ui.Box("Bar", {540, 960}, {400, 40});
    ProgressBar& progress = bar.AddComponent<ProgressBar>();
    GameObject& fillObject = ui.engine.scene().CreateObject("Fill", &bar.transform());
    UIRect::Of(fillObject).Stretch();
    Image& fill = fillObject.AddComponent<Image>();
    progress.SetFillImage(&fill);
    std::vector<float> heard;
    progress.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    progress.SetValue(0.25f);
    // A quarter of the bar's 400 units.
    EXPECT_FLOAT_EQ(UIRect::Of(fillObject).size().x, 100.0f); // a stretched fill
    progress.SetValue(2.0f);                                    // clamped
    progress.SetValueWithoutNotify(0.5f);
    // The listener hears 2.0 as the clamped 1.0, and the silent 0.5 is missing.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));

    fill.SetFillMethod(FillMethod::Horizontal);
    // The range has to widen first, or 7.5 would be clamped to 1 as 2.0 was above.
    progress.SetRange(0.0f, 10.0f);
    progress.SetValue(7.5f);
    EXPECT_FLOAT_EQ(progress.normalizedValue(), 0.75f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.75f);
}

TEST(UiTextLabel, LaysOutInItsRectAndFollowsChanges)
{
    TestSupport::UiFixture ui;
    TextLabel& label = ui.Box("Label", {540, 960}, {100, 100}).AddComponent<TextLabel>();
    label.SetFontSize(10);
    label.SetText("aa bb cc");
    label.SetWordWrap(true);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    EXPECT_EQ(label.layout().lineWidths.size(), 1u);
    label.rectTransform().SetSizeDelta({30, 100});
    EXPECT_EQ(label.layout().lineWidths.size(), 2u);
    // The preferred size ignores the wrapping: 39 is wider than the 30 the rect now offers.
    EXPECT_EQ(label.preferredSize(), (Vector2{39, 12}));
}

} // namespace
