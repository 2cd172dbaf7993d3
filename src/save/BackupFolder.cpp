/*
 * Makes, names, lists and prunes copies of the saved game's store. The file name is the only
 * record of a backup: Keep builds it from the time, counter and reason, and List reads it back
 * through Parse, so the two must change together. Keep looks at the existing backups first, then
 * copies the store, and drops old generations only once the copy has succeeded.
 */
#include "save/BackupFolder.h"

#include "platform/PrefStore.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Parse tries only the reasons in this list. One left out would still be written by Keep, but
// never listed, counted or dropped.
constexpr std::array Reasons = {SaveBackups::e_Reason::Daily, SaveBackups::e_Reason::BeforePrestige,
                                SaveBackups::e_Reason::BeforeRestart, SaveBackups::e_Reason::BeforeRestore,
                                SaveBackups::e_Reason::BeforeImport};
constexpr std::string_view Extension = ".sqlite";
// A name with this ending does not end in Extension, so Parse turns it away without a test of its
// own.
constexpr std::string_view PartExtension = ".sqlite.part";

// Empty text is no number, which makes Parse refuse a name with nothing between two dashes.
bool Digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, checked by the caller, and few enough for an int: Parse passes at most six.
int Number(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::tm Utc(std::int64_t seconds)
{
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&at, &utc);
    return utc;
}

// "20261225-031000-daily.sqlite" or "20261225-031000-2-daily.sqlite" into its backup.
std::optional<BackupFolder::Backup> Parse(const std::string& name)
{
    std::string_view rest(name);
    if (!rest.ends_with(Extension))
        return std::nullopt;
    rest.remove_suffix(Extension.size());
    // In "20261225-031000-daily" the date fills 0 to 7, the time 9 to 14, and the dashes stand at
    // 8 and 15. The word starts at 16, so 17 characters is the least that leaves it one.
    if (rest.size() < 17 || rest[8] != '-' || rest[15] != '-' || !Digits(rest.substr(0, 8)) ||
        !Digits(rest.substr(9, 6)))
        return std::nullopt;
    std::tm utc{};
    // std::tm counts years from 1900 and months from 0: 2026 is stored as 126 and December as 11.
    utc.tm_year = Number(rest.substr(0, 4)) - 1900;
    utc.tm_mon = Number(rest.substr(4, 2)) - 1;
    utc.tm_mday = Number(rest.substr(6, 2));
    utc.tm_hour = Number(rest.substr(9, 2));
    utc.tm_min = Number(rest.substr(11, 2));
    utc.tm_sec = Number(rest.substr(13, 2));
    BackupFolder::Backup backup;
    backup.fileName = name;
    // timegm reads the fields as UTC, the reverse of Utc; mktime would shift them by the local
    // time zone.
    backup.unixSeconds = static_cast<std::int64_t>(timegm(&utc));
    std::string_view word = rest.substr(16);
    // No reason's word holds a dash, so a dash here ends a counter: "2-daily" gives sequence 2 and
    // "daily". Without one the sequence stays 1.
    if (const std::size_t dash = word.find('-'); dash != std::string_view::npos) {
        if (!Digits(word.substr(0, dash)) || dash > 6)
            return std::nullopt;
        backup.sequence = Number(word.substr(0, dash));
        word = word.substr(dash + 1);
    }
    for (const auto reason : Reasons) {
        if (word == BackupFolder::Word(reason)) {
            backup.reason = reason;
            return backup;
        }
    }
    return std::nullopt;
}

// Sequences compare as numbers, so within one second 10 is newer than 2, which sorting the names
// as text would not give.
bool Newer(const BackupFolder::Backup& a, const BackupFolder::Backup& b)
{
    return a.unixSeconds != b.unixSeconds ? a.unixSeconds > b.unixSeconds : a.sequence > b.sequence;
}

} // namespace

BackupFolder::BackupFolder(const std::string& dataDir) : m_Directory((fs::path(dataDir) / FolderName).string()) {}

int BackupFolder::Generations(e_Reason reason)
{
    switch (reason) {
    case e_Reason::Daily: return 7;
    case e_Reason::BeforePrestige: return 5;
    case e_Reason::BeforeRestart:
    case e_Reason::BeforeRestore:
    case e_Reason::BeforeImport: return 3;
    }
    return 3;
}

// These words are part of the names on disk. Changing one hides the existing backups of that
// reason from List, and a word with a dash in it would fail in Parse.
std::string_view BackupFolder::Word(e_Reason reason)
{
    switch (reason) {
    case e_Reason::Daily: return "daily";
    case e_Reason::BeforePrestige: return "prestige";
    case e_Reason::BeforeRestart: return "restart";
    case e_Reason::BeforeRestore: return "restore";
    case e_Reason::BeforeImport: return "import";
    }
    return "daily";
}

std::string BackupFolder::Shown(std::int64_t unixSeconds)
{
    const std::tm utc = Utc(unixSeconds);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

std::vector<BackupFolder::Backup> BackupFolder::List() const
{
    std::vector<Backup> backups;
    std::error_code ec;
    // The error code overloads do not throw: a missing folder sets ec, the loop never runs and the
    // list is empty.
    for (fs::directory_iterator it(m_Directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        if (auto backup = Parse(it->path().filename().string())) {
            backup->path = it->path().string();
            backups.push_back(std::move(*backup));
        }
    }
    std::sort(backups.begin(), backups.end(), Newer);
    return backups;
}

std::optional<BackupFolder::Backup> BackupFolder::Keep(const Engine::PrefStore& store, e_Reason reason,
                                                       Engine::WallClock::TimePoint now, std::string* problem) const
{
    problem->clear();
    // File names hold whole seconds, so the fraction is dropped here and `made` matches what Parse
    // later reads back.
    const std::int64_t seconds =
        std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
    std::vector<Backup> same;
    // Backups of one second are numbered across the reasons, so that the list keeps the
    // order they were made in.
    int sequence = 1;
    for (Backup& backup : List()) {
        if (backup.unixSeconds == seconds)
            sequence = std::max(sequence, backup.sequence + 1);
        // The move empties `backup`, so its sequence has to be read before this.
        if (backup.reason == reason)
            same.push_back(std::move(backup));
    }
    // Integer division rounds toward zero, so times before 1970 are shifted first: -1 gives day
    // -1, not day 0. Returning here leaves the folder untouched.
    if (reason == e_Reason::Daily) {
        // Days since 1970 compare as UTC days: one daily backup a day, whatever its hour.
        const auto day = [](std::int64_t at) { return at >= 0 ? at / 86400 : (at - 86399) / 86400; };
        for (const Backup& backup : same)
            if (day(backup.unixSeconds) == day(seconds))
                return std::nullopt;
    }

    std::error_code ec;
    fs::create_directories(m_Directory, ec);
    if (ec) {
        *problem = "cannot create the folder " + m_Directory + ": " + ec.message();
        return std::nullopt;
    }
    // A copy cut short by a crash is left as a ".part" file: it is no backup.
    for (fs::directory_iterator it(m_Directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(PartExtension)) {
            // A leftover that cannot be removed is passed over and does not fail the backup.
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }

    const std::tm utc = Utc(seconds);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    Backup made;
    made.reason = reason;
    made.unixSeconds = seconds;
    // The counter starts past those listed for this second; the exists test also catches a name
    // held by something List skips, such as a folder.
    for (made.sequence = sequence;; ++made.sequence) {
        // The first backup of a second carries no counter, which Parse reads as 1.
        made.fileName = std::string(stamp) + (made.sequence > 1 ? "-" + std::to_string(made.sequence) : "") + "-" +
                        std::string(Word(reason)) + std::string(Extension);
        made.path = (fs::path(m_Directory) / made.fileName).string();
        if (!fs::exists(made.path, ec))
            break;
    }
    // A failed copy returns before the pruning, so the older generations stay.
    if (!store.BackupTo(made.path, problem))
        return std::nullopt;

    same.push_back(made);
    std::sort(same.begin(), same.end(), Newer);
    // The new backup counts too: with seven daily ones already there it makes eight, and index 7,
    // the oldest, goes. A failed removal is ignored, and the file is tried again at the next
    // backup of its reason.
    for (std::size_t i = static_cast<std::size_t>(Generations(reason)); i < same.size(); ++i)
        fs::remove(same[i].path, ec);
    return made;
}
