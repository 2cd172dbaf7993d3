/*
 * Turns the state of the running game into rows, each written rounded and aligned to the terminal
 * and, if a CSV file is open, with more digits to that file. Read gathers what the scene's
 * managers hold; the caller fills in the other fields and passes the row to Add. Add works out the
 * coin rate from the time and earnings of the row before, so Begin has to set these first. A CSV
 * failure does not stop the run: WriteCsv keeps the first error in m_CsvError until CloseCsv
 * reports it.
 */
#include "app/ProgressTable.h"

#include "app/GameView.h"
#include "economy/ResourceManager.h"
#include "items/CardManager.h"
#include "items/PerkManager.h"
#include "modules/ModuleManager.h"
#include "playfield/LevelManager.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numeric>

namespace App {

namespace {
// Whole coins while they fit a column, the short scientific form beyond.
std::string TerminalAmount(float value)
{
    char text[32];
    if (std::fabs(value) < 1e12f)
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.4e", static_cast<double>(value));
    return text;
}

std::string Clock(double seconds)
{
    const long long whole = std::llround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
} // namespace

// Covers a table dropped without CloseCsv; a failure to close is not reported here. CloseCsv nulls
// the pointer, so the file is not closed twice.
ProgressTable::~ProgressTable()
{
    if (m_Csv != nullptr)
        std::fclose(m_Csv);
}

// Any manager may be missing from the scene; its fields then keep the defaults of Row.
ProgressTable::Row ProgressTable::Read(const Engine::Scene& scene, double seconds)
{
    const GameView game = GameView::Of(scene);
    Row row;
    row.seconds = seconds;
    if (game.levels != nullptr)
        row.level = game.levels->Level;
    if (game.resources != nullptr) {
        row.coins = game.resources->MoneyValue;
        row.goldStorage = game.resources->GoldStorageValue;
        row.gold = game.resources->GoldValue;
        row.coinsEarned = game.resources->TotalMoneyEarned;
        row.gems = game.resources->GemValue;
    }
    // Without a tutorial the phase stays -1, the same as for a completed one.
    if (game.tutorial != nullptr && !game.tutorial->TutorialIsCompleted)
        row.tutorialPhase = game.tutorial->TutorialPhase;
    if (game.modules != nullptr) {
        row.coinModules = std::accumulate(game.modules->CoinModuleLevel.begin(), game.modules->CoinModuleLevel.end(), 0);
        row.gemModules = std::accumulate(game.modules->GemModuleLevel.begin(), game.modules->GemModuleLevel.end(), 0);
    }
    if (game.cards != nullptr) {
        const auto& levels = game.cards->CardLevel;
        row.cardsOwned = static_cast<int>(std::count_if(levels.begin(), levels.end(), [](int level) { return level > 0; }));
        const auto& slots = game.cards->CardEquipSlotsData;
        // Counts the filled slots by taking away the null ones: 5 slots with 2 null give 3.
        row.cardsEquipped = static_cast<int>(slots.size()) - static_cast<int>(std::count(slots.begin(), slots.end(), nullptr));
    }
    if (game.perks != nullptr)
        row.perksPicked = std::accumulate(game.perks->PerkLevels.begin(), game.perks->PerkLevels.end(), 0);
    if (game.balls != nullptr) {
        row.balls = game.balls->BallCount();
        row.kinds = game.balls->UnlockedBalls;
    }
    return row;
}

bool ProgressTable::OpenCsv(const std::string& path, std::string* error)
{
    m_Csv = std::fopen(path.c_str(), "w");
    if (m_Csv == nullptr) {
        *error = "cannot write the table to " + path + ": " + std::strerror(errno);
        return false;
    }
    m_CsvPath = path;
    // fopen can succeed where writing then fails, as on a full disk, so the header is pushed
    // through at once. After a failure the pointer is null again and Add skips the CSV.
    if (!WriteCsv(c_CsvHeader)) {
        *error = "cannot write the table to " + path + ": " + std::strerror(m_CsvError);
        std::fclose(m_Csv);
        m_Csv = nullptr;
        return false;
    }
    return true;
}

bool ProgressTable::WriteCsv(const char* line)
{
    // Zeroed so that a value left by an earlier call is not taken for the reason; EIO stands in
    // when the failing call sets none.
    errno = 0;
    // fprintf may only fill the stdio buffer; the flush brings a write error out at the row that
    // caused it.
    if (std::fprintf(m_Csv, "%s\n", line) >= 0 && std::fflush(m_Csv) == 0)
        return true;
    if (m_CsvError == 0)
        m_CsvError = errno != 0 ? errno : EIO;
    return false;
}

void ProgressTable::Begin(const Row& start)
{
    m_LastSeconds = start.seconds;
    m_LastCoinsEarned = start.coinsEarned;
}

// Scales by the real distance between rows: 300 coins in 30 s are 300 / 0.5 = 600 a minute. Two
// rows at the same second give 0 instead of a division by zero.
double ProgressTable::CoinsPerMinute(const Row& row) const
{
    const double minutes = (row.seconds - m_LastSeconds) / 60.0;
    return minutes > 0.0 ? (row.coinsEarned - m_LastCoinsEarned) / minutes : 0.0;
}

void ProgressTable::PrintHeader(std::FILE* out) const
{
    // The column widths here and in Add's terminal format must match one by one, or the headings
    // drift off their columns.
    std::fprintf(out, "%8s %6s %14s %6s %6s %13s %9s %7s %8s %7s %5s %8s %6s %5s %14s %7s %8s %8s %5s %7s %7s %6s %6s\n", "time",
                 "level", "coins", "balls", "kinds", "gold storage", "prestiges", "gold", "coin-mod", "gem-mod", "cards",
                 "equipped", "skills", "perks", "coins/min", "gems", "tutorial", "trophies", "daily", "booster", "offline", "drones", "offers");
    std::fflush(out);
}

void ProgressTable::Add(const Row& row, std::FILE* out)
{
    // Must be taken before m_LastSeconds and m_LastCoinsEarned move on to this row at the end.
    const double perMinute = CoinsPerMinute(row);
    const std::string phase = row.tutorialPhase < 0 ? "done" : std::to_string(row.tutorialPhase);
    std::fprintf(out, "%8s %6d %14s %6d %6d %13s %9d %7s %8d %7d %5d %8d %6d %5d %14s %7s %8s %8d %5d %7.0f %7d %6d %6d\n",
                 Clock(row.seconds).c_str(), row.level, TerminalAmount(row.coins).c_str(), row.balls, row.kinds,
                 TerminalAmount(row.goldStorage).c_str(), row.prestiges, TerminalAmount(row.gold).c_str(),
                 row.coinModules, row.gemModules, row.cardsOwned, row.cardsEquipped, row.skillsFired, row.perksPicked,
                 TerminalAmount(static_cast<float>(perMinute)).c_str(), TerminalAmount(row.gems).c_str(), phase.c_str(),
                 row.achievementsClaimed, row.dailyRewardsClaimed, row.boosterSeconds, row.offlineIncomeTaken,
                 row.dronesShot, row.adOffersTaken);
    std::fflush(out);
    if (m_Csv != nullptr) {
        char line[384];
        // The fields follow the order of c_CsvHeader, so a new column goes into both at the same
        // place. Nine significant digits are enough to read a float back exactly.
        std::snprintf(line, sizeof line, "%.0f,%d,%.9g,%d,%d,%.9g,%d,%.9g,%d,%d,%d,%d,%d,%d,%.9g,%.9g,%d,%d,%d,%.0f,%d,%.9g,%d,%d",
                      row.seconds, row.level, static_cast<double>(row.coins), row.balls, row.kinds,
                      static_cast<double>(row.goldStorage), row.prestiges, static_cast<double>(row.gold), row.coinModules,
                      row.gemModules, row.cardsOwned, row.cardsEquipped, row.skillsFired, row.perksPicked, perMinute,
                      static_cast<double>(row.gems), row.tutorialPhase, row.achievementsClaimed, row.dailyRewardsClaimed,
                      row.boosterSeconds, row.offlineIncomeTaken, row.offlineCoins, row.dronesShot,
                      row.adOffersTaken);
        // The result can be ignored: a failure is already kept in m_CsvError.
        WriteCsv(line);
    }
    m_LastSeconds = row.seconds;
    m_LastCoinsEarned = row.coinsEarned;
}

bool ProgressTable::CloseCsv(std::string* error)
{
    if (m_Csv == nullptr)
        return true;
    if (m_CsvError == 0 && std::ferror(m_Csv) != 0)
        m_CsvError = EIO;
    errno = 0;
    // fclose writes out what is still buffered and can fail on its own; that error counts only if
    // no row failed before. The pointer is dropped either way, since a stream may not be used
    // again after fclose.
    if (std::fclose(m_Csv) != 0 && m_CsvError == 0)
        m_CsvError = errno != 0 ? errno : EIO;
    m_Csv = nullptr;
    if (m_CsvError != 0) {
        *error = "could not write the whole table to " + m_CsvPath + ": " + std::strerror(m_CsvError);
        return false;
    }
    return true;
}

} // namespace App
