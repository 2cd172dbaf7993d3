// AutoPlayer: the drones that cross the field, shot down with a tap as a player would,
// counting each one it brings down. Drones come with the drone events; until then there is
// nothing to tap.
#include "app/AutoPlayer.h"

#include "platform/Scene.h"

namespace App {

void AutoPlayer::ShootDrones(Engine::Scene& scene) { (void)scene; }

} // namespace App
