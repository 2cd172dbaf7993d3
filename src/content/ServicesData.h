#pragma once
// The platform services as authored in content/services.toml: the name a new local profile
// plays under, the rivals that stand on the local leaderboard beside the player, the second
// analytics service's project and the link of the cross-promotion button. Read once at
// start and shared read-only.
#include <string>
#include <vector>

class ContentReader;

struct ServicesData {
    struct Rival {
        std::string Name;
        int Score = 0; // levels completed
    };

    std::string PlayerName = "You";
    std::vector<Rival> Rivals;
    std::string AnalyticsProject = "shatterfield-local";
    std::string CrossPromoURL = "https://example.com/";

    static ServicesData Read(ContentReader& reader);
    // Whether `url` may be opened: an http(s) address without spaces or control characters.
    static bool IsWebLink(const std::string& url);
};
