// Fuzzes what the game does with content that passed the loader's checks (the input as in
// ContentInput.h): such content must start the game and play it. An input that loads
// without problems builds the scene "Game" headless on a fake clock, summons one ball of
// every kind and plays two game seconds, with every block hit, coin paid and text floated
// that this brings. Inputs with problems stop at the loader, as the game does; the content
// fuzzer covers those.
#include "ContentInput.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include <cstdint>
#include <memory>

namespace {

constexpr int Frames = 120;

Engine::RuntimeOptions Headless()
{
    Engine::RuntimeOptions o;
    o.echoInfo = false;
    o.clock = std::make_shared<Engine::FakeWallClock>();
    return o;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContent::ReadShipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<FuzzContent::Input> input = FuzzContent::Split(data, size);
    if (!input)
        return 0;
    const ContentLoadResult result = FuzzContent::LoadWith(input->file, input->text);
    if (!result.Ok())
        return 0;

    Engine::Runtime runtime(Headless());
    GameScene::Register(result.Content);
    if (!runtime.LoadScene(GameScene::Name))
        Fuzz::Failure("the scene cannot be built from content that loads without a problem");
    runtime.Frame(1.0 / 60.0);
    Engine::GameObject* roster = runtime.scene().Find("BallManager");
    if (roster == nullptr)
        Fuzz::Failure("the scene has no ball roster");
    auto* balls = roster->GetComponent<Vantor::Gameplay::Balls::BallManager>();
    for (int kind = 0; kind < static_cast<int>(result.Content.Balls.size()); ++kind)
        balls->SpawnBall(kind, false);
    for (int frame = 0; frame < Frames; ++frame)
        runtime.Frame(1.0 / 60.0);
    return 0;
}
