/*
 * Saves the time stamp when focus is lost or the game quits, takes the new-day answer once at
 * wake, and switches the game speed, in development builds also by command.
 */
#include "foundation/TimeManager.h"

#include "foundation/SavedKeys.h"
#include "foundation/TimeSystem.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/Time.h"

void TimeManager::SaveCurrentTime()
{
    TimeSystem::SaveCurrentTime(SavedKeys::LastSaveTime.name());
    OnCurrentTimeSaved.Invoke();
}

// The scale is set, not multiplied, so a repeated call stays at 5.
void TimeManager::DoubleTime() { Engine::Time::SetTimeScale(c_FastTimeScale); }

void TimeManager::NormalTime() { Engine::Time::SetTimeScale(1.0f); }

void TimeManager::Awake()
{
    // Asking also stores today's number, so a second call on the same day would answer false; the
    // field keeps the answer for later readers.
    IsNewDay = TimeSystem::IsNewDay();
    if (!Engine::Application::isDevelopmentBuild())
        return;
    Engine::DevCommands::Register("DoubleTime", "runs the game five times as fast", [this](const auto&) {
        DoubleTime();
        return Engine::DevCommandResult::Ok();
    });
    Engine::DevCommands::Register("NormalTime", "runs the game at normal speed", [this](const auto&) {
        NormalTime();
        return Engine::DevCommandResult::Ok();
    });
    m_RegisteredOperations = true;
}

// The operations call into this object, so they leave with it.
void TimeManager::OnDestroy()
{
    if (!m_RegisteredOperations)
        return;
    Engine::DevCommands::Unregister("DoubleTime");
    Engine::DevCommands::Unregister("NormalTime");
}

void TimeManager::OnApplicationFocus(bool hasFocus)
{
    // Regaining focus saves nothing, so the stamp still tells when the player left.
    if (!hasFocus)
        SaveCurrentTime();
}

void TimeManager::OnApplicationQuit() { SaveCurrentTime(); }
