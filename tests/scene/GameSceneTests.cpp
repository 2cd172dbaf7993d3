// The scene "Game" built headless on a fake clock: a seeded run repeats exactly.
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"
#include "content/ContentLoader.h"
#include "playfield/Block.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using namespace Engine;

namespace {
void Describe(const Transform& t, std::ostringstream& out)
{
    const Vector3 p = t.position();
    const Vector3 s = t.localScale();
    out << t.gameObject().name() << (t.gameObject().activeSelf() ? '+' : '-') << p.x << ',' << p.y << ',' << s.x
        << ';';
    for (const Transform* child : t.children())
        Describe(*child, out);
}

// Everything a run leaves behind that can differ between seeds: where every object is.
std::string RunScene(std::uint64_t seed, int frames)
{
    Runtime runtime(TestSupport::HeadlessOptions(seed));
    EXPECT_TRUE(TestSupport::StartShippedGame(runtime));
    // A dozen balls of the base kind, each leaving at its own random angle.
    auto* balls = runtime.scene().Find("BallManager")->GetComponent<Vantor::Gameplay::Balls::BallManager>();
    for (int i = 0; i < 12; ++i)
        balls->SpawnBall(0, false);
    for (int i = 0; i < frames; ++i)
        runtime.Frame(1.0 / 60.0);
    std::ostringstream out;
    for (GameObject* root : runtime.scene().RootObjects())
        Describe(root->transform(), out);
    return out.str();
}
} // namespace

TEST(GameScene, TheSameSeedGivesTheSameRun)
{
    const std::string a = RunScene(11, 600);
    EXPECT_EQ(a, RunScene(11, 600));
    EXPECT_NE(a, RunScene(12, 600));
}

// A new game of the shipped content: its tutorial has nothing to teach yet, so it starts
// completed, and after the opener the levels draw from every layout, not just the first two.
TEST(GameScene, LevelsAfterTheOpenerDrawFromEveryLayout)
{
    Runtime runtime(TestSupport::HeadlessOptions(21));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto* levels = runtime.scene().Find("LevelManager")->GetComponent<LevelManager>();
    ASSERT_EQ(levels->ActiveLayoutID, 0);
    EXPECT_TRUE(runtime.scene().Find("Tutorial")->GetComponent<Tutorial>()->TutorialIsCompleted);

    std::set<int> used;
    for (int level = 2; level <= 30; ++level) {
        // Break every block of the layout in use; the last one lays out the next level.
        const int before = levels->Level;
        // A copy: the level-up may make new blocks under the manager.
        const std::vector<Transform*> blocks = runtime.scene().Find("PlayField/BlockManager")->transform().children();
        for (Transform* child : blocks) {
            auto* block = child->gameObject().GetComponent<Vantor::Gameplay::Balls::Block>();
            if (block != nullptr && child->gameObject().activeSelf() &&
                block->m_LevelLayout == levels->LevelLayouts[static_cast<std::size_t>(levels->ActiveLayoutID)] &&
                levels->Level == before)
                block->BlockHit(1e9f);
        }
        ASSERT_EQ(levels->Level, before + 1);
        used.insert(levels->ActiveLayoutID);
        runtime.Frame(1.0 / 60.0);
    }
    EXPECT_GT(used.size(), static_cast<std::size_t>(TestSupport::ShippedContent().Levels.TutorialLayouts));
}
