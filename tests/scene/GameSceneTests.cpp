// The scene "Game" built headless on a fake clock: a seeded run repeats exactly.
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "scene/GameScene.h"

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
    GameScene::Register();
    EXPECT_TRUE(runtime.LoadScene(GameScene::Name));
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
