// What the tutorial shows, in the shipped scene: the objective frame in the strip over the
// play field (clear of the status bar and the perk notice), squashed until the tutorial pops
// it open; one hint per authored hint, every one at a control that exists; a hint at a
// control of a screen shows its pointer only while that screen is open, one at the bottom
// bar stands above its button pointing down, and its arrow bobs except with reduced motion.
#include "support/GameSceneSupport.h"

#include "interface/DisplaySettings.h"
#include "scene/TutorialHint.h"
#include "tutorial/Tutorial.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Engine;

namespace {
Rect OnCanvas(Runtime& runtime, GameObject& object)
{
    const Canvas& canvas = *runtime.scene().Find("UI")->GetComponent<Canvas>();
    const Rect local = UIRect::Of(object).rect();
    const Affine2D toCanvas = canvas.LocalToCanvas(object.transform());
    const Vector2 a = toCanvas.Apply(local.min());
    const Vector2 b = toCanvas.Apply(local.max());
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The hint object of that number, on either of the hints' layers.
GameObject* HintObject(Runtime& runtime, int id)
{
    const std::string name = "Hint" + std::to_string(id);
    if (GameObject* found = runtime.scene().Find(("UI/TutorialHints/" + name).c_str()))
        return found;
    return runtime.scene().Find(("UI/TutorialPopupHints/" + name).c_str());
}

void Frames(Runtime& runtime, int n)
{
    for (int i = 0; i < n; ++i)
        runtime.Frame(1.0 / 60.0);
}

// The shipped content with a hint table of its own: at a control of the ball screen, at a
// bottom-bar button, at a control at the top of the canvas, at nothing, at the area of the
// whole play field, and at a control of a popup.
const GameContent& HintedContent()
{
    static const GameContent content = [] {
        GameContent c = TestSupport::ShippedContent();
        c.Tutorial.Hints = {
            {0, "UI/Screens/BallScreen/Content/List/BallUpgradeUI[0]/SpawnButton", "Summon a ball"},
            {1, "UI/BottomBar/ScreenButton0", "Open the balls"},
            {2, "UI/StatusBar/Cells/Coins", "Your coins"},
            {3, "UI/BottomBar/NoSuchButton", "Nowhere"},
            {4, "UI/FloatingTextPositionGameplay", "Tap the blocks"},
            {5, "UI/Popups/BallUnlockPopup/Choices/BallUnlockUI[0]/InfoButton", "See what it does"},
        };
        return c;
    }();
    return content;
}

struct HintedGame {
    HintedGame() : runtime(TestSupport::HeadlessOptions(5))
    {
        EXPECT_TRUE(runtime.Open(nullptr));
        GameScene::Register(HintedContent());
        EXPECT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(runtime, 1);
        tutorial = &TestSupport::Find<Tutorial>(runtime, "Tutorial");
    }
    TutorialHint& Hint(int id) { return *HintObject(runtime, id)->GetComponent<TutorialHint>(); }
    bool PointerUp(int id) { return Hint(id).m_Pointer->activeInHierarchy(); }
    Runtime runtime;
    Tutorial* tutorial = nullptr;
};
} // namespace

TEST(TutorialViews, EveryAuthoredHintStandsAtAControlOfTheShippedScene)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    ASSERT_TRUE(runtime.Open(nullptr));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& tutorial = TestSupport::Find<Tutorial>(runtime, "Tutorial");
    const TutorialData& authored = TestSupport::ShippedContent().Tutorial;
    ASSERT_GE(tutorial.ShowTutorialHints.size(), 14u) << "the game's operations show hints up to 13";
    if (!authored.Steps.empty()) {
        EXPECT_GE(authored.Hints.size(), 14u) << "a tutorial with phases authors every hint the game shows";
    }
    for (const TutorialHintData& data : authored.Hints) {
        SCOPED_TRACE("hint " + std::to_string(data.Id) + " at " + data.Target);
        GameObject* object = HintObject(runtime, data.Id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(tutorial.ShowTutorialHints[static_cast<std::size_t>(data.Id)], object);
        EXPECT_NE(object->GetComponent<TutorialHint>()->m_Target, nullptr) << "the target path names no object";
        EXPECT_EQ(object->transform().Find("Pointer/Words/Text")->gameObject().GetComponent<TextLabel>()->text(), data.Text);
    }
}

TEST(TutorialViews, TheObjectiveFrameStandsInTheStripOverTheFieldSquashedUntilShown)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    ASSERT_TRUE(runtime.Open(nullptr));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& tutorial = TestSupport::Find<Tutorial>(runtime, "Tutorial");
    GameObject* frame = runtime.scene().Find("UI/FieldControls/TutorialFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(tutorial.m_TutorialFrame, frame);
    EXPECT_EQ(tutorial.m_TutorialObjectiveText, frame->transform().Find("Text")->gameObject().GetComponent<TextLabel>());
    EXPECT_EQ(tutorial.m_ObjectiveIcon, frame->transform().Find("Icon")->gameObject().GetComponent<Image>());
    const Vector3 scale = frame->transform().localScale();
    EXPECT_EQ(scale.x, 0.0f);
    EXPECT_EQ(scale.y, 1.0f);

    // Measured open: inside the canvas, under the status bar, beside the perk notice.
    frame->transform().SetLocalScale(1.0f);
    const Rect room = OnCanvas(runtime, *frame);
    EXPECT_GE(room.xMin(), 0.0f);
    EXPECT_LE(room.xMax(), 1080.0f);
    EXPECT_GT(room.width, 500.0f);
    GameObject* notice = runtime.scene().Find("UI/FieldControls/PerkNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(Overlap(room, OnCanvas(runtime, *notice)));
    GameObject* status = runtime.scene().Find("UI/StatusBar");
    ASSERT_NE(status, nullptr);
    for (Transform* cell : status->transform().children())
        if (cell->gameObject().activeInHierarchy()) {
            EXPECT_FALSE(Overlap(room, OnCanvas(runtime, cell->gameObject()))) << cell->gameObject().name();
        }
}

TEST(TutorialViews, AHintShowsItsPointerOnlyWhileItsControlIsShown)
{
    HintedGame game;
    for (int id = 0; id < 4; ++id)
        game.tutorial->ShowHint(id, true);
    Frames(game.runtime, 2);
    // The ball screen is closed: the hint at its summon button waits, the bar's shows.
    EXPECT_FALSE(game.PointerUp(0));
    EXPECT_TRUE(game.PointerUp(1));
    EXPECT_TRUE(game.PointerUp(2));
    EXPECT_EQ(game.Hint(3).m_Target, nullptr);
    EXPECT_FALSE(game.PointerUp(3)) << "a hint at nothing never shows";

    auto& ui = TestSupport::Find<UIManager>(game.runtime, "UIManager");
    ui.FocusToScreen(0);
    Frames(game.runtime, 20);
    EXPECT_TRUE(game.PointerUp(0)) << "the ball screen is open";
    ui.HideAllScreens();
    Frames(game.runtime, 20);
    EXPECT_FALSE(game.PointerUp(0)) << "closed again";

    // Hidden by the tutorial, the pointer goes with it.
    game.tutorial->HideAllHints();
    Frames(game.runtime, 1);
    EXPECT_FALSE(game.PointerUp(1));
}

TEST(TutorialViews, AHintPointsAtItsControlFromTheSideOfTheCanvasCentre)
{
    HintedGame game;
    game.tutorial->ShowHint(1, true);
    game.tutorial->ShowHint(2, true);
    game.tutorial->ShowHint(4, true);
    Frames(game.runtime, 2);
    struct Case {
        int id;
        const char* target;
        bool pointsDown;
        bool middle; // an area: the tip at its middle
    };
    for (const Case c : {Case{1, "UI/BottomBar/ScreenButton0", true, false}, Case{2, "UI/StatusBar/Cells/Coins", false, false},
                         Case{4, "UI/FloatingTextPositionGameplay", true, true}}) {
        SCOPED_TRACE(c.target);
        TutorialHint& hint = game.Hint(c.id);
        EXPECT_EQ(hint.PointsDown(), c.pointsDown);
        const Rect control = OnCanvas(game.runtime, *game.runtime.scene().Find(c.target));
        const Rect arrow = OnCanvas(game.runtime, hint.m_Arrow->gameObject());
        const Rect words = OnCanvas(game.runtime, hint.m_Words->gameObject());
        // The arrow right at the control's edge, over its middle; the words beyond it,
        // whole on the canvas.
        EXPECT_NEAR(arrow.center().x, control.center().x, 1.0f);
        if (c.middle) {
            EXPECT_GE(arrow.yMin(), control.center().y);
            EXPECT_LE(arrow.yMin(), control.center().y + TutorialHint::c_TipGap + TutorialHint::c_BobDistance + 1.0f);
        } else if (c.pointsDown) {
            EXPECT_GE(arrow.yMin(), control.yMax());
            EXPECT_LE(arrow.yMin(), control.yMax() + TutorialHint::c_TipGap + TutorialHint::c_BobDistance + 1.0f);
            EXPECT_GE(words.yMin(), arrow.yMax() - 1.0f);
        } else {
            EXPECT_LE(arrow.yMax(), control.yMin());
            EXPECT_GE(arrow.yMax(), control.yMin() - TutorialHint::c_TipGap - TutorialHint::c_BobDistance - 1.0f);
            EXPECT_LE(words.yMax(), arrow.yMin() + 1.0f);
        }
        EXPECT_GE(words.xMin(), 0.0f);
        EXPECT_LE(words.xMax(), 1080.0f);
    }
}

TEST(TutorialViews, TheArrowBobsExceptWithReducedMotion)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        HintedGame game;
        DisplaySettings::Current().ReducedMotion = reduced;
        game.tutorial->ShowHint(1, true);
        float lowest = 1e9f;
        float highest = -1e9f;
        for (int frame = 0; frame < 80; ++frame) {
            Frames(game.runtime, 1);
            const float y = game.Hint(1).m_Arrow->localPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        if (reduced)
            EXPECT_EQ(highest - lowest, 0.0f);
        else
            EXPECT_GT(highest - lowest, 0.5f * TutorialHint::c_BobDistance);
        DisplaySettings::Current().ReducedMotion = false;
    }
}

TEST(TutorialViews, AHintAtAControlOfAPopupStandsOverThePopups)
{
    HintedGame game;
    Transform& canvas = game.runtime.scene().Find("UI")->transform();
    const int popups = canvas.Find("Popups")->GetSiblingIndex();
    for (const int id : {0, 1, 2, 4}) {
        SCOPED_TRACE(id);
        EXPECT_LT(game.Hint(id).transform().parent()->GetSiblingIndex(), popups);
        EXPECT_GT(game.Hint(id).transform().parent()->GetSiblingIndex(), canvas.Find("Screens")->GetSiblingIndex());
    }
    EXPECT_GT(game.Hint(5).transform().parent()->GetSiblingIndex(), popups);

    game.tutorial->ShowHint(5, true);
    Frames(game.runtime, 2);
    EXPECT_FALSE(game.PointerUp(5)) << "the popup is down";
    game.runtime.scene().Find("UI/Popups/BallUnlockPopup")->SetActive(true);
    Frames(game.runtime, 2);
    EXPECT_TRUE(game.PointerUp(5)) << "the popup is up";
}
