// The player's display options in the shipped game: the options card's buttons cycle the
// notation, the text size and reduced motion, save each under its own key and apply it at
// once; a new scene starts from what was saved; at the largest text size every interface
// label grows and still keeps inside its rect, while the play field's numbers keep theirs.
#include "foundation/OptionKeys.h"
#include "economy/ResourceManager.h"
#include "interface/DisplaySettings.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/WorldText.h"
#include "playfield/Block.h"
#include "playfield/LevelManager.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace Engine;
using TestSupport::Find;

namespace {
// Root of the options card. Path() hangs a row and one of its parts below it, so a renamed object
// on the way shows up as a failed null check in Press or Text.
constexpr const char* c_Card = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/Display";

// Each frame advances the game by a sixtieth of a second, so n / 60 is the simulated time in
// seconds: 60 frames make 1 s, 180 make 3 s.
void Frames(Runtime& runtime, int n)
{
    for (int i = 0; i < n; ++i)
        runtime.Frame(1.0 / 60.0);
}

std::string Path(const char* row, const char* part) { return std::string(c_Card) + "/" + row + "/" + part; }

// The options page shown as the player opens it (the player screen, its options tab),
// then the row's button pressed.
void Press(Runtime& runtime, const char* row)
{
    // Looked up on every call instead of being kept by the caller, so Press also works after the
    // scene has been loaded again.
    auto& ui = Find<UIManager>(runtime, "UIManager");
    // Only a closed player screen is opened and given its second to settle. With the screen
    // already up no frame runs, and the click is the only thing that happens.
    if (!ui.m_ActiveScreen[4]) {
        ui.FocusToScreen(4);
        ui.TabSwitcher(1, UIManager::e_ScreenType::Player);
        Frames(runtime, 60);
    }
    GameObject* button = runtime.scene().Find(Path(row, "Button"));
    // A fatal assertion in a helper returns from the helper alone: the click is skipped and the
    // failure recorded, but the calling test goes on.
    ASSERT_NE(button, nullptr) << row;
    button->GetComponent<Button>()->NotifyClick();
}

std::string Text(Runtime& runtime, const std::string& path)
{
    GameObject* object = runtime.scene().Find(path);
    // ASSERT_NE needs a function returning void, so this one records the failure and hands back an
    // empty string for the caller to compare.
    EXPECT_NE(object, nullptr) << path;
    return object == nullptr ? std::string() : object->GetComponent<TextLabel>()->text();
}

// Walks depth first, a parent before its children, and does not ask whether an object is active.
// The path is taken by value, so each branch extends its own copy and siblings never see each
// other's names; started with "" at UI, it reads "/UI/StatusBar/...".
void EachLabel(Transform& under, const std::function<void(TextLabel&, const std::string&)>& visit, std::string path)
{
    path += "/" + under.gameObject().name();
    if (auto* label = under.gameObject().GetComponent<TextLabel>())
        visit(*label, path);
    for (Transform* child : under.children())
        EachLabel(*child, visit, path);
}
} // namespace

TEST(DisplayOptionsInTheGame, TheCardsButtonsSaveTheirChoiceUnderItsKeyAndApplyItAtOnce)
{
    Runtime runtime(TestSupport::HeadlessOptions(4));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    Frames(runtime, 1);
    auto& resources = Find<ResourceManager>(runtime, "ResourceManager");
    // Below 2^24, so a float holds the amount exactly. 12.345678 million then rounds to 12.35M
    // with suffixes, 1.23e7 in scientific form and 12.3e6 in engineering form, whose exponent
    // stays a multiple of three.
    resources.AddMoney(12345678.0f, false);
    const std::string coins = "UI/StatusBar/Cells/Coins/MoneyValue";
    EXPECT_EQ(Text(runtime, coins), "12.35M");
    EXPECT_EQ(Text(runtime, Path("NumbersRow", "Button/Text")), "Suffix");
    EXPECT_EQ(Text(runtime, Path("NumbersRow", "Example")), "12.35M");

    struct Step {
        const char* row;
        const char* key;
        int saved;
        const char* caption;
        const char* amount; // the coin counter after the press
    };
    // The order matters, because each press moves on from the choice before it: notation 0 to 1 to
    // 2, text size 100 to 125 to 150, reduced motion 0 to 1. The notation is left at Engineering,
    // which is why the later rows still expect 12.3e6.
    const Step steps[] = {
        {"NumbersRow", "OPTNOTATION", 1, "Scientific", "1.23e7"},
        {"NumbersRow", "OPTNOTATION", 2, "Engineering", "12.3e6"},
        {"TextSizeRow", "OPTTEXTSCALE", 125, "125 %", "12.3e6"},
        {"TextSizeRow", "OPTTEXTSCALE", 150, "150 %", "12.3e6"},
        {"ReducedMotionRow", "OPTREDUCEDMOTION", 1, "On", "12.3e6"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        Press(runtime, step.row);
        // The default of -1 is none of the choices, so a key that was never written fails here
        // instead of passing for a saved 0.
        EXPECT_EQ(runtime.prefs().GetInt(step.key, -1), step.saved);
        EXPECT_EQ(Text(runtime, Path(step.row, "Button/Text")), step.caption);
        // No frame runs between the click and these checks, so the press itself must have
        // rewritten the coin counter.
        EXPECT_EQ(Text(runtime, coins), step.amount);
    }
    EXPECT_EQ(Text(runtime, Path("NumbersRow", "Example")), "12.3e6");
    auto& money = *runtime.scene().Find(coins)->GetComponent<TextLabel>();
    EXPECT_GT(money.shownFontSize(), money.fontSize()); // the text size applies at once
    EXPECT_TRUE(DisplaySettings::Current().ReducedMotion);

    // A new scene starts from what was saved, not from what the last one left in memory.
    DisplaySettings::Current() = DisplaySettings{};
    // The load is only requested here; the frames after it carry it out. The settings were reset
    // to their defaults just before, so the values checked below can only have come from the saved
    // keys.
    runtime.RequestSceneLoad(GameScene::Name);
    Frames(runtime, 2);
    const DisplaySettings& loaded = DisplaySettings::Current();
    EXPECT_EQ(loaded.Notation, DisplaySettings::e_Notation::Engineering);
    // The text size is saved as a whole percentage and used as a factor: 150 becomes 1.5.
    EXPECT_FLOAT_EQ(loaded.TextScale, 1.5f);
    EXPECT_TRUE(loaded.ReducedMotion);
    EXPECT_EQ(Text(runtime, Path("NumbersRow", "Button/Text")), "Engineering");
    EXPECT_EQ(Text(runtime, Path("TextSizeRow", "Button/Text")), "150 %");
    EXPECT_EQ(Text(runtime, Path("ReducedMotionRow", "Button/Text")), "On");

    // Once round: back to the first choice.
    Press(runtime, "NumbersRow");
    Press(runtime, "TextSizeRow");
    Press(runtime, "ReducedMotionRow");
    // Each row stood at its last choice, so one press wraps it: notation 2 to 0, text size 150 to
    // 100, reduced motion 1 to 0.
    EXPECT_EQ(runtime.prefs().GetInt("OPTNOTATION", -1), 0);
    EXPECT_EQ(runtime.prefs().GetInt("OPTTEXTSCALE", -1), 100);
    EXPECT_EQ(runtime.prefs().GetInt("OPTREDUCEDMOTION", -1), 0);
}

TEST(DisplayOptionsInTheGame, SavedValuesOutsideTheChoicesLoadAsTheNearestChoice)
{
    struct Case {
        int notation, scale, reduced;
        DisplaySettings::e_Notation notationLoaded;
        float scaleLoaded;
        bool reducedLoaded;
    };
    // A text size goes to the closest step: 140 is 10 from 150 but 15 from 125, 120 is 5 from 125,
    // and 10 lies below the smallest step and becomes 100. The unknown notations 7 and -1 both
    // load as Suffix, and for reduced motion 3 and -4 both count as on.
    const Case cases[] = {
        {7, 140, 3, DisplaySettings::e_Notation::Suffix, 1.5f, true},
        {-1, 10, -4, DisplaySettings::e_Notation::Suffix, 1.0f, true},
        {1, 120, 0, DisplaySettings::e_Notation::Scientific, 1.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Every case gets its own runtime, and the values are written before the game starts
        // because the scene reads them as it starts.
        Runtime runtime(TestSupport::HeadlessOptions(4));
        runtime.prefs().SetInt("OPTNOTATION", c.notation);
        runtime.prefs().SetInt("OPTTEXTSCALE", c.scale);
        runtime.prefs().SetInt("OPTREDUCEDMOTION", c.reduced);
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        const DisplaySettings& loaded = DisplaySettings::Current();
        EXPECT_EQ(loaded.Notation, c.notationLoaded);
        EXPECT_FLOAT_EQ(loaded.TextScale, c.scaleLoaded);
        EXPECT_EQ(loaded.ReducedMotion, c.reducedLoaded);
    }
}

TEST(DisplayOptionsInTheGame, AtTheLargestTextSizeEveryInterfaceLabelGrowsAndKeepsInsideItsRect)
{
    Runtime runtime(TestSupport::HeadlessOptions(8));
    runtime.prefs().SetInt("OPTTEXTSCALE", 150);
    // Still below the largest float, about 3.4e38, so the amount stays finite.
    runtime.prefs().SetFloat("MB", 3.3e38f); // the longest amount the coin counter shows
    runtime.prefs().SetFloat("MP", 99999.0f);
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& roster = Find<Vantor::Gameplay::Balls::BallManager>(runtime, "BallManager");
    roster.DebugSpawnBalls(0, 20);
    Frames(runtime, 120); // blocks break: coin amounts float over the field

    // Counted so that the test cannot pass by visiting nothing: a walk that finds no labels would
    // fail none of the checks inside it.
    int labels = 0;
    int grown = 0;
    EachLabel(runtime.scene().Find("UI")->transform(), [&](TextLabel& label, const std::string& path) {
        if (label.text().empty() || label.fontSize() <= 0.0f)
            return;
        SCOPED_TRACE(path + " \"" + label.text() + "\"");
        ++labels;
        EXPECT_TRUE(label.followsTextScale());
        const TextLayoutResult& placed = label.layout();
        const Vector2 size = UIRect::Of(label.gameObject()).size();
        // Half a unit of slack absorbs rounding in the measured text.
        EXPECT_LE(placed.width, size.x + 0.5f);
        EXPECT_LE(placed.height, size.y + 0.5f);
        // Slightly under the full factor of 1.5 to allow for float rounding: a label of size 40
        // counts as grown above 59.6. Labels whose rect has no room for the full size may stay
        // smaller, so only a third of them must get there.
        if (label.shownFontSize() > label.fontSize() * 1.49f)
            ++grown;
    }, "");
    EXPECT_GT(labels, 10);
    EXPECT_GE(grown, labels / 3) << "labels with room to spare grow to the full size";
    auto& level = *runtime.scene().Find("UI/StatusBar/Cells/Level/LevelValue")->GetComponent<TextLabel>();
    EXPECT_GT(level.shownFontSize(), level.fontSize() * 1.2f);

    // The play field's numbers keep the size the blocks give them.
    GameObject* manager = runtime.scene().Find("PlayField/BlockManager");
    ASSERT_NE(manager, nullptr);
    int numbers = 0;
    EachLabel(manager->transform(), [&](TextLabel& label, const std::string& path) {
        SCOPED_TRACE(path);
        ++numbers;
        EXPECT_FALSE(label.followsTextScale());
        // An exact comparison is right here, since no scale may touch these sizes at all.
        EXPECT_EQ(label.shownFontSize(), label.fontSize());
    }, "");
    // Guards against an empty walk, as the label count does above.
    EXPECT_GT(numbers, 0);
}

TEST(LevelUpMoment, ALevelUpSweepsItsBannerAcrossOrWithReducedMotionFadesItInPlace)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        Runtime runtime(TestSupport::HeadlessOptions(3));
        runtime.prefs().SetInt("OPTREDUCEDMOTION", reduced ? 1 : 0);
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        GameObject* banner = runtime.scene().Find("UI/LevelUpMoment/LevelUpBanner");
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(banner->activeSelf());
        Transform& level = runtime.scene().Find("UI/StatusBar/Cells/Level/LevelValue")->transform();

        // Called directly, so no blocks have to be cleared first. The banner must be up, with its
        // text set, before another frame runs.
        Find<LevelManager>(runtime, "LevelManager").LevelUP();
        EXPECT_TRUE(banner->activeSelf());
        EXPECT_EQ(Text(runtime, "UI/LevelUpMoment/LevelUpBanner/Band/Text"), "Level 2");
        // The extremes start at the resting values, 0 for the position and 1 for the scale. If
        // they are unchanged after the loop, the banner never left its place on either side and
        // the label never grew.
        float leftmost = 0.0f;
        float rightmost = 0.0f;
        float levelScale = 1.0f;
        // Samples before stepping, so the position the banner takes right at the level-up counts
        // too. The loop ends when the banner hides, or after 120 frames, 2 s, at the latest.
        for (int frame = 0; frame < 120 && banner->activeSelf(); ++frame) {
            const float x = UIRect::Of(*banner).anchoredPosition().x;
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
            levelScale = std::max(levelScale, level.localScale().x);
            Frames(runtime, 1);
        }
        if (reduced) {
            EXPECT_EQ(leftmost, 0.0f);
            EXPECT_EQ(rightmost, 0.0f);
            EXPECT_EQ(levelScale, 1.0f); // and the level's label does not pulse
        } else {
            // A full sweep must be seen far out on both sides, so a banner that only slides in and
            // stops at the centre fails.
            EXPECT_LT(leftmost, -500.0f);
            EXPECT_GT(rightmost, 500.0f);
            EXPECT_GT(levelScale, 1.05f);
        }
        Frames(runtime, 60);
        EXPECT_FALSE(banner->activeSelf()); // its moment is over
    }
}

TEST(ReducedMotionInTheGame, AHitBlockShuddersOnlyWithFullMotion)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        Runtime runtime(TestSupport::HeadlessOptions(3));
        runtime.prefs().SetInt("OPTREDUCEDMOTION", reduced ? 1 : 0);
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        Frames(runtime, 180); // the spawn wave has laid every block out
        // Any active block with more than 1 life will do, and the loop keeps the last one it
        // meets. The margin lets the block outlast the hit of 0.5, so its picture is still there
        // to measure.
        Vantor::Gameplay::Balls::Block* block = nullptr;
        for (Transform* child : runtime.scene().Find("PlayField/BlockManager")->transform().children())
            if (auto* candidate = child->gameObject().GetComponent<Vantor::Gameplay::Balls::Block>();
                candidate != nullptr && child->gameObject().activeInHierarchy() && candidate->m_BlockLife > 1.0f)
                block = candidate;
        ASSERT_NE(block, nullptr);
        Transform& picture = block->m_SpriteRenderer->transform();
        // The picture must be at rest first, or a size seen later could not be put down to the
        // hit.
        ASSERT_EQ(picture.localScale().x, 1.0f);
        block->BlockHit(0.5f);
        // Three frames, 0.05 s, look at the picture while the shudder is still under way.
        Frames(runtime, 3);
        if (reduced)
            EXPECT_EQ(picture.localScale().x, 1.0f);
        else
            EXPECT_LT(picture.localScale().x, 0.99f);
    }
}
