/*
 * Keeps the frame-rate toggle, the engine's target rate and the saved choice in step through one
 * callback.
 */
#include "interface/Options.h"

#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/GUIToggle.h"
#include "platform/Time.h"

void Options::Start()
{
    // A saved 1 means 60; any other value reads as 30.
    m_FPSToggle->InitializeToggle(SavedKeys::FrameRate60.Get() == 1, [this](bool on) { SwitchFPSLock(on); });
}

void Options::SwitchFPSLock(bool Is60FPS)
{
    Engine::Time::SetTargetFrameRate(Is60FPS ? 60 : 30);
    SavedKeys::FrameRate60.Set(Is60FPS ? 1 : 0);
}

void Options::CheckWiring(Wiring& wiring) const { wiring.Require("Options", "m_FPSToggle", m_FPSToggle); }
