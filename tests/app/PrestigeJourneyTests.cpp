// A prestige end to end, in the player's program and with nothing but its own buttons: a
// saved game with gold in storage and a run worth trading (coins, level 6, balls of three
// kinds, coin and gem modules). The player opens the prestige popup from the status bar's
// gold cell, reads the bonus and the storage, goes on to the confirmation, confirms and
// waits for the game to come back; the saved game and the screen are then those of a new
// run with the gold moved, and the popup reads the raised bonus.
#include "app/BinaryRun.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string c_Popup = "UI/Popups/PrestigePopup/";
const std::string c_Confirmation = "UI/Popups/PrestigeConfirmation/";

using Row = std::pair<std::string, std::variant<std::int32_t, float>>;

void PrepareStore(const fs::path& dataDir)
{
    const std::vector<Row> rows = {
        {"MSS", 7.0f},    {"MS", 3.0f},     {"MB", 123456.0f}, {"MTR", 200000.0f}, {"MTSTR", 76544.0f},
        {"MP", 50.0f},    {"PLC", 2.5f},    {"PL", 4.0f},      {"Level", 6},       {"LVLSTOTAL", 40},
        {"T", 100},       {"BP", 3},        {"BU1", 1},        {"BU2", 1},         {"B1UO", 2},
        {"B2UO", 3},      {"B0SPWN", 8},    {"B1SPWN", 5},     {"B2SPWN", 3},      {"B0SPD", 5},
        {"B0DMG", 6},     {"CML0", 5},      {"CML1", 3},       {"CML5", 2},        {"CMUC", 11},
        {"GML1", 2},      {"GML2", 1},
    };
    fs::create_directories(dataDir);
    Engine::Log log;
    log.SetEchoErrors(false);
    std::string error;
    auto store = Engine::PrefStore::OpenFile((dataDir / Engine::DataDirectory::StoreFileName).string(), log, &error);
    ASSERT_NE(store, nullptr) << error;
    for (const auto& [key, value] : rows) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            store->SetInt(key, *i);
        else
            store->SetFloat(key, std::get<float>(value));
    }
}

} // namespace

TEST(PrestigeJourney, ThePlayerTradesARunForGoldThroughThePrestigePopups)
{
    const std::string script =
        "frames 1\nwait 1\n"
        "expect-text UI/StatusBar/Cells/Level/LevelValue 6\n"
        "expect-text UI/StatusBar/Cells/Gold/GoldValue 3\n"
        "press UI/StatusBar/Cells/Gold\nwait 1\n"
        "expect-active UI/Popups/PrestigePopup\n"
        // Three gold at ten percent each; seven gold waiting.
        "expect-text " + c_Popup + "PrestigeIncomeBonus Current Bonus: <color=green> +30% </color> \n"
        "expect-text " + c_Popup + "GoldStorage/GoldStorageValue <color=green> +7\n"
        "press " + c_Popup + "PrestigeButton\nwait 1\n"
        "expect-active UI/Popups/PrestigeConfirmation\n"
        "expect-text " + c_Confirmation + "GoldGainValue  You will gain <color=green> +7</color >\n"
        "press " + c_Confirmation + "ConfirmButton\n"
        // The reset image swells for a second, then the game comes back as a new run.
        "wait 2\n"
        "expect-inactive UI/Popups/PrestigeConfirmation\n"
        "expect-pref MS 10\nexpect-pref MSS 0\nexpect-pref PLC 2.5\nexpect-pref MP 50\n"
        "expect-pref GML1 2\nexpect-pref GML2 1\nexpect-pref LVLSTOTAL 40\n"
        // The run's keys are gone from the store after the reload.
        "expect-no-pref MB\nexpect-no-pref Level\nexpect-no-pref CMUC\nexpect-no-pref CML0\n"
        "expect-no-pref B0SPWN\nexpect-no-pref BP\nexpect-no-pref PL\n"
        "expect-text UI/StatusBar/Cells/Coins/MoneyValue 0\n"
        "expect-text UI/StatusBar/Cells/Level/LevelValue 1\n"
        "expect-text UI/StatusBar/Cells/Gold/GoldValue 10\n"
        // The popup again: ten gold raise every coin gain by 100 %, and nothing is stored.
        "press UI/StatusBar/Cells/Gold\nwait 1\n"
        "expect-text " + c_Popup + "PrestigeIncomeBonus Current Bonus: <color=green> +100% </color> \n"
        "expect-text " + c_Popup + "GoldStorage/GoldStorageValue <color=green> +0\n"
        "expect-not-interactable " + c_Popup + "PrestigeButton\n";
    BinaryRun::TempDir dir;
    const fs::path data = dir.path / "data";
    PrepareStore(data);
    const std::string path = (dir.path / "prestige.script").string();
    std::ofstream(path) << script;
    const BinaryRun::Result r =
        BinaryRun::RunPlayer("script '" + path + "' --seed 1 --data-dir '" + data.string() + "'", "timeout -s KILL 240");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
