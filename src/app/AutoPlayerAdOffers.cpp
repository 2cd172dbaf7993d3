// AutoPlayer: the ad offers, taken as a player takes them: the offer box opens its popup,
// the watch button asks for the video, and the watched video pays. It never buys anything
// with real money. Offers come with the ad offers; until then there is nothing to press.
#include "app/AutoPlayer.h"

#include "platform/Scene.h"

namespace App {

void AutoPlayer::TakeAdOffer(Engine::Scene& scene) { (void)scene; }

} // namespace App
