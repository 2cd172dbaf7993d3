/*
 * Fills a fixed set of row slots from a list of standings and then opens as a popup. The rows to
 * show are picked first, as pointers into the caller's list, then written into the slots, so
 * nothing of the list is kept after the call.
 */
#include "interface/Popup_Leaderboard.h"

#include "foundation/Wiring.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <cstddef>
#include <string>

void Popup_Leaderboard::ShowStandings(const std::string& title, const std::vector<LeaderboardRow>& rows, bool signedIn)
{
    m_Title->SetText(title);
    // The rows past the last slot are cut, but the player's row always shows: it takes the
    // last slot when it stands further down.
    std::vector<const LeaderboardRow*> shown;
    for (const LeaderboardRow& row : rows)
        if (shown.size() < m_Rows.size())
            shown.push_back(&row);
    // Relies on ranks counting from 1 in list order: with 8 slots a player ranked 12 replaces the
    // eighth row, while one ranked 5 is already shown. The empty check matters because back() on
    // an empty vector is undefined.
    for (const LeaderboardRow& row : rows)
        if (row.IsPlayer && row.Rank > static_cast<int>(shown.size()) && !shown.empty())
            shown.back() = &row;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        const Row& slot = m_Rows[i];
        slot.object->SetActive(i < shown.size());
        if (i >= shown.size())
            continue;
        const LeaderboardRow& row = *shown[i];
        slot.rank->SetText(std::to_string(row.Rank));
        slot.name->SetText(row.IsPlayer ? row.Name + " (you)" : row.Name);
        slot.score->SetText(std::to_string(row.Score));
        // Both colours are set on every fill, because a slot that held the player last time may
        // hold someone else now.
        slot.background->SetColor(row.IsPlayer ? UiKit::Palette::Selected : UiKit::Palette::PanelRaised);
        slot.score->SetColor(row.IsPlayer ? UiKit::Palette::Text : UiKit::Palette::Accent);
    }
    bool onBoard = false;
    for (const LeaderboardRow& row : rows)
        onBoard = onBoard || row.IsPlayer;
    // Being signed out takes precedence, even if the player has a row; the note is blank only for
    // a signed-in player on the board.
    m_Note->SetText(!signedIn ? c_SignedOutNote : onBoard ? "" : c_NoScoreNote);
    ShowPopup(true);
}

void Popup_Leaderboard::CheckWiring(Wiring& wiring) const
{
    Popup::CheckWiring(wiring);
    wiring.Require("Popup_Leaderboard", "m_Title", m_Title);
    wiring.Require("Popup_Leaderboard", "m_Note", m_Note);
    for (const Row& row : m_Rows) {
        wiring.Require("Popup_Leaderboard", "m_Rows[].object", row.object);
        wiring.Require("Popup_Leaderboard", "m_Rows[].background", row.background);
        wiring.Require("Popup_Leaderboard", "m_Rows[].rank", row.rank);
        wiring.Require("Popup_Leaderboard", "m_Rows[].name", row.name);
        wiring.Require("Popup_Leaderboard", "m_Rows[].score", row.score);
    }
}
