/*
 * Keeps the player's sign-in state and best scores in memory and mirrors them to two text files in
 * the folder given to Open. Open reads both files; after that SignIn, SetDeclinesSignIn and
 * ReportScore change the state and have the matching file rewritten whole through Write. Standings
 * is put together afresh on each call from the rivals and the player's best. Open should come
 * first, since until then the folder is empty and changes stay in memory.
 */
#include "services/GameServices.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
// The lines of a file beside the save, none when it is missing or unreadable.
std::vector<std::string> Lines(const std::string& folder, const char* file)
{
    std::vector<std::string> lines;
    if (folder.empty())
        return lines;
    std::ifstream in(std::filesystem::path(folder) / file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool ParseScore(std::string_view text, std::int64_t& out)
{
    // The whole text must be a number: "12" passes, while "12x", " 12", "-3", an empty text and a
    // value too big for 64 bits are refused. out may have been changed even on a refusal, so use
    // it only after true.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && out >= 0;
}
} // namespace

GameServices& GameServices::Shared()
{
    return Engine::Runtime::Require("the game services").services().Get<GameServices>();
}

const char* GameServices::Name(SignInStatus status) { return status == SignInStatus::Success ? "Success" : "Canceled"; }

void GameServices::Open(const std::string& folder, const ServicesData& authored)
{
    if (m_Opened)
        return;
    m_Opened = true;
    m_Folder = folder;
    // The authored name is the default, which a usable name in the profile replaces below.
    m_PlayerName = authored.PlayerName;
    m_Rivals = authored.Rivals;
    // profile: "key=value" lines; anything unknown or malformed is left alone.
    for (const std::string& line : Lines(folder, c_ProfileFile)) {
        // Splits at the first '=', so a value may hold more of them: "name=a=b" gives the name
        // "a=b". Nothing is trimmed.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // The limit of 24 counts bytes, so a name in non-ASCII letters reaches it with fewer
        // characters.
        if (key == "name" && !value.empty() && value.size() <= 24)
            m_PlayerName = value;
        else if (key == "signed_in")
            m_SignedIn = value == "1";
        else if (key == "declined")
            m_Declined = value == "1";
        else if (key == "answer")
            m_Declines = value == "decline";
    }
    // leaderboard: "identifier score" lines.
    for (const std::string& line : Lines(folder, c_LeaderboardFile)) {
        // "abc 12" gives the identifier "abc" a best of 12. A line that starts with a space has no
        // identifier and is skipped, and of repeated identifiers the last valid line wins.
        const std::size_t space = line.find(' ');
        std::int64_t score = 0;
        if (space != std::string::npos && space > 0 && ParseScore(std::string_view(line).substr(space + 1), score))
            m_Best[line.substr(0, space)] = score;
    }
}

void GameServices::SetDeclinesSignIn(bool declines)
{
    m_Declines = declines;
    SaveProfile();
}

void GameServices::SignIn(SignInInteractivity interactivity, std::function<void(SignInStatus)> done)
{
    SignInStatus status = SignInStatus::Success;
    if (!m_SignedIn) {
        // After one refusal a CanPromptOnce request ends as Canceled without asking, while
        // CanPromptAlways asks again. A player already signed in skips all this and gets Success
        // with no file written.
        const bool mayAsk = interactivity == SignInInteractivity::CanPromptAlways || !m_Declined;
        if (mayAsk && !m_Declines) {
            m_SignedIn = true;
            m_Declined = false;
        } else {
            status = SignInStatus::Canceled;
            // Either the player was asked just now and refused, or an earlier refusal barred the
            // question, so m_Declined ends up true both ways.
            m_Declined = m_Declined || mayAsk;
        }
        SaveProfile();
    }
    // Called before SignIn returns and after the state is stored, so the callback already sees the
    // new sign-in state.
    if (done)
        done(status);
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboard, std::function<void(bool)> done)
{
    const bool taken = m_SignedIn && !leaderboard.empty();
    if (taken) {
        // emplace leaves an existing entry alone, and max then keeps the better score: with a best
        // of 12, reporting 9 keeps 12 and reporting 15 stores 15. Both count as taken.
        auto [entry, inserted] = m_Best.emplace(leaderboard, score);
        if (!inserted)
            entry->second = std::max(entry->second, score);
        SaveLeaderboard();
    }
    if (done)
        done(taken);
}

std::int64_t GameServices::BestScore(const std::string& leaderboard) const
{
    const auto found = m_Best.find(leaderboard);
    // A result of 0 can also be a reported score of 0; only Standings tells the two apart, by
    // leaving out a player without an entry.
    return found == m_Best.end() ? 0 : found->second;
}

std::vector<LeaderboardRow> GameServices::Standings(const std::string& leaderboard) const
{
    std::vector<LeaderboardRow> rows;
    // The same rivals stand in every leaderboard. Rank stays 0 until the rows are sorted.
    for (const ServicesData::Rival& rival : m_Rivals)
        rows.push_back({0, rival.Name, rival.Score, false});
    if (const auto best = m_Best.find(leaderboard); best != m_Best.end())
        rows.push_back({0, m_PlayerName, best->second, true});
    // Best first; on a tie the player stands above, as the one who reached it last.
    std::stable_sort(rows.begin(), rows.end(), [](const LeaderboardRow& a, const LeaderboardRow& b) {
        // Rivals with equal scores compare as equal, and the stable sort then keeps them in their
        // authored order.
        return a.Score != b.Score ? a.Score > b.Score : a.IsPlayer && !b.IsPlayer;
    });
    // Ranks follow position, so ties do not share one: scores 50, 50 and 30 get 1, 2 and 3.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = static_cast<int>(i) + 1;
    return rows;
}

void GameServices::SaveProfile()
{
    // Keys and values must match what Open compares against, or the setting is lost on the next
    // start.
    Write(c_ProfileFile, "name=" + m_PlayerName + "\nsigned_in=" + (m_SignedIn ? "1" : "0") +
                             "\ndeclined=" + (m_Declined ? "1" : "0") + "\nanswer=" + (m_Declines ? "decline" : "accept") +
                             "\n");
}

void GameServices::SaveLeaderboard()
{
    std::string text;
    for (const auto& [id, score] : m_Best)
        text += id + ' ' + std::to_string(score) + '\n';
    Write(c_LeaderboardFile, text);
}

// Written whole to a file beside it and moved over the old one, so a kill never leaves half.
bool GameServices::Write(const char* file, const std::string& text)
{
    // A game in memory has nothing to write, which counts as success.
    if (m_Folder.empty())
        return true;
    const std::filesystem::path path = std::filesystem::path(m_Folder) / file;
    std::filesystem::path fresh = path;
    fresh += ".new";
    errno = 0;
    bool written = false;
    if (std::FILE* out = std::fopen(fresh.string().c_str(), "wb")) {
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        written = std::fclose(out) == 0 && written;
    }
    // Taken before the rename and the logging, which may change errno.
    const int reason = errno;
    std::error_code error;
    // Only a completely written and closed file replaces the old one; after a failure the previous
    // contents stay.
    if (written)
        std::filesystem::rename(fresh, path, error);
    // One flag serves both files, so only the first failure of either is logged.
    if ((!written || error) && !m_FailureReported) {
        m_FailureReported = true;
        Engine::Debug::LogError("game services: cannot write " + path.string() + ": " +
                                (error ? error.message() : std::string(std::strerror(reason != 0 ? reason : EIO))));
    }
    return written && !error;
}
