#include "app/RunSummary.h"

#include "app/AutoPlayer.h"
#include "app/GameView.h"
#include "content/BallData.h"
#include "playfield/LevelManager.h"
#include "roster/BallManager.h"

namespace App {

void RunSummary::Begin(const Engine::Scene& scene)
{
    m_Kinds.clear();
    const GameView game = GameView::Of(scene);
    if (game.balls == nullptr)
        return;
    const auto& roster = *game.balls;
    for (std::size_t i = 0; i < roster.BallData.size(); ++i) {
        Kind kind;
        kind.name = roster.BallData[i] != nullptr ? roster.BallData[i]->BallName : "kind " + std::to_string(i);
        kind.fromStart = i < roster.IsUnlocked.size() && roster.IsUnlocked[i];
        m_Kinds.push_back(std::move(kind));
    }
}

void RunSummary::Watch(const Engine::Scene& scene, double gameSeconds)
{
    const GameView game = GameView::Of(scene);
    if (game.balls == nullptr)
        return;
    const auto& unlocked = game.balls->IsUnlocked;
    for (std::size_t i = 0; i < m_Kinds.size() && i < unlocked.size(); ++i)
        if (unlocked[i] && !m_Kinds[i].fromStart && !m_Kinds[i].unlockedAt)
            m_Kinds[i].unlockedAt = gameSeconds;
}

void RunSummary::Print(std::FILE* out, const Engine::Scene& scene, const Engine::HeadlessBackend::Progress& run,
                       std::uint64_t seed, const AutoPlayer* autoplayer) const
{
    const double ratio = run.wallSeconds > 0.0 ? run.gameSeconds / run.wallSeconds : 0.0;
    std::fprintf(out, "simulation finished\n");
    std::fprintf(out, "  frames        %lld\n", run.frames);
    std::fprintf(out, "  game seconds  %.3f\n", run.gameSeconds);
    std::fprintf(out, "  wall seconds  %.3f\n", run.wallSeconds);
    std::fprintf(out, "  ratio         %.1fx real time\n", ratio);
    std::fprintf(out, "  seed          %llu\n", static_cast<unsigned long long>(seed));

    const GameView game = GameView::Of(scene);
    if (game.levels != nullptr)
        std::fprintf(out, "  final level   %d\n", game.levels->Level);
    for (std::size_t i = 0; i < m_Kinds.size(); ++i) {
        const Kind& kind = m_Kinds[i];
        const char* label = i == 0 ? "  kinds         " : "                ";
        if (kind.fromStart)
            std::fprintf(out, "%s%s: from the start\n", label, kind.name.c_str());
        else if (kind.unlockedAt)
            std::fprintf(out, "%s%s: unlocked at %.1f s\n", label, kind.name.c_str(), *kind.unlockedAt);
        else
            std::fprintf(out, "%s%s: locked\n", label, kind.name.c_str());
    }
    if (autoplayer == nullptr) {
        std::fprintf(out, "  purchases     none (idle run)\n");
        return;
    }
    const AutoPlayer::Tally& t = autoplayer->tally();
    std::fprintf(out, "  purchases     %d (%d summons, %d speed, %d damage, %d unlocks)\n", t.total(), t.summons,
                 t.speedUpgrades, t.damageUpgrades, t.unlocks);
    if (t.ballsRemoved > 0)
        std::fprintf(out, "  removed       %d ball%s to make room for unlocks\n", t.ballsRemoved, t.ballsRemoved == 1 ? "" : "s");
    std::fprintf(out, "  coins spent   %.0f\n", t.coinsSpent);
    std::fprintf(out, "  taps          %d\n", t.taps);
}

} // namespace App
