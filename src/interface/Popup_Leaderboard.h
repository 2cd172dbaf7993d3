#pragma once
// The leaderboard's screen: the board's title, its standings (rank, name and score a row,
// best first, the player's own row highlighted) and a close button; while the player is
// signed out a note under the rows says that their levels are not posted, and before their
// first post that a level completed puts them on the board. A popup of the
// interface that the game services open with the standings of the moment.
//
// Lifecycle: built inactive at scale 0 by the services' builder with c_Rows row slots;
// every opening fills the slots anew (the slots past the standings are hidden). It keeps no
// state of its own.
#include "interface/Popup.h"
#include "services/ILeaderboardScreen.h"

#include <vector>

namespace Engine {
class GameObject;
class Image;
class TextLabel;
} // namespace Engine

class Popup_Leaderboard : public Popup, public ILeaderboardScreen {
public:
    static constexpr int c_Rows = 8;
    static constexpr const char* c_SignedOutNote = "Sign in to post your levels";
    static constexpr const char* c_NoScoreNote = "Complete a level to join the board";

    struct Row {
        Engine::GameObject* object = nullptr;
        Engine::Image* background = nullptr;
        Engine::TextLabel* rank = nullptr;
        Engine::TextLabel* name = nullptr;
        Engine::TextLabel* score = nullptr;
    };

    Engine::TextLabel* m_Title = nullptr;
    Engine::TextLabel* m_Note = nullptr;
    std::vector<Row> m_Rows;

    void CheckWiring(Wiring& wiring) const override;
    void ShowStandings(const std::string& title, const std::vector<LeaderboardRow>& rows, bool signedIn) override;
};
