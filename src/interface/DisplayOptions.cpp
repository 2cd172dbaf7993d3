/*
 * Loads, changes and applies the display choices, which live in the one shared DisplaySettings.
 * Each setter takes the same path: it writes the setting, saves it under its key and calls Apply,
 * which pushes the whole set to the text scale, the formatter and the card. The cycling methods
 * only work out the next choice and hand it to a setter. Load corrects odd saved values in memory
 * without saving them back.
 */
#include "interface/DisplayOptions.h"

#include "foundation/OptionKeys.h"
#include "interface/IUIManager.h"
#include "platform/Log.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextScale.h"

#include <cstdlib>
#include <string>

using Notation = DisplaySettings::e_Notation;

namespace {
// Returns the choice at the smallest distance: 112 gives 100 (12 away against 13), 113 gives 125,
// and 400 gives 150. The result is therefore an entry of the table whatever was saved or passed
// in.
int NearestTextScale(int percent)
{
    int best = DisplayOptions::c_TextScales[0];
    for (const int choice : DisplayOptions::c_TextScales)
        if (std::abs(choice - percent) < std::abs(best - percent))
            best = choice;
    return best;
}

void LogBrought(std::string_view key, int found, int now)
{
    Engine::Debug::Log("options: " + std::string(key) + " was " + std::to_string(found) + ", now " + std::to_string(now));
}
} // namespace

std::string DisplayOptions::NotationName(Notation notation)
{
    switch (notation) {
    case Notation::Suffix: return "Suffix";
    case Notation::Scientific: return "Scientific";
    case Notation::Engineering: return "Engineering";
    }
    return "Suffix";
}

void DisplayOptions::Awake() { Load(); }

void DisplayOptions::Start()
{
    m_Started = true;
    RefreshCard();
}

void DisplayOptions::Load()
{
    DisplaySettings& settings = DisplaySettings::Current();
    // Checked as a plain number before the cast to the enum. Anything outside 0 to 2 becomes 0,
    // whichever side it lies on, so a saved 7 loads as 0.
    int notation = OptionKeys::Notation.Get();
    if (notation < 0 || notation > 2) {
        LogBrought(OptionKeys::Notation.name(), notation, 0);
        notation = 0;
    }
    settings.Notation = static_cast<Notation>(notation);
    const int percent = OptionKeys::TextScale.Get();
    const int scale = NearestTextScale(percent);
    if (scale != percent)
        LogBrought(OptionKeys::TextScale.name(), percent, scale);
    settings.TextScale = static_cast<float>(scale) / 100.0f;
    const int reduced = OptionKeys::ReducedMotion.Get();
    // Any value but 0 switches reduced motion on; a saved 5 is logged as brought to 1.
    if (reduced != 0 && reduced != 1)
        LogBrought(OptionKeys::ReducedMotion.name(), reduced, 1);
    settings.ReducedMotion = reduced != 0;
    Apply();
}

void DisplayOptions::Apply()
{
    const DisplaySettings& settings = DisplaySettings::Current();
    Engine::TextScale::Set(settings.TextScale);
    if (m_UIManager != nullptr) {
        // The formatter changes first, so that the amounts written again below come out in the new
        // notation.
        m_UIManager->formatter().SetNotation(settings.Notation);
        // Before the managers start there is nothing written yet to write again.
        if (m_Started) {
            m_UIManager->UpdateResources();
            m_UIManager->UpdateBallUI();
        }
    }
    RefreshCard();
}

void DisplayOptions::SetNotation(Notation notation)
{
    DisplaySettings::Current().Notation = notation;
    OptionKeys::Notation.Set(static_cast<std::int32_t>(notation));
    Apply();
}

void DisplayOptions::SetTextScalePercent(int percent)
{
    const int scale = NearestTextScale(percent);
    DisplaySettings::Current().TextScale = static_cast<float>(scale) / 100.0f;
    OptionKeys::TextScale.Set(static_cast<std::int32_t>(scale));
    Apply();
}

void DisplayOptions::SetReducedMotion(bool reduced)
{
    DisplaySettings::Current().ReducedMotion = reduced;
    OptionKeys::ReducedMotion.Set(static_cast<std::int32_t>(reduced ? 1 : 0));
    Apply();
}

void DisplayOptions::CycleNotation()
{
    // The 3 is the number of notations and goes with the 0 to 2 range in Load; a new notation
    // needs both changed. After 2 comes (2 + 1) % 3 = 0.
    const int next = (static_cast<int>(DisplaySettings::Current().Notation) + 1) % 3;
    SetNotation(static_cast<Notation>(next));
}

void DisplayOptions::CycleTextScale()
{
    // Adding 0.5 before the cut to int rounds to the nearest percent, so a float a hair under 125
    // does not become 124.
    const int current = NearestTextScale(static_cast<int>(DisplaySettings::Current().TextScale * 100.0f + 0.5f));
    constexpr int count = static_cast<int>(std::size(c_TextScales));
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (c_TextScales[i] == current)
            index = i;
    // From 150 at index 2 the next index is 3 % 3 = 0, which is 100 again.
    SetTextScalePercent(c_TextScales[(index + 1) % count]);
}

void DisplayOptions::ToggleReducedMotion() { SetReducedMotion(!DisplaySettings::Current().ReducedMotion); }

void DisplayOptions::RefreshCard()
{
    const DisplaySettings& settings = DisplaySettings::Current();
    if (NotationCaption != nullptr)
        NotationCaption->SetText(NotationName(settings.Notation));
    if (NotationExample != nullptr && m_UIManager != nullptr)
        NotationExample->SetText(m_UIManager->FormatNumber(c_ExampleAmount, false, 2));
    if (TextScaleCaption != nullptr)
        TextScaleCaption->SetText(std::to_string(static_cast<int>(settings.TextScale * 100.0f + 0.5f)) + " %");
    if (ReducedMotionCaption != nullptr)
        ReducedMotionCaption->SetText(settings.ReducedMotion ? "On" : "Off");
}
