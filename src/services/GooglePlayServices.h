#pragma once
// Signs the player in to the game services: at start with a request that may prompt the
// player once, then makes the game services the active social platform without waiting for
// the answer; from the sign-in button with one that may always prompt. Each answer is
// logged as "GOOGLE_PLAY_SIGN_IN_RESULT: " and the status' name. A refused sign-in only
// logs; the game plays on. Keeps no state of its own. One per scene.
#include "platform/Component.h"

namespace Engine {
class TextLabel;
}

class GooglePlayServices : public Engine::Component {
public:
    static constexpr const char* c_SignIn = "Sign in";
    static constexpr const char* c_SignedIn = "Signed in";

    // The sign-in button's caption: "Sign in", or "Signed in" once an answer said so.
    Engine::TextLabel* m_Caption = nullptr;

    // What the sign-in button calls.
    void ManualSignInButton();

protected:
    void Start() override;

private:
    void Answered(int status);
};
