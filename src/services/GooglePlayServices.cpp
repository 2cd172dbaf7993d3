/*
 * Sends the sign-in request made at start and the one from the button to the same handler, which
 * logs the status and then refreshes the caption.
 */
#include "services/GooglePlayServices.h"

#include "platform/Log.h"
#include "platform/ui/TextLabel.h"
#include "services/GameServices.h"

void GooglePlayServices::Start()
{
    GameServices& services = GameServices::Shared();
    services.SignIn(SignInInteractivity::CanPromptOnce, [this](SignInStatus status) { Answered(static_cast<int>(status)); });
    services.Activate();
}

void GooglePlayServices::ManualSignInButton()
{
    GameServices::Shared().SignIn(SignInInteractivity::CanPromptAlways,
                                  [this](SignInStatus status) { Answered(static_cast<int>(status)); });
}

void GooglePlayServices::Answered(int answer)
{
    const auto status = static_cast<SignInStatus>(answer);
    Engine::Debug::Log(std::string("GOOGLE_PLAY_SIGN_IN_RESULT: ") + GameServices::Name(status));
    // The caption follows the services' own signed-in state, not the status just received; without
    // a label the answer is still logged.
    if (m_Caption != nullptr)
        m_Caption->SetText(GameServices::Shared().IsSignedIn() ? c_SignedIn : c_SignIn);
}
