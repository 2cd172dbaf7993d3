#pragma once
// The "Statistics" card of the profile page: the player's lifetime figures (time played,
// levels completed, coins and gems earned, blocks destroyed, prestiges, achievement points)
// and the coins earned over the last minute, each a value label of a tile of the card.
//
// Lifecycle: built once by the scene builder on an object of its own that stays active, so
// it keeps counting while the card is out of sight: once a second it notes the lifetime
// coins, for the coins per minute. It writes the labels only while the card is seen (its
// screen open and its page the one shown): at once when the card comes into view, then once
// a second.
#include "foundation/IWired.h"
#include "platform/Component.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class StatisticsManager;
class LevelManager;
class AchievementManager;
class IUIManager;
namespace Engine {
class GameObject;
class TextLabel;
} // namespace Engine
namespace Vantor::Core::GUI {
class GUIGroup;
}

class StatisticsPanel : public Engine::Component, public IWired {
public:
    // The card's figures, in the order of its tiles.
    enum class e_Figure {
        TimePlayed,
        LevelsCompleted,
        CoinsEarned,
        CoinsPerMinute,
        GemsEarned,
        BlocksDestroyed,
        Prestiges,
        AchievementPoints,
    };
    static constexpr std::size_t c_FigureCount = 8;
    static constexpr float c_RefreshSeconds = 1.0f;
    static constexpr int c_MinuteSamples = 60; // one a second: the last minute of coins

    StatisticsManager* m_StatisticsManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    AchievementManager* m_AchievementManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    Engine::GameObject* m_Card = nullptr;
    // The page the card sits on; the card counts as seen only while it is the page shown.
    // Optional by design: a card not on a tab page is seen whenever it is active.
    Vantor::Core::GUI::GUIGroup* m_Page = nullptr;
    // The prestiges' targets of the achievement ladder: a claim takes its target off the
    // counter, so the prestiges so far are the counter plus the claimed targets. Optional by
    // design: without it the counter alone is shown.
    const std::vector<float>* m_PrestigeTargets = nullptr;
    std::array<Engine::TextLabel*, c_FigureCount> m_Values{};

    void CheckWiring(Wiring& wiring) const override;

    // Writes every value label now.
    void Refresh();
    // What a tile reads for `figure` now.
    std::string Text(e_Figure figure) const;
    // Whether the card is in the player's view.
    bool IsSeen() const;

    // Seconds played as the card writes them: "45s", "12m 05s", "3h 12m".
    static std::string TimeText(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    float PrestigeCount() const;
    float CoinsPerMinute() const;

    // The lifetime coins at each of the last seconds, oldest first once full.
    std::array<float, c_MinuteSamples + 1> m_Samples{};
    int m_SampleCount = 0;
    int m_NextSample = 0;
    float m_SinceSample = 0.0f;
    float m_SinceRefresh = 0.0f;
    bool m_WasSeen = false;
};
