#include "app/CommandLine.h"

#include "app/PlayCommand.h"
#include "app/ScriptCommand.h"
#include "content/ContentLoader.h"
#include "app/SimulateCommand.h"
#include "platform/Application.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace App {

int RunCommandLine(int argc, char** argv)
{
    CLI::App app{"Shatterfield: an idle arcade game of balls, blocks and coins.", "shatterfield"};
    app.set_version_flag("--version", "shatterfield " + Engine::Application::version());

    PlayOptions play;
    app.add_option("--data-dir", play.dataDir, "Folder of the saved game and the log")->type_name("DIR");
    CLI::Option* shot =
        app.add_option("--screenshot", play.screenshot, "Render the game, save a PNG to FILE and quit")->type_name("FILE");
    app.add_option("--after", play.screenshotAfter, "Game seconds to play before the screenshot")
        ->check(CLI::NonNegativeNumber)
        ->needs(shot)
        ->type_name("SECONDS");

    SimulateOptions simulate;
    CLI::App* sim = app.add_subcommand(
        "simulate", "Run the game headless as fast as possible with an autoplayer buying balls and upgrades; print a "
                    "table every game minute and a summary");
    sim->add_option("--seconds", simulate.seconds, "Game seconds to simulate")
        ->required()
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    sim->add_option("--seed", simulate.seed, "Seed of the random generator")->type_name("S");
    sim->add_option("--data-dir", simulate.dataDir, "Continue the saved game in DIR (default: a fresh game in memory)")
        ->type_name("D");
    sim->add_option("--dt", simulate.frameDelta, "Frame delta in seconds")
        ->check(CLI::Range(0.001, 0.25))
        ->type_name("SECONDS");
    sim->add_flag("--verbose", simulate.verbose, "Echo the game's information lines on stderr");
    bool idle = false;
    sim->add_flag("--idle", idle, "Buy nothing: no autoplayer, the balls in play fly alone");
    sim->add_option("--csv", simulate.csv, "Also write the minute table to FILE as CSV")->type_name("FILE");

    ScriptOptions script;
    CLI::App* scr = app.add_subcommand("script", "Run the game and play a script of commands against it");
    scr->add_option("file", script.file, "The script to run")->required()->type_name("FILE");
    scr->add_flag("--window", script.window, "Show the game in a window while the script runs");
    scr->add_option("--seed", script.seed, "Seed of the random generator")->type_name("S");
    scr->add_option("--data-dir", script.dataDir, "Play the saved game in DIR (default: a fresh game in memory)")
        ->type_name("D");
    std::string contentDir;
    CLI::App* validate = app.add_subcommand("validate-content", "Check the authored content files and list every problem");
    validate->add_option("dir", contentDir, "The content folder (default: the game's own)")->type_name("DIR");
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "shatterfield: " << e.what() << "\n\n" << app.help();
        return 2;
    }

    if (*sim) {
        simulate.autoplay = !idle;
        if (!simulate.dataDir && play.dataDir)
            simulate.dataDir = play.dataDir;
        return RunSimulate(simulate);
    }
    if (*validate)
        return ContentLoader::Validate(contentDir.empty() ? ContentLoader::DefaultDirectory() : contentDir, std::cout);
    if (*scr) {
        if (!script.dataDir && play.dataDir)
            script.dataDir = play.dataDir;
        return RunScript(script);
    }
    return RunPlay(play);
}

} // namespace App
