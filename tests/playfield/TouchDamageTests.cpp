// The tap attack in the shipped game, built headless on a fake clock with a seeded
// generator: a touch-down strikes the blocks under the finger once, a held finger does not
// strike again while a finger put down right after a lift does, nothing strikes while an
// interface layer is up or through a press on an interface element, every block struck
// sounds its own impact, and a larger radius reaches more blocks and shows a larger splash
// at once.
#include "content/ContentLoader.h"
#include "foundation/ModifierManager.h"
#include "foundation/StatEffect.h"
#include "interface/UIManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/InputState.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UISystem.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/FX_Splash.h"
#include "playfield/TouchDamage.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Engine;
using Vantor::Gameplay::Balls::Block;

namespace {
constexpr Vector2 c_Screen{540.0f, 960.0f};

// A sound device that keeps every voice sounding until it is stopped: what is left playing
// after a tap is what the player hears over each other.
class VoiceCounter final : public AudioDevice {
public:
    int Play(const AudioClipPtr& clip, float, bool) override
    {
        if (clip == nullptr)
            return 0;
        m_Sounding.insert(m_Next);
        return m_Next++;
    }
    void Stop(int voice) override { m_Sounding.erase(voice); }
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int voice) const override { return m_Sounding.count(voice) != 0; }
    std::size_t sounding() const { return m_Sounding.size(); }

private:
    std::set<int> m_Sounding;
    int m_Next = 1;
};

struct TouchGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(5)};
    InputState input;
    TouchDamage* touch = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override
    {
        InputState::SetCurrent(&input);
        input.SetScreenSize(static_cast<int>(c_Screen.x), static_cast<int>(c_Screen.y));
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        touch = runtime.scene().Find("TouchDamage")->GetComponent<TouchDamage>();
        ui = runtime.scene().Find("UIManager")->GetComponent<UIManager>();
    }
    void TearDown() override
    {
        InputState::SetCurrent(nullptr);
        AudioDevice::SetCurrent(nullptr);
    }

    void Frame()
    {
        input.BeginFrame();
        runtime.Frame(1.0 / 60.0);
    }

    std::vector<Block*> Standing()
    {
        std::vector<Block*> standing;
        for (Transform* child : runtime.scene().Find("PlayField/BlockManager")->transform().children())
            if (auto* block = child->gameObject().GetComponent<Block>(); block != nullptr && child->gameObject().activeSelf())
                standing.push_back(block);
        return standing;
    }

    void Press(Vector3 world) { PressAt(Camera::main()->WorldToScreenPoint(world, c_Screen)); }
    void PressAt(Vector2 window)
    {
        input.BeginFrame();
        input.PointerDown(0, window.x, window.y);
        runtime.Frame(1.0 / 60.0);
    }
    void Lift(Vector2 window = {})
    {
        input.BeginFrame();
        input.PointerUp(0, window.x, window.y);
        runtime.Frame(1.0 / 60.0);
        Frame(); // the lifted finger is gone a frame later
    }
};
} // namespace

TEST_F(TouchGame, ATouchDownStrikesOnceAndNotThroughAnInterfaceLayer)
{
    std::vector<Block*> blocks = Standing();
    ASSERT_FALSE(blocks.empty());
    // The sturdiest block, so that two strikes leave it standing.
    Block* target = *std::max_element(blocks.begin(), blocks.end(),
                                      [](const Block* a, const Block* b) { return a->m_BlockLife < b->m_BlockLife; });
    const float life = target->m_BlockLife;
    ASSERT_GT(life, 2.0f * TouchDamage::TouchDamageValue->CalculatedValue);

    Press(target->transform().position());
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - TouchDamage::TouchDamageValue->CalculatedValue);
    for (int i = 0; i < 10; ++i)
        Frame(); // held: no second strike
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - TouchDamage::TouchDamageValue->CalculatedValue);
    Lift();

    ui->IsUIActive = true; // a popup is open
    Press(target->transform().position());
    Lift();
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - TouchDamage::TouchDamageValue->CalculatedValue);

    ui->IsUIActive = false;
    Press(target->transform().position());
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - 2.0f * TouchDamage::TouchDamageValue->CalculatedValue);
}

// A finger lifted in one frame and put down again in the very next one: the lifted finger
// is still reported in that frame, in its Ended phase, but it is off the screen.
TEST_F(TouchGame, ATouchRightAfterALiftStrikesAgain)
{
    std::vector<Block*> blocks = Standing();
    ASSERT_FALSE(blocks.empty());
    Block* target = *std::max_element(blocks.begin(), blocks.end(),
                                      [](const Block* a, const Block* b) { return a->m_BlockLife < b->m_BlockLife; });
    const float life = target->m_BlockLife;
    const float damage = TouchDamage::TouchDamageValue->CalculatedValue;
    ASSERT_GT(life, 3.0f * damage);
    const Vector2 at = Camera::main()->WorldToScreenPoint(target->transform().position(), c_Screen);
    for (int tap = 1; tap <= 3; ++tap) {
        PressAt(at);
        input.BeginFrame();
        input.PointerUp(0, at.x, at.y);
        runtime.Frame(1.0 / 60.0);
        EXPECT_FLOAT_EQ(target->m_BlockLife, life - static_cast<float>(tap) * damage) << "tap " << tap;
    }
}

TEST_F(TouchGame, ALargerRadiusReachesEveryBlockAroundAndShowsALargerSplash)
{
    const std::vector<Block*> blocks = Standing();
    ASSERT_GE(blocks.size(), 2u);
    for (Block* block : blocks)
        block->m_BlockLife = 100.0f; // no strike here breaks one
    const Vector3 at = blocks.front()->transform().position();
    auto lives = [&] {
        std::vector<float> all;
        for (Block* b : blocks)
            all.push_back(b->m_BlockLife);
        return all;
    };

    const std::vector<float> before = lives();
    EXPECT_GE(touch->SpawnDamageToPosition(at), 1);
    StatEffect wide{StatEffect::e_StatType::TouchRadius, StatEffect::e_Cal::Add, 20.0f};
    ModifierManager::AddEffect(wide);
    // The whole field is in reach now: every block is struck, each once.
    EXPECT_EQ(touch->SpawnDamageToPosition(at), static_cast<int>(blocks.size()));
    const float radius = TouchDamage::TouchRadius->CalculatedValue;
    ModifierManager::RemoveEffect(wide);

    const std::vector<float> after = lives();
    const float damage = TouchDamage::TouchDamageValue->CalculatedValue;
    EXPECT_FLOAT_EQ(after.front(), before.front() - 2.0f * damage);
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_LE(after[i], before[i] - damage + 1e-3f);

    float largest = 0.0f;
    for (GameObject* root : runtime.scene().RootObjects())
        if (root->GetComponent<FX_Splash>() != nullptr)
            largest = std::max(largest, root->transform().localScale().x);
    EXPECT_FLOAT_EQ(largest, radius);
}

TEST_F(TouchGame, APressOnAnInterfaceElementOverTheFieldStrikesNothingBelowIt)
{
    if (!Application::isDevelopmentBuild())
        GTEST_SKIP() << "the developer panel comes with development builds only";
    std::vector<Block*> blocks = Standing();
    ASSERT_GE(blocks.size(), 3u);
    auto* roster = runtime.scene().Find("BallManager")->GetComponent<Vantor::Gameplay::Balls::BallManager>();
    UISystem& interface = UISystem::Of(runtime.scene());
    // The developer panel, shown: its spawn button (canvas 540, 1030) and the coin counter
    // of the status bar (canvas 200, 1826), in window pixels; a block is moved under each.
    runtime.scene().Find("UIManager")->GetComponent<UIManager>()->ShowDebug();
    Frame();
    const Vector2 spawnButton{270.0f, 445.0f};
    const Vector2 statusBar{100.0f, 47.0f};
    GameObject* hit = interface.Raycast(spawnButton, c_Screen);
    ASSERT_NE(PointerRouter::ReceiverOf(hit), nullptr);
    EXPECT_EQ(PointerRouter::ReceiverOf(hit)->gameObject().name(), "SpawnBallButton");
    EXPECT_NE(interface.Raycast(statusBar, c_Screen), nullptr);
    Block* underButton = blocks[0];
    Block* underBar = blocks[1];
    Block* open = blocks[2];
    for (Block* block : blocks)
        block->m_BlockLife = 100.0f;
    const Vector3 buttonWorld = Camera::main()->ScreenToWorldPoint(spawnButton);
    const Vector3 barWorld = Camera::main()->ScreenToWorldPoint(statusBar);
    underButton->transform().SetPosition({buttonWorld.x, buttonWorld.y, 0.0f});
    underBar->transform().SetPosition({barWorld.x, barWorld.y, 0.0f});
    Frame();
    // Under the finger, as the tap would strike them.
    ASSERT_GE(touch->SpawnDamageToPosition(buttonWorld), 1);
    ASSERT_GE(touch->SpawnDamageToPosition(barWorld), 1);
    const float buttonBlockLife = underButton->m_BlockLife;
    const float barBlockLife = underBar->m_BlockLife;
    ASSERT_LT(buttonBlockLife, 100.0f);
    ASSERT_LT(barBlockLife, 100.0f);

    PressAt(spawnButton);
    Lift(spawnButton);
    EXPECT_EQ(roster->BallCount(), 10); // the button took the press
    EXPECT_FLOAT_EQ(underButton->m_BlockLife, buttonBlockLife);
    PressAt(statusBar);
    Lift(statusBar);
    EXPECT_FLOAT_EQ(underBar->m_BlockLife, barBlockLife);

    const float openLife = open->m_BlockLife;
    Press(open->transform().position()); // open field: struck as ever
    EXPECT_LT(open->m_BlockLife, openLife);
}

TEST_F(TouchGame, EveryBlockStruckSoundsItsOwnImpactAndAnEmptyTouchNone)
{
    VoiceCounter speaker;
    AudioDevice::SetCurrent(&speaker);
    const std::vector<Block*> blocks = Standing();
    ASSERT_GE(blocks.size(), 3u);
    for (Block* block : blocks)
        block->m_BlockLife = 100.0f;
    StatEffect wide{StatEffect::e_StatType::TouchRadius, StatEffect::e_Cal::Add, 20.0f};
    ModifierManager::AddEffect(wide);
    Press(blocks.front()->transform().position()); // the whole field is in reach
    Lift();
    ModifierManager::RemoveEffect(wide);
    EXPECT_EQ(speaker.sounding(), blocks.size());

    // Nothing under the finger: no impact sounds (the empty touch shows its puff).
    const std::size_t before = speaker.sounding();
    Press({0.0f, -6.0f, 0.0f});
    Lift();
    EXPECT_EQ(speaker.sounding(), before);
}
