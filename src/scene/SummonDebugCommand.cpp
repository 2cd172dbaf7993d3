/*
 * A development command that drops a summoned ball into the play field on request. AddTo prepares
 * one template per kind and stores the managers, Awake registers the command in development builds
 * only, and Summon checks the arguments, clones the template and sets up the ball. OnDestroy
 * withdraws the command, because its handler points at this component.
 */
#include "scene/SummonDebugCommand.h"

#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "playfield/Ball.h"
#include "roster/BallManager.h"
#include "scene/SummonTemplates.h"

#include <charconv>
#include <string_view>

using namespace Engine;

namespace {
// The kinds by the names cards.toml gives them.
constexpr std::array<std::string_view, SummonData::c_KindCount> c_Kinds = {"MeteorBall", "BlackHole", "BlockMoneyBall"};

// The whole text has to be a number: "1.5x", an empty text or one with a leading space fails. The
// value may already be overwritten when the result is false, as with "1.5x", so callers must drop
// it then.
bool ParseFloat(const std::string& text, float* value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

void SummonDebugCommand::AddTo(GameObject& playField, const CardsData& cards, IAudioManager* audio,
                               Vantor::Gameplay::Balls::BallManager& balls, ResourceManager& resources, IUIManager& ui)
{
    // Awake reads none of the fields set below, so it does not matter whether it runs before they
    // are filled.
    auto& command = playField.AddComponent<SummonDebugCommand>();
    // The index is cast straight to the kind, so c_Kinds has to keep the enumeration's order. A
    // kind without a record leaves its slot empty, which Summon reports.
    for (std::size_t k = 0; k < c_Kinds.size(); ++k)
        if (const SummonData* record = cards.Summon(static_cast<SummonData::Kind>(k)))
            command.m_Summons[k] = SummonTemplates::For(*record, audio);
    command.m_BallManager = &balls;
    command.m_ResourceManager = &resources;
    command.m_UIManager = &ui;
}

void SummonDebugCommand::Awake()
{
    if (!Application::isDevelopmentBuild())
        return;
    DevCommands::Register(c_Name,
                          "DebugSummon KIND [X Y]: release a MeteorBall, BlackHole or BlockMoneyBall at the spawn point "
                          "(or the world point X Y)",
                          [this](const std::vector<std::string>& args) { return Summon(args); });
    // Remembered so that OnDestroy withdraws only what was registered here.
    m_Registered = true;
}

void SummonDebugCommand::OnDestroy()
{
    if (m_Registered)
        DevCommands::Unregister(c_Name);
}

DevCommandResult SummonDebugCommand::Summon(const std::vector<std::string>& args)
{
    const char* usage = "usage: DebugSummon MeteorBall|BlackHole|BlockMoneyBall [X Y]";
    // Either the kind alone or the kind with both coordinates; a single coordinate is refused.
    if (args.size() != 1 && args.size() != 3)
        return DevCommandResult::Fail(usage);
    std::size_t kind = 0;
    // An exact, case-sensitive match; running off the end means the name is unknown.
    while (kind < c_Kinds.size() && c_Kinds[kind] != args[0])
        ++kind;
    if (kind == c_Kinds.size())
        return DevCommandResult::Fail(usage);
    if (!m_Summons[kind])
        return DevCommandResult::Fail("the content has no summon of kind " + args[0]);
    const Transform* spawn = m_BallManager->BallSpawnPoint;
    // A copy, so the coordinates from the command replace x and y without moving the spawn point,
    // and z is kept.
    Vector3 at = spawn->position();
    if (args.size() == 3 && (!ParseFloat(args[1], &at.x) || !ParseFloat(args[2], &at.y)))
        return DevCommandResult::Fail(usage);
    const auto rotation = static_cast<float>(Random::Range(-45, 45));
    GameObject& clone = scene().Instantiate(m_Summons[kind], at, rotation, &transform());
    auto* ball = clone.GetComponent<Vantor::Gameplay::Balls::Ball>();
    if (ball == nullptr)
        return DevCommandResult::Fail("the template of " + args[0] + " carries no ball");
    // The ball is given the usual spawn point even when X and Y were passed; those decide only
    // where the clone appears.
    ball->InitializeBall({}, spawn, m_ResourceManager, m_UIManager);
    ball->UpdateStats();
    return DevCommandResult::Ok("done");
}
