#include "save/SaveBackups.h"

#include "platform/Runtime.h"
#include "save/BackupFolder.h"

#include <filesystem>

namespace {
// Per runtime: a backup that fails (a full disk, an unwritable folder) is reported once.
struct BackupFailureReported {
    bool reported = false;
};
} // namespace

bool SaveBackups::Keep(e_Reason reason)
{
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr || runtime->prefs().Path().empty())
        return false;
    const Engine::PrefStore& store = runtime->prefs();
    const BackupFolder folder(std::filesystem::path(store.Path()).parent_path().string());
    std::string problem;
    // A backup made says nothing: the file in the folder is the news.
    if (folder.Keep(store, reason, runtime->clock().UtcNow(), &problem))
        return true;
    if (problem.empty())
        return false;
    auto& failure = runtime->services().Get<BackupFailureReported>();
    if (!failure.reported) {
        failure.reported = true;
        runtime->log().Error("Could not keep a backup of the saved game (" + std::string(BackupFolder::Word(reason)) +
                             "): " + problem + "; the game goes on without it.");
    }
    return false;
}
