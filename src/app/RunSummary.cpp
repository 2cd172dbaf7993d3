/*
 * Collects during a simulation what its end state cannot show, and prints it as a closing report.
 * Begin takes the starting state; each Watch compares the scene with it and keeps the first time a
 * kind is seen unlocked or the tutorial done. These times are those of the look that noticed, so
 * they are no finer than the gap between looks. Print joins them with the final scene, the run
 * history and the autoplayer's tally, and changes none of the collected state.
 */
#include "app/RunSummary.h"

#include "app/AutoPlayer.h"
#include "app/GameView.h"
#include "app/ProgressTable.h"
#include "app/RunHistory.h"
#include "content/BallData.h"
#include "playfield/LevelManager.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"

#include <cmath>
#include <string>

namespace App {

namespace {
// Game seconds as h:mm:ss, or m:ss under an hour.
std::string Clock(double seconds)
{
    // Rounds before choosing the form, so 3599.6 becomes 3600 and reads 1:00:00. For 3725 the
    // parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, which reads 1:02:05.
    const long long whole = std::llround(seconds);
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
} // namespace

namespace {
// A scene without a tutorial counts as done; if that holds at Begin, the summary says it was
// completed before the start.
bool TutorialDone(const GameView& game) { return game.tutorial == nullptr || game.tutorial->TutorialIsCompleted; }

// Answers yes once however many boosters are active, so Watch does not count overlapping boosters
// twice.
bool AnyBoosterRuns(const GameView& game)
{
    if (game.boosters == nullptr)
        return false;
    for (const Booster* booster : game.boosters->Booster)
        if (booster != nullptr && booster->m_IsBoosterActive)
            return true;
    return false;
}
} // namespace

// Resets what an earlier run left behind, so the same object can be used again. m_Kinds gets one
// entry for each entry of BallData in the same order, because Watch matches kinds to IsUnlocked by
// index.
void RunSummary::Begin(const Engine::Scene& scene)
{
    m_Kinds.clear();
    const GameView game = GameView::Of(scene);
    m_TutorialDoneAtStart = TutorialDone(game);
    m_TutorialCompletedAt.reset();
    m_BoosterSeconds = 0.0;
    m_LastWatch = 0.0;
    if (game.balls == nullptr)
        return;
    const auto& roster = *game.balls;
    for (std::size_t i = 0; i < roster.BallData.size(); ++i) {
        Kind kind;
        // A null entry keeps its place under a name such as "kind 3"; skipping it would shift the
        // later kinds against IsUnlocked.
        kind.name = roster.BallData[i] != nullptr ? roster.BallData[i]->BallName : "kind " + std::to_string(i);
        // IsUnlocked may be shorter than BallData; a kind past its end counts as locked.
        kind.fromStart = i < roster.IsUnlocked.size() && roster.IsUnlocked[i];
        m_Kinds.push_back(std::move(kind));
    }
}

void RunSummary::Watch(const Engine::Scene& scene, double gameSeconds)
{
    const GameView game = GameView::Of(scene);
    // Taken once: later looks find the time set and leave it alone.
    if (!m_TutorialDoneAtStart && !m_TutorialCompletedAt && TutorialDone(game))
        m_TutorialCompletedAt = gameSeconds;
    // Credits the whole stretch since the last look when a booster is active now: looks at 9.5 and
    // 10.0 add 0.5 s. A start or stop between two looks is therefore placed only to within that
    // stretch.
    if (AnyBoosterRuns(game))
        m_BoosterSeconds += gameSeconds - m_LastWatch;
    // Moves on at every look, with or without a booster; otherwise the next active look would also
    // count the idle time before it. It stands before the return below for the same reason.
    m_LastWatch = gameSeconds;
    if (game.balls == nullptr)
        return;
    const auto& unlocked = game.balls->IsUnlocked;
    for (std::size_t i = 0; i < m_Kinds.size() && i < unlocked.size(); ++i)
        if (unlocked[i] && !m_Kinds[i].fromStart && !m_Kinds[i].unlockedAt)
            m_Kinds[i].unlockedAt = gameSeconds;
}

void RunSummary::Print(std::FILE* out, const Engine::Scene& scene, const Engine::HeadlessBackend::Progress& run,
                       std::uint64_t seed, const RunHistory& history, const AutoPlayer* autoplayer) const
{
    // Game time over wall time: 3600 game seconds in 12 wall seconds print as 300.0x. No measured
    // wall time gives 0 instead of a division by zero.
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
    // Goes through the table's reader, so cards are counted here by the same rules as in the
    // table.
    const ProgressTable::Row end = ProgressTable::Read(scene, run.gameSeconds);
    std::fprintf(out, "  cards owned   %d\n", end.cardsOwned);
    std::fprintf(out, "  cards equipped %d\n", end.cardsEquipped);
    for (std::size_t i = 0; i < m_Kinds.size(); ++i) {
        const Kind& kind = m_Kinds[i];
        // Only the first kind carries the heading; the others get blanks of the same width to stay
        // in line.
        const char* label = i == 0 ? "  kinds         " : "                ";
        if (kind.fromStart)
            std::fprintf(out, "%s%s: from the start\n", label, kind.name.c_str());
        else if (kind.unlockedAt)
            std::fprintf(out, "%s%s: unlocked at %.1f s\n", label, kind.name.c_str(), *kind.unlockedAt);
        else
            std::fprintf(out, "%s%s: locked\n", label, kind.name.c_str());
    }
    PrintRuns(out, history, run.gameSeconds);
    PrintTutorial(out, m_TutorialDoneAtStart, m_TutorialCompletedAt, scene);
    std::fprintf(out, "  booster       %.0f s run\n", m_BoosterSeconds);
    // What follows comes from the autoplayer's tally, so a line that an idle run should show too
    // belongs above this return.
    if (autoplayer == nullptr) {
        std::fprintf(out, "  purchases     none (idle run)\n");
        return;
    }
    const AutoPlayer::Tally& t = autoplayer->tally();
    std::fprintf(out,
                 "  purchases     %d (%d summons, %d speed, %d damage, %d unlocks, %d coin modules, %d gem modules, %d card "
                 "draws, %d equip slots)\n",
                 t.total(), t.summons, t.speedUpgrades, t.damageUpgrades, t.unlocks, t.coinModules, t.gemModules,
                 t.cardDraws, t.equipSlots);
    if (t.ballsRemoved > 0)
        std::fprintf(out, "  removed       %d ball%s to make room for unlocks\n", t.ballsRemoved, t.ballsRemoved == 1 ? "" : "s");
    std::fprintf(out, "  coins spent   %.0f\n", t.coinsSpent);
    std::fprintf(out, "  gems spent    %.0f\n", t.gemsSpent);
    std::fprintf(out, "  taps          %d\n", t.taps);
    std::fprintf(out, "  skills fired  %d\n", t.skillsFired);
    std::fprintf(out, "  perks picked  %d\n", t.perksPicked);
    std::fprintf(out, "  achievements  %d claimed\n", t.achievementsClaimed);
    std::fprintf(out, "  daily rewards %d claimed\n", t.dailyRewardsClaimed);
    std::fprintf(out, "  gems claimed  %.0f\n", t.gemsClaimed);
    std::fprintf(out, "  offline       %d taken, %.0f coins\n", t.offlineIncomeTaken, t.offlineCoins);
    std::fprintf(out, "  drones        %d shot\n", t.dronesShot);
    std::fprintf(out, "  ad offers     %d taken, %d paid\n", t.adOffersTaken, t.adOffersPaid);
}

// The three outcomes are tried in order: done at Begin, seen to complete by Watch, or still open,
// when the phase is read from the final scene.
void RunSummary::PrintTutorial(std::FILE* out, bool fromStart, std::optional<double> completedAt, const Engine::Scene& scene)
{
    if (fromStart) {
        std::fprintf(out, "  tutorial      completed before the start\n");
        return;
    }
    if (completedAt) {
        std::fprintf(out, "  tutorial      completed at %.1f s (%s)\n", *completedAt, Clock(*completedAt).c_str());
        return;
    }
    const GameView game = GameView::Of(scene);
    const int phase = game.tutorial != nullptr ? game.tutorial->TutorialPhase : 0;
    const std::size_t phases = game.tutorial != nullptr ? game.tutorial->TutorialObjectives.size() : 0;
    // Phases count from 0, so 12 objectives print as "0 to 11". The test for an empty list keeps
    // the unsigned subtraction from wrapping to a huge number.
    std::fprintf(out, "  tutorial      not completed: in phase %d (of 0 to %zu) at the end\n", phase,
                 phases > 0 ? phases - 1 : 0);
}

} // namespace App

namespace App {

// Mixes two clocks: start, prestigeAt and endSeconds count from the start of the simulation, while
// bestLevelAt and passedPrevious count from the start of their own run.
void RunSummary::PrintRuns(std::FILE* out, const RunHistory& history, double endSeconds)
{
    std::fprintf(out, "  prestiges     %d\n", history.prestiges());
    const auto& runs = history.runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunHistory::Run& r = runs[i];
        const char* label = i == 0 ? "  runs          " : "                ";
        // A run without a prestige was still going when the simulation stopped, so it ends at
        // endSeconds.
        const std::string end = r.prestigeAt ? "prestige at " + Clock(*r.prestigeAt) : "end at " + Clock(endSeconds);
        std::fprintf(out, "%srun %zu: %s to the %s, best level %d at %s into the run", label, i + 1, Clock(r.start).c_str(),
                     end.c_str(), r.bestLevel, Clock(r.bestLevelAt).c_str());
        if (i > 0) {
            const RunHistory::Run& previous = runs[i - 1];
            // Printed numbers start at 1, so index i is also the number of the previous run: at i
            // = 2 the line is about run 3 and compares it with run 2.
            if (r.passedPrevious)
                std::fprintf(out, "; passed run %zu's best (%d) %s into the run, which run %zu took %s to reach", i,
                             previous.bestLevel, Clock(*r.passedPrevious).c_str(), i, Clock(previous.bestLevelAt).c_str());
            else
                std::fprintf(out, "; not past run %zu's best (%d)", i, previous.bestLevel);
        }
        std::fprintf(out, "\n");
    }
}

} // namespace App
