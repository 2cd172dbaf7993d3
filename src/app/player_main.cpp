// shatterfield-player: the game as a player gets it, whatever the build: no developer panel,
// no developer operations. Development builds ship it beside shatterfield so the player's
// game can be played and tested from the same build.
#include "app/CommandLine.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    Engine::Application::ForcePlayerBuild();
    return App::RunCommandLine(argc, argv);
}
