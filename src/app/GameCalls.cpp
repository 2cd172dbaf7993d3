/*
 * Sets up the developer operations when the object is constructed and takes them down in the
 * destructor. Each Add hands a handler to DevCommands and records its name for that removal.
 * Handlers capture this, so the object must live as long as they are registered. Lookups shared by
 * the handlers return null or -1 and write the reason into the caller's Result.
 */
#include "app/GameCalls.h"

#include "app/GameView.h"
#include "app/NumberWord.h"
#include "app/UtcTime.h"
#include "app/WordQuote.h"
#include "platform/Runtime.h"
#include "roster/BallManager.h"

#include <charconv>

namespace App {

GameCalls::GameCalls(Engine::Runtime& runtime) : m_Runtime(runtime)
{
    AddRoster();
    AddStats();
    AddBlocks();
    AddEconomy();
    AddSound();
    AddPopups();
    AddTutorial();
    AddAchievements();
    AddDailyReward();
    AddBoosters();
    AddDrones();
    AddServices();
    Add("Clock", "Clock: the game's clock, UTC", [this](const Args& args) {
        if (!args.empty())
            return Result::Fail("usage: Clock");
        return Result::Ok(UtcTime::Write(m_Runtime.clock().UtcNow()));
    });
}

GameCalls::~GameCalls()
{
    for (const std::string& name : m_Names)
        Engine::DevCommands::Unregister(name);
}

void GameCalls::Add(const std::string& name, std::string help, Engine::DevCommands::Operation operation)
{
    Engine::DevCommands::Register(name, std::move(help), std::move(operation));
    m_Names.push_back(name);
}

std::string GameCalls::Number(float value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the string is cut at end.
    return ec == std::errc() ? std::string(buffer, end) : "?";
}

Vantor::Gameplay::Balls::BallManager* GameCalls::Roster(Result* failure) const
{
    Vantor::Gameplay::Balls::BallManager* roster = GameView::Of(m_Runtime.scene()).balls;
    if (roster == nullptr)
        *failure = Result::Fail("the scene has no BallManager");
    return roster;
}

int GameCalls::Kind(const Vantor::Gameplay::Balls::BallManager& roster, const std::string& word, Result* failure)
{
    // The size is made signed before the subtraction, so an empty roster gives hi = -1 and is
    // refused below; five kinds give 0 to 4.
    const NumberWord::Whole kinds{0, static_cast<long long>(roster.BallData.size()) - 1};
    long long kind = 0;
    if (kinds.hi < 0 || !NumberWord::Read(word, kinds, &kind)) {
        *failure = Result::Fail("KIND must be a ball kind " + NumberWord::Describe(kinds) + ", found " + WordQuote::Quote(word));
        return -1;
    }
    return static_cast<int>(kind);
}

} // namespace App
