#pragma once
// When the simulator's autoplayer prestiges: once the gold in storage would raise the coin
// income by at least `incomeGain` (a prestige with gold G owned and S stored lifts every coin
// gain from 1 + G·b to 1 + (G + S)·b, b the bonus per gold) and the level has stopped rising
// quickly: over the last `paceWindow` game seconds of the run it rose by no more than
// `slowShare` of the level it stood at then (a fifth: from 200 to at most 240 in ten game
// minutes). Early in a run the level doubles in minutes; a prestige waits until the run has
// settled into its long stretch. A run shorter than the window is never slow. The storage must hold at least one gold (the prestige button
// needs it).
//
// Lifecycle: one per autoplayer; Reset at the start of every run, Note the level at every
// decision tick with the game seconds into the run, ask Pays when deciding.
#include <deque>

namespace App {

class PrestigeRule {
public:
    struct Settings {
        float incomeGain = 0.5f;    // +50 % coin income
        double paceWindow = 600.0;  // ten game minutes
        double slowShare = 0.2;     // a fifth of the level a window ago
    };

    PrestigeRule() = default;
    explicit PrestigeRule(Settings settings) : m_Settings(settings) {}
    const Settings& settings() const { return m_Settings; }

    void Reset();
    void Note(double runSeconds, int level);

    // The share by which a prestige now would raise every coin gain (0.5 is +50 %): the
    // stored gold as the transfer rounds it, before the gold bonuses.
    static float IncomeGain(float gold, float storage, int bonusPercent);
    // The level rose over the last window by at most slowShare of where it stood.
    bool Slowing() const;
    bool Pays(float gold, float storage, int bonusPercent) const;

    // The levels risen over the last window, and the level a window ago.
    int LastRise() const { return m_LastRise; }
    int WindowStartLevel() const { return m_StartLevel; }

private:
    struct Sample {
        double seconds = 0.0;
        int level = 0;
    };
    Settings m_Settings;
    std::deque<Sample> m_Samples; // the last window, from the latest sample at or before its start
    bool m_FullWindow = false;
    int m_LastRise = 0;
    int m_StartLevel = 0;
};

} // namespace App
