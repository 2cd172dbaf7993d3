#pragma once
// The backups of the saved game: copies of the preference store, kept beside it in the data
// folder, made with SQLite's online backup of the live store (never by copying its file), so
// a copy is always a whole, consistent store. The game keeps a few generations: one a day for
// the last days, and one before every prestige, restart, restore and import. Static, no
// instances; in a game kept in memory (simulations, most tests) nothing is kept.
#include <string_view>

class SaveBackups {
public:
    SaveBackups() = delete;

    // Why a backup is made; each reason keeps its own generations.
    enum class e_Reason {
        Daily,          // the first start of a day
        BeforePrestige, // just before the run reset of a prestige is written
        BeforeRestart,  // just before the full restart deletes everything
        BeforeRestore,  // the current store, kept before a backup replaces it
        BeforeImport    // the current store, kept before an imported one replaces it
    };

    // Makes a backup of the running game's store for `reason` (for Daily only when none was
    // made today) and drops the generations beyond what is kept. Returns whether one was
    // made; a failure is logged and never stops the game.
    static bool Keep(e_Reason reason);
};
