// Floating texts in a real scene: pooled, placed, animated by tweens and returned on time.
#include "interface/DisplaySettings.h"
#include "interface/UIManager.h"
#include "support/StandIns.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Engine;
using Color_ = GUIFloatingText::e_TextColor;
using Icon = GUIFloatingText::e_Icon;

namespace {
// Builds a small scene for each test: a canvas with two anchors, a block to spawn at, and a
// UIManager whose pool holds two texts. Tests spawn through the manager, step frames and read the
// text's components; the pointers are valid only once SetUp has loaded the scene.
struct FloatingTextScene : ::testing::Test {
    Runtime runtime{Options()};
    UIManager* ui = nullptr;
    Transform* uiAnchor = nullptr;
    Transform* fieldAnchor = nullptr;
    Transform* block = nullptr;

    // Static because it runs in the initializer of the runtime member, before the rest of the
    // fixture exists. The fake clock keeps the machine's real time out of the tests.
    static RuntimeOptions Options()
    {
        RuntimeOptions o;
        o.echoInfo = false;
        o.clock = std::make_shared<FakeWallClock>();
        return o;
    }

    void SetUp() override
    {
        // Registering only stores the builder; LoadScene below runs it and fills the fixture's
        // pointers. It captures this, so it may run only while the fixture lives.
        SceneRegistry::Register("FloatingTextTest", [this](Scene& s) {
            GameObject& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            UIRect::Of(canvas).SetSize({1080, 1920});
            uiAnchor = &s.CreateObject("FloatingTextPositionUI", &canvas.transform()).transform();
            fieldAnchor = &s.CreateObject("FloatingTextPositionGameplay", &canvas.transform()).transform();
            // The interface anchor and the block get different positions, so a test can tell which
            // of them a text was placed at.
            uiAnchor->SetPosition({0, 3, 0});
            block = &s.CreateObject("Block").transform();
            block->SetPosition({1, -2, 0});
            GameObject& managerObject = s.CreateObject("UIManager");
            ui = &managerObject.AddComponent<UIManager>();
            ui->m_SpriteData = SpriteData::FromGeneratedArt();
            ui->FloatingTextPositionUI = uiAnchor;
            ui->FloatingTextPositionGameplay = fieldAnchor;
            // Kept small so that a few spawns are enough to empty the pool.
            ui->m_FloatingTextCount = 2;
            ui->m_FloatingText = GUIFloatingText::CreateTemplate(s, GUIFloatingText::BuildStandard, uiAnchor);
            TestSupport::WireInterfaceStandIns(s, *ui);
            TestSupport::WireEconomyStandInsFor(s, *ui);
        });
        runtime.LoadScene("FloatingTextTest");
        // After the load and this first frame the pool is filled and the tests can spawn.
        runtime.Frame(1.0 / 60.0);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    GUIFloatingText* Spawn(Transform* at, float moveY, bool upDown, Color_ color = Color_::Yellow,
                           Icon icon = Icon::Coin, bool isUI = true, float duration = 0.5f)
    {
        // The pool hands out its front object, so reading the front before the call tells which
        // text the call will use. With an empty pool the result is null, although a text is still
        // spawned.
        const std::size_t free = ui->FloatingTextPool->AvailableObjects().size();
        GUIFloatingText* next = free > 0 ? ui->FloatingTextPool->AvailableObjects().front() : nullptr;
        ui->SpawnFloatingText("+12", at, color, icon, 40, duration, 0.75f, moveY, 0, true, upDown, false, isUI);
        return next;
    }
};
} // namespace

TEST_F(FloatingTextScene, ReturnsToThePoolOnTimeAndIsReusedFirstInFirstOut)
{
    ASSERT_EQ(ui->FloatingTextPool->AvailableObjects().size(), 2u);
    GUIFloatingText* first = Spawn(block, 0, true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().position(), block->position());
    EXPECT_EQ(first->m_FloatingText->text(), "+12");
    EXPECT_EQ(ui->FloatingTextPool->AvailableObjects().size(), 1u);
    // 74 frames are about 1.233 s, so the text is still up; the 75th reaches 1.25 s and returns
    // it.
    Frames(74); // 1.25 s after the call, less a frame
    EXPECT_TRUE(first->gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(first->gameObject().activeSelf());
    ASSERT_EQ(ui->FloatingTextPool->AvailableObjects().size(), 2u);
    EXPECT_EQ(ui->FloatingTextPool->AvailableObjects().back(), first); // freed last, handed out last
}

TEST_F(FloatingTextScene, FadesInToItsAlphaThenOut)
{
    GUIFloatingText* text = Spawn(block, 0, true);
    EXPECT_FLOAT_EQ(text->m_CanvasGroup->alpha(), 0.0f);
    Frames(9); // 0.15 s
    EXPECT_NEAR(text->m_CanvasGroup->alpha(), 0.75f, 1e-4f);
    // 9 + 21 frames make up the duration of 0.5 s, and 30 more cover the fade-out.
    Frames(21 + 30); // duration 0.5 s + the 0.5 s fade-out
    EXPECT_NEAR(text->m_CanvasGroup->alpha(), 0.0f, 1e-4f);
}

TEST_F(FloatingTextScene, DipsThenRisesOrRisesSlowly)
{
    GUIFloatingText* dipping = Spawn(block, 5, true);
    const float start = dipping->transform().position().y;
    Frames(9); // the dip takes 0.15 s
    // With a moveY of 5 the text first drops by 1, then rises 5 from there, so it ends 4 above its
    // start.
    EXPECT_NEAR(dipping->transform().position().y, start - 1.0f, 1e-3f);
    // 9 + 60 = 69 frames, still short of the 75 after which the text goes back to the pool.
    Frames(60); // duration + 0.5 s more for the rise
    EXPECT_NEAR(dipping->transform().position().y, start + 4.0f, 1e-3f);

    GUIFloatingText* rising = Spawn(block, 5, false);
    // Read from the text itself, not from the block, because a new text may start higher up when
    // another is still shown.
    const float from = rising->transform().position().y;
    // The slow rise covers 1 unit in 60 frames at an even speed, so 30 frames give 0.5.
    Frames(30); // half of duration + 0.5 s, linear
    EXPECT_NEAR(rising->transform().position().y, from + 0.5f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(rising->transform().position().y, from + 1.0f, 1e-3f);
}

TEST_F(FloatingTextScene, UnknownColoursAndIconsAndTheFallbackPosition)
{
    // The casts make values outside the expected colours and icons. They must fall back to white
    // text and a hidden icon without a picture, and the null position to the interface anchor's.
    GUIFloatingText* text = Spawn(nullptr, 0, true, static_cast<Color_>(9), static_cast<Icon>(7), false);
    EXPECT_EQ(text->m_FloatingText->color(), Color::White());
    EXPECT_FALSE(text->m_Icon->sprite().HasPicture());
    EXPECT_FALSE(text->m_Icon->gameObject().activeSelf());
    // Under the play-field anchor, at the interface anchor's position.
    EXPECT_EQ(text->transform().parent(), fieldAnchor);
    EXPECT_EQ(text->transform().position(), uiAnchor->position());
    // Alignment follows the isUI argument: false here gives left, while the gem below is spawned
    // with true and is centred.
    EXPECT_EQ(text->m_FloatingText->horizontalAlignment(), HorizontalAlignment::Left);

    GUIFloatingText* gem = Spawn(block, 0, true, Color_::LightBlue, Icon::Gem);
    EXPECT_EQ(gem->m_FloatingText->color(), (Color{0.33f, 0.87f, 1, 1}));
    EXPECT_EQ(gem->m_Icon->sprite(), UIManager::SpriteData->Gem);
    EXPECT_EQ(gem->m_FloatingText->horizontalAlignment(), HorizontalAlignment::Center);
}

TEST_F(FloatingTextScene, AnEmptyPoolMakesANewText)
{
    // Two spawns use up the pool and the other three each make a new text; Spawn returns null for
    // those, so its result is not used.
    for (int i = 0; i < 5; ++i)
        Spawn(block, 0, true);
    Frames(80);
    // 80 frames are past the 1.25 s lifetime, and the three extra texts have joined the pool: 2 +
    // 3 = 5.
    EXPECT_EQ(ui->FloatingTextPool->AvailableObjects().size(), 5u);
}

TEST_F(FloatingTextScene, WithReducedMotionATextFadesWhereItStartsAtItsOwnSize)
{
    // This setting is shared by the whole program, not held by the scene, so the test switches it
    // back at its end.
    DisplaySettings::Current().ReducedMotion = true;
    // Called directly because Spawn fixes some of these arguments. The moveY of 5 would move the
    // text under full motion, so standing still here is down to the setting.
    ui->SpawnFloatingText("+12", block, Color_::Yellow, Icon::Coin, 40, 0.5f, 0.75f, 5, 3, true, true, true, true);
    GUIFloatingText* text = nullptr;
    for (Transform* child : uiAnchor->children())
        if (child->gameObject().activeSelf() && child->gameObject().GetComponent<GUIFloatingText>() != nullptr)
            text = child->gameObject().GetComponent<GUIFloatingText>();
    ASSERT_NE(text, nullptr);
    const Vector3 start = text->transform().position();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Compared exactly on every frame, so even a brief or tiny movement fails and the frame is
        // named.
        ASSERT_EQ(text->transform().position(), start) << frame;
        ASSERT_EQ(text->transform().localScale().x, 1.0f) << frame;
    }
    EXPECT_NEAR(text->m_CanvasGroup->alpha(), 0.0f, 1e-4f); // it still fades in and out
    // 60 + 15 frames reach the same 1.25 s as with full motion.
    Frames(15);
    EXPECT_FALSE(text->gameObject().activeSelf()); // and returns on time
    DisplaySettings::Current().ReducedMotion = false;
}

TEST_F(FloatingTextScene, TextsStartingOnOneStillShownStepUpAndDoNotPile)
{
    // Both are spawned with no frame between them, so the first is still on the spot when the
    // second arrives. The gap must be at least 0.8 of the font size: 40 * 0.8 = 32 units.
    std::vector<GUIFloatingText*> texts;
    for (int i = 0; i < 2; ++i) // the pool's two
        texts.push_back(Spawn(block, 0, true, Color_::Yellow, Icon::Coin, false));
    // The second a line above the first: clear of it.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_GE(texts[i]->transform().localPosition().y - texts[i - 1]->transform().localPosition().y, 40.0f * 0.8f)
            << i;
    EXPECT_EQ(texts[0]->transform().position(), block->position());
    // Once the first have gone, a new one starts on the spot again.
    Frames(80);
    // By now 80 frames have passed and both texts are back in the pool, so nothing is left to step
    // clear of.
    GUIFloatingText* later = Spawn(block, 0, true, Color_::Yellow, Icon::Coin, false);
    EXPECT_EQ(later->transform().position(), block->position());
}

TEST_F(FloatingTextScene, TheTextIsDrawnOverADarkShadowOfItself)
{
    GUIFloatingText* text = Spawn(block, 0, true);
    ASSERT_NE(text->m_Shadow, nullptr);
    EXPECT_EQ(text->m_Shadow->text(), "+12");
    EXPECT_EQ(text->m_Shadow->fontSize(), 40.0f);
    const Color shade = text->m_Shadow->color();
    // The three channels together stay under 0.5, where white would give 3.
    EXPECT_LT(shade.r + shade.g + shade.b, 0.5f);
    // Under the text: drawn before it.
    const auto& children = text->transform().children();
    // Gives a label's index among the text's children, and a lower index is drawn earlier. A label
    // that is not a direct child gets the child count, so a shadow placed elsewhere fails the
    // comparison.
    const auto at = [&](const TextLabel* label) {
        return std::find(children.begin(), children.end(), &label->transform()) - children.begin();
    };
    EXPECT_LT(at(text->m_Shadow), at(text->m_FloatingText));
}
