/*
 * Splits a series of level readings into runs, with the reset flag as the divider. Watch takes the
 * values from the scene and Note keeps the state; the last entry of m_Runs is the run being
 * updated.
 */
#include "app/RunHistory.h"

#include "app/GameView.h"
#include "economy/PlayerManager.h"
#include "playfield/LevelManager.h"

namespace App {

void RunHistory::Watch(const Engine::Scene& scene, double gameSeconds)
{
    const GameView game = GameView::Of(scene);
    if (game.levels == nullptr)
        return;
    Note(gameSeconds, game.levels->Level, game.players != nullptr && game.players->IsProgressBeingReset);
}

void RunHistory::Note(double gameSeconds, int level, bool resetUnderWay)
{
    if (resetUnderWay) {
        // Later looks during the same reset find m_Resetting set, so one reset counts once however
        // long it lasts.
        if (!m_Resetting && !m_Runs.empty()) {
            m_Runs.back().prestigeAt = gameSeconds;
            ++m_Prestiges;
        }
        m_Resetting = true;
        return; // the last second's levels belong to no run
    }
    if (m_Resetting || m_Runs.empty()) {
        Run run;
        run.start = m_Resetting ? gameSeconds : 0.0; // the first run is the simulation's start
        m_Resetting = false;
        run.startLevel = level;
        run.bestLevel = level;
        m_Runs.push_back(run);
    }
    Run& run = m_Runs.back();
    const double into = gameSeconds - run.start;
    // Strictly above, so bestLevelAt stays at the first time the level was reached.
    if (level > run.bestLevel) {
        run.bestLevel = level;
        run.bestLevelAt = into;
    }
    // Measured against the run just before, not the best of all: after bests of 300 and 200, the
    // third run passes at level 201.
    if (m_Runs.size() > 1 && !run.passedPrevious && level > m_Runs[m_Runs.size() - 2].bestLevel)
        run.passedPrevious = into;
}

} // namespace App
