#include "save/PlayerData.h"

#include "foundation/SavedKeys.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "save/SaveBackups.h"

#include <string>

namespace {
bool SameRow(const SavedKey& a, const SavedKey& b) { return a.Prefix == b.Prefix && a.Suffix == b.Suffix; }
} // namespace

int PlayerData::ItemCount(const SavedKey& row) const
{
    if (SameRow(row, SavedKeys::CoinModuleLevel.row()))
        return CoinModuleLevelCount;
    for (const SavedKey* ball : {&SavedKeys::BallUnlocked.row(), &SavedKeys::BallSpawnLevel.row(),
                                 &SavedKeys::BallSpeedLevel.row(), &SavedKeys::BallDamageLevel.row()})
        if (SameRow(row, *ball))
            return BallKindCount;
    return -1;
}

// The table decides what goes; the rows keep their order of the saved state, which is the
// order the deletions land in one frame's store transaction (so their order does not show).
void PlayerData::ResetSpecificPreferences(bool IsPrestigeReset)
{
    // The store on disk still holds the run as it was before this frame: keep it.
    if (IsPrestigeReset)
        SaveBackups::Keep(SaveBackups::e_Reason::BeforePrestige);
    for (const SavedKey& row : SavedKeys::Table()) {
        if (!row.DeletedByRunReset(IsPrestigeReset))
            continue;
        if (!row.PerItem) {
            Engine::PlayerPrefs::DeleteKey(row.Name());
            continue;
        }
        const int count = ItemCount(row);
        if (count < 0) {
            Engine::Debug::LogError("the run reset has no item count for the keys " + row.Name(0));
            continue;
        }
        for (int id = 0; id < count; ++id)
            Engine::PlayerPrefs::DeleteKey(row.Name(static_cast<std::size_t>(id)));
    }
}

void PlayerData::Awake() { SaveBackups::Keep(SaveBackups::e_Reason::Daily); }

void PlayerData::RestartGame()
{
    SaveBackups::Keep(SaveBackups::e_Reason::BeforeRestart);
    Engine::PlayerPrefs::DeleteAll();
    Engine::Application::LoadScene("Game");
}
