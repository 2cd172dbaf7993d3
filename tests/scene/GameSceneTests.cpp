// The scene "Game" built headless on a fake clock: a seeded run repeats exactly.
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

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
    RuntimeOptions options;
    options.seed = seed;
    options.echoInfo = false;
    options.clock = std::make_shared<FakeWallClock>();
    Runtime runtime(options);
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(content.Ok());
    GameScene::Register(content.Content);
    EXPECT_TRUE(runtime.LoadScene(GameScene::Name));
    runtime.Frame(1.0 / 60.0);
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
