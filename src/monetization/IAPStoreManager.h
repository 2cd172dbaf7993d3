#pragma once
// The in-app store: gem packs and the piggy bank. One per scene. For now only the place the
// resource manager's reference points to; products, purchases and their grants come later.
#include "platform/Component.h"

namespace Vantor::Core::Monetization {

class IAPStoreManager : public Engine::Component {};

} // namespace Vantor::Core::Monetization
