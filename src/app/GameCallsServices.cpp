// GameCalls: the local game services, as the sign-in prompt and the leaderboard leave them.
#include "app/GameCalls.h"

#include "services/GPGSIds.h"
#include "services/GameServices.h"

#include <string>

namespace App {

void GameCalls::AddServices()
{
    Add("SignInAnswer", "SignInAnswer accept|decline: what the player answers when asked to sign in", [](const Args& args) {
        // The count is tested first, so args[0] is read only when there is exactly one word.
        if (args.size() != 1 || (args[0] != "accept" && args[0] != "decline"))
            return Result::Fail("usage: SignInAnswer accept|decline");
        // Both answers write the setting, so "accept" undoes an earlier "decline". The handler
        // captures nothing, as the state lives in the shared GameServices.
        GameServices::Shared().SetDeclinesSignIn(args[0] == "decline");
        return Result::Ok();
    });
    Add("SignedIn", "SignedIn: yes or no", [](const Args& args) {
        if (!args.empty())
            return Result::Fail("usage: SignedIn");
        // Reads the current state only; asking does not start a sign-in.
        return Result::Ok(GameServices::Shared().IsSignedIn() ? "yes" : "no");
    });
    Add("LeaderboardBest", "LeaderboardBest: the player's best on the levels leaderboard", [](const Args& args) {
        if (!args.empty())
            return Result::Fail("usage: LeaderboardBest");
        // The score is answered as plain decimal text, read from the shared services at the time
        // of the call.
        return Result::Ok(std::to_string(GameServices::Shared().BestScore(GPGSIds::leaderboard_achievement_points)));
    });
}

} // namespace App
