#pragma once
// The folder of the saved game's backups, "backups/" in the data folder: one store file per
// backup, named for the moment it was made (UTC) and its reason, so that the names sort by
// time ("20261225-031000-daily.sqlite"; a later backup in the same second adds a counter,
// "20261225-031000-2-restore.sqlite"). Each reason keeps its own generations: the
// last 7 daily backups (one per UTC day), 5 before a prestige, 3 before a restart, 3 before
// a restore and 3 before an import; making one drops the oldest of its reason beyond that.
// Files of other names in the folder are left alone.
//
// Lifecycle: a value naming a data folder, made where it is needed (the game's backups, the
// save command); it keeps nothing between calls.
#include "platform/WallClock.h"
#include "save/SaveBackups.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class PrefStore;
}

class BackupFolder {
public:
    using e_Reason = SaveBackups::e_Reason;

    struct Backup {
        std::string path;
        std::string fileName;
        e_Reason reason = e_Reason::Daily;
        std::int64_t unixSeconds = 0; // when it was made, UTC
        int sequence = 1;             // 2, 3 ... for later ones in the same second
    };

    static constexpr const char* FolderName = "backups";

    explicit BackupFolder(const std::string& dataDir);
    const std::string& Directory() const { return m_Directory; }

    // Every backup in the folder, newest first (an empty list when there is no folder).
    std::vector<Backup> List() const;

    // Backs up `store` for `reason` at `now` and drops its reason's generations beyond what
    // is kept. A daily backup is made only when none was made on the UTC day of `now`: then
    // nothing is returned and *problem stays empty. On a failure nothing is returned and
    // *problem says why; the folder holds no half-written backup either way.
    std::optional<Backup> Keep(const Engine::PrefStore& store, e_Reason reason, Engine::WallClock::TimePoint now,
                               std::string* problem) const;

    // How many backups of a reason are kept.
    static int Generations(e_Reason reason);
    // The reason's word in the file names and in `save list`: daily, prestige, restart, restore, import.
    static std::string_view Word(e_Reason reason);
    // The moment as "2026-12-25 03:10:00 UTC".
    static std::string Shown(std::int64_t unixSeconds);

private:
    std::string m_Directory;
};
