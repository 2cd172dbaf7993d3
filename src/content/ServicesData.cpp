/*
 * Builds the services' settings from four tables in turn: profile, leaderboard, analytics and
 * cross_promo. A value that breaks a rule is reported to the reader and reading goes on, so one
 * pass can report several problems and the data is returned even then.
 */
#include "content/ServicesData.h"

#include "content/ContentReader.h"
#include "platform/Application.h"

bool ServicesData::IsWebLink(const std::string& url) { return Engine::Application::IsWebLink(url); }

ServicesData ServicesData::Read(ContentReader& reader)
{
    ServicesData data;
    ContentReader profile = reader.Table("profile");
    data.PlayerName = profile.Required<std::string>("player_name");
    if (data.PlayerName.empty() || data.PlayerName.size() > 24)
        profile.Error("player_name", "player_name must have 1 to 24 characters");
    profile.RejectUnknownKeys();

    ContentReader leaderboard = reader.Table("leaderboard");
    // The minimum of 0 lets the leaderboard stand without rivals.
    for (ContentReader& rival : leaderboard.Tables("rival", 0)) {
        Rival entry;
        entry.Name = rival.Required<std::string>("name");
        entry.Score = rival.Required<int>("score", Range::Between(0, 1000000000));
        if (entry.Name.empty() || entry.Name.size() > 24)
            rival.Error("name", "a rival's name must have 1 to 24 characters");
        rival.RejectUnknownKeys();
        // A rival whose name was reported is added all the same, so Rivals has one entry for each
        // table, in their order.
        data.Rivals.push_back(entry);
    }
    leaderboard.RejectUnknownKeys();

    ContentReader analytics = reader.Table("analytics");
    data.AnalyticsProject = analytics.Required<std::string>("second_service_project");
    analytics.RejectUnknownKeys();

    ContentReader promo = reader.Table("cross_promo");
    data.CrossPromoURL = promo.Required<std::string>("url");
    if (!IsWebLink(data.CrossPromoURL))
        promo.Error("url", "url must be an http:// or https:// address without spaces, found \"" + data.CrossPromoURL + "\"");
    promo.RejectUnknownKeys();
    return data;
}
