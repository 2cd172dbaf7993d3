#pragma once
// `shatterfield save list|restore N|export FILE|import FILE`: the player's tools for the
// saved game outside the game. `list` shows the backups the game kept (newest first, with
// the coins, gems, gold and level each holds); `restore N` brings backup N back; `export`
// writes the whole saved game as a text file (SaveExport) and `import` brings one back after
// checking all of it. Restore and import keep the store they replace as a backup first and
// refuse while a game runs on the data folder (they take its lock for as long as they work);
// export takes it too, so that it reads a store no game is writing. Each prints what it did
// on stdout; a refusal is one line on stderr and exit code 1, with nothing changed.
#include <optional>
#include <string>

namespace App {

struct SaveOptions {
    enum class e_Action { List, Restore, Export, Import };
    e_Action action = e_Action::List;
    std::optional<std::string> dataDir; // none: the usual data folder
    int number = 0;                     // restore: the backup's number in the list, from 1
    std::string file;                   // export, import
};

int RunSave(const SaveOptions& options);

} // namespace App
