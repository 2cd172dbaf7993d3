#pragma once
// The player's display options at work: at wake it reads the saved choices (OptionKeys)
// into the display settings, before anything is formatted or laid out; the options card's
// buttons cycle a choice, which is saved under its own key and applied at once: amounts are
// written again in the chosen notation, the interface's labels take the text size, motion
// follows the reduced-motion switch. It refreshes the card's captions and its example
// amount. A saved value outside its choices loads as the nearest one, with a line in the log.
//
// Lifecycle: built by the scene builder before the interface manager it formats for; the
// card's labels are set by the card's builder (all optional: a scene without the card
// still loads and applies the options).
#include "interface/DisplaySettings.h"
#include "platform/Component.h"

#include <string>

namespace Engine {
class TextLabel;
}
class IUIManager;

class DisplayOptions : public Engine::Component {
public:
    // The text sizes on offer, in percent.
    static constexpr int c_TextScales[] = {100, 125, 150};
    // The amount the card writes as its example in the chosen notation.
    static constexpr float c_ExampleAmount = 12345678.0f;

    IUIManager* m_UIManager = nullptr;
    Engine::TextLabel* NotationCaption = nullptr;
    Engine::TextLabel* NotationExample = nullptr;
    Engine::TextLabel* TextScaleCaption = nullptr;
    Engine::TextLabel* ReducedMotionCaption = nullptr;

    // Each moves to the next choice (after the last, the first), saves and applies it.
    void CycleNotation();
    void CycleTextScale();
    void ToggleReducedMotion();

    void SetNotation(DisplaySettings::e_Notation notation);
    void SetTextScalePercent(int percent);
    void SetReducedMotion(bool reduced);

    // The saved choices, read into the display settings and applied.
    void Load();
    // The display settings, applied to the formatter, the labels and the card.
    void Apply();

    static std::string NotationName(DisplaySettings::e_Notation notation);

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshCard();
    bool m_Started = false;
};
