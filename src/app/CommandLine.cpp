/*
 * Declares the program's options and its subcommands simulate, script, validate-content and save,
 * parses the arguments into option structs and hands the chosen one to its Run function, or to
 * ContentLoader for the content check. Without a subcommand the game itself is played. Validators
 * check words while CLI11 parses, and some rewrite them before conversion. Options given before a
 * subcommand, such as --data-dir and --ads, serve as fallbacks for subcommands that take them too.
 * The returned number is the exit code, with 2 for a command line that is refused.
 */
#include "app/CommandLine.h"

#include "app/CommandLimits.h"
#include "app/NumberWord.h"
#include "app/PlayCommand.h"
#include "app/SaveCommand.h"
#include "app/ScriptCommand.h"
#include "content/ContentLoader.h"
#include "app/SimulateCommand.h"
#include "app/UtcTime.h"
#include "app/WordQuote.h"
#include "platform/Application.h"
#include "platform/services/AdBehaviour.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace App {

namespace {
// The checks of the numeric options: CLI11's own take "nan" for a number in any range and
// wrap a negative seed. Each rewrites the word it accepted in plain digits, so that CLI11
// reads it as written ("010" is ten, not eight).
CLI::Validator Within(NumberWord::Real range, const std::string& what)
{
    // CLI11 reads an empty result as accepted and any other text as the error message. The range
    // and the wording are captured by value because the validator outlives this call. Attach it
    // with transform(): under check() CLI11 works on a copy and the rewritten word is lost.
    return CLI::Validator(
        [range, what](std::string& word) {
            double value = 0.0;
            if (!NumberWord::Read(word, range, &value))
                return "expected " + what + " " + NumberWord::Describe(range) + ", found " + WordQuote::Quote(word);
            // Seventeen significant digits bring a double back exactly, and the longest such text,
            // about 24 characters, fits the buffer.
            char exact[40];
            std::snprintf(exact, sizeof exact, "%.17g", value);
            word = exact;
            return std::string();
        },
        NumberWord::Describe(range));
}

CLI::Validator ClockStart()
{
    // Only judges the word and leaves it as typed; the moment read here is dropped, and
    // ClockStartOf reads it again after parsing. That is why check() is enough for it.
    return CLI::Validator(
        [](std::string& word) {
            Engine::WallClock::TimePoint at;
            std::string problem;
            if (!UtcTime::Read(word, &at, &problem))
                return problem + ", found " + WordQuote::Quote(word);
            return std::string();
        },
        "a date and time with its zone, such as 2026-03-01T09:30:00Z");
}

// The moment of a --clock-start already checked by ClockStart(), if one was given.
std::optional<Engine::WallClock::TimePoint> ClockStartOf(const std::string& word)
{
    Engine::WallClock::TimePoint at;
    std::string problem;
    // An option that was not given leaves its word empty, which becomes nullopt, so the clock
    // starts at the present time.
    if (word.empty() || !UtcTime::Read(word, &at, &problem))
        return std::nullopt;
    return at;
}

// The ad network's behaviours (AdBehaviour).
CLI::Validator AdBehaviours()
{
    // Parsing is tried here only for its verdict. The options keep the mode as text, so the word
    // goes on unchanged.
    return CLI::Validator(
        [](std::string& word) {
            if (!Engine::AdBehaviour::Parse(word, 1))
                return std::string("expected ") + Engine::AdBehaviour::Words() + ", found " + WordQuote::Quote(word);
            return std::string();
        },
        "MODE");
}

// Meant for transform(), like Within(), since the accepted seed is written back as plain decimal
// digits for CLI11 to convert.
CLI::Validator Seeds()
{
    return CLI::Validator(
        [](std::string& word) {
            std::uint64_t value = 0;
            if (!NumberWord::ReadSeed(word, &value))
                return "expected a whole number " + NumberWord::DescribeSeeds() + ", found " + WordQuote::Quote(word);
            word = std::to_string(value);
            return std::string();
        },
        NumberWord::DescribeSeeds());
}
} // namespace

// Works in three steps: declare everything, parse once, then run one command. CLI11 holds
// references to the option structs and local words below and fills them during the parse, so they
// must stay alive until then and mean nothing before it.
int RunCommandLine(int argc, char** argv)
{
    CLI::App app{"Shatterfield: an idle arcade game of balls, blocks and coins.", "shatterfield"};
    app.set_version_flag("--version", "shatterfield " + Engine::Application::version());

    // Filled by the options written before any subcommand. The subcommand branches below also
    // borrow some of these values.
    PlayOptions play;
    app.add_option("--data-dir", play.dataDir, "Folder of the saved game and the log")->type_name("DIR");
    CLI::Option* shot =
        app.add_option("--screenshot", play.screenshot, "Render the game, save a PNG to FILE and quit")->type_name("FILE");
    // needs(shot) makes CLI11 refuse --after without --screenshot, as the delay has no meaning
    // alone.
    app.add_option("--after", play.screenshotAfter, "Game seconds to play before the screenshot")
        ->transform(Within(CommandLimits::GameSeconds, "game seconds"))
        ->needs(shot)
        ->type_name("SECONDS");

    // One list for both --quality options, so that the game and the scripts accept the same words.
    const std::vector<std::string> qualities{"low", "medium", "high", "auto"};
    app.add_option("--quality", play.quality,
                   "Detail of trails, particles and glows: low, medium, high, or auto to follow the frame time")
        ->check(CLI::IsMember(qualities))
        ->type_name("LEVEL");

    const std::string adsHelp = std::string("How the local ad network behaves: ") + Engine::AdBehaviour::Words();
    // The option is kept because its presence matters later: a player's game in a release build
    // refuses --ads whatever its value.
    CLI::Option* playAds =
        app.add_option("--ads", play.ads, adsHelp + " (development builds; default watch)")->check(AdBehaviours())->type_name("MODE");

    SimulateOptions simulate;
    CLI::App* sim = app.add_subcommand(
        "simulate", "Run the game headless as fast as possible with an autoplayer buying balls and upgrades; print a "
                    "table every game minute and a summary");
    // The only option simulate insists on. The range runs from 0.001 to 259200 seconds, which is
    // three game days.
    sim->add_option("--seconds", simulate.seconds, "Game seconds to simulate")
        ->required()
        ->transform(Within(CommandLimits::SimulatedSeconds, "game seconds"))
        ->type_name("N");
    sim->add_option("--seed", simulate.seed, "Seed of the random generator")->transform(Seeds())->type_name("S");
    sim->add_option("--data-dir", simulate.dataDir, "Continue the saved game in DIR (default: a fresh game in memory)")
        ->type_name("D");
    // The range of 0.001 to 0.25 allows from 1000 down to 4 frames per game second.
    sim->add_option("--dt", simulate.frameDelta, "Frame delta in seconds")
        ->transform(Within(CommandLimits::FrameDelta, "a frame delta in seconds"))
        ->type_name("SECONDS");
    sim->add_flag("--verbose", simulate.verbose, "Echo the game's information lines on stderr");
    // This flag and the --no- flags below are negative on the command line but positive in
    // SimulateOptions, so they land in locals and are turned round after the parse.
    bool idle = false;
    sim->add_flag("--idle", idle, "Buy nothing: no autoplayer, the balls in play fly alone");
    bool noModules = false;
    sim->add_flag("--no-modules", noModules, "The autoplayer buys no coin or gem modules (to compare a run without them)");
    bool noPrestige = false;
    sim->add_flag("--no-prestige", noPrestige, "The autoplayer never prestiges");
    bool noCards = false;
    sim->add_flag("--no-cards", noCards, "The autoplayer draws no cards, buys no equip slots and equips nothing");
    bool noSkills = false;
    sim->add_flag("--no-skills", noSkills, "The autoplayer never fires a skill (to compare a run without them)");
    bool noTutorial = false;
    sim->add_flag("--no-tutorial", noTutorial, "A new game starts past the tutorial (to compare a run without it)");
    sim->add_option("--ads", simulate.ads, adsHelp + " (default random with the run's seed)")
        ->check(AdBehaviours())
        ->type_name("MODE");
    sim->add_option("--csv", simulate.csv, "Also write the minute table to FILE as CSV")->type_name("FILE");
    std::string simulateClock;
    sim->add_option("--clock-start", simulateClock, "Start the game's clock at this UTC time (default: now)")
        ->check(ClockStart())
        ->type_name("ISO-8601");

    ScriptOptions script;
    CLI::App* scr = app.add_subcommand("script", "Run the game and play a script of commands against it");
    scr->add_option("file", script.file, "The script to run")->required()->type_name("FILE");
    scr->add_flag("--window", script.window, "Show the game in a window while the script runs");
    scr->add_option("--seed", script.seed, "Seed of the random generator")->transform(Seeds())->type_name("S");
    scr->add_option("--data-dir", script.dataDir, "Play the saved game in DIR (default: a fresh game in memory)")
        ->type_name("D");
    scr->add_option("--quality", script.quality, "Detail of trails, particles and glows: low, medium, high or auto")
        ->check(CLI::IsMember(qualities))
        ->type_name("LEVEL");
    scr->add_option("--ads", script.ads, adsHelp + " (default watch)")->check(AdBehaviours())->type_name("MODE");
    std::string scriptClock;
    scr->add_option("--clock-start", scriptClock, "Start the game's clock at this UTC time (default: now)")
        ->check(ClockStart())
        ->type_name("ISO-8601");
    // The starting value stands when the option is not given. It skips the check below, so it has
    // to be one of the listed words.
    std::string purchases = "ask";
    scr->add_option("--purchases", purchases,
                    "How the store of this machine answers a purchase: ask (the confirmation dialog), approve, "
                    "cancel, fail, twice (approve and report it twice) or init-fail (the store never opens)")
        ->check(CLI::IsMember({"ask", "approve", "cancel", "fail", "twice", "init-fail"}))
        ->type_name("MODE");
    std::string purchasePrice;
    scr->add_option("--purchase-price", purchasePrice,
                    "The price text the store reports for every product (such as $0.01), in place of its listing")
        ->type_name("TEXT");
    std::string contentDir;
    CLI::App* validate = app.add_subcommand("validate-content", "Check the authored content files and list every problem");
    validate->add_option("dir", contentDir, "The content folder (default: the game's own)")->type_name("DIR");

    SaveOptions save;
    CLI::App* saved = app.add_subcommand(
        "save", "The saved game's backups, and the saved game written to or read from a text file");
    // Exactly one of list, restore, export and import must follow, so save.action is set whenever
    // RunSave is reached.
    saved->require_subcommand(1, 1);
    // Adds one action under save with the --data-dir they share, and returns it so that the caller
    // can chain the action's own argument, such as N or FILE.
    auto savedAction = [&](const char* name, const char* what, SaveOptions::e_Action action) {
        CLI::App* sub = saved->add_subcommand(name, what);
        sub->add_option("--data-dir", save.dataDir, "The data folder of the saved game (default: the usual one)")
            ->type_name("D");
        // Runs inside app.parse once this action's words are read. The action is copied because
        // the callback outlives this call, while save is held by reference so that the choice
        // lands in the struct passed to RunSave.
        sub->parse_complete_callback([&save, action] { save.action = action; });
        return sub;
    };
    savedAction("list", "List the backups of the saved game, newest first", SaveOptions::e_Action::List);
    savedAction("restore", "Bring back backup N of the list (the current saved game is kept as a backup first)",
                SaveOptions::e_Action::Restore)
        ->add_option("N", save.number, "The backup's number in `save list`")
        ->required()
        ->check(CLI::Range(1, 1000000))
        ->type_name("N");
    savedAction("export", "Write the whole saved game to a text file", SaveOptions::e_Action::Export)
        ->add_option("FILE", save.file, "The text file to write")
        ->required()
        ->type_name("FILE");
    savedAction("import", "Check a text file written by `save export` and make it the saved game "
                          "(the current saved game is kept as a backup first)",
                SaveOptions::e_Action::Import)
        ->add_option("FILE", save.file, "The exported saved game")
        ->required()
        ->type_name("FILE");
    // At most one subcommand, and none is allowed too: that is how the game is played.
    app.require_subcommand(0, 1);

    // The help and version requests are themselves kinds of CLI::ParseError, so they must be
    // caught before it. Otherwise --help would be reported as a mistake and return 2. For them
    // app.exit prints the text and returns 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // CLI11 echoes the words it did not expect; a long one is cut short.
        std::cerr << "shatterfield: " << WordQuote::ShortenWords(e.what()) << "\n\n" << app.help();
        return 2;
    }

    // A subcommand tests true when it was named on the command line. At most one can be, so the
    // order of these branches does not matter.
    if (*sim) {
        simulate.autoplay = !idle;
        simulate.buyModules = !noModules;
        simulate.prestige = !noPrestige;
        simulate.cards = !noCards;
        simulate.skills = !noSkills;
        simulate.tutorial = !noTutorial;
        simulate.clockStart = ClockStartOf(simulateClock);
        // The subcommand's own folder wins. With `--data-dir A simulate --data-dir B` the run uses
        // B, and without the second option it uses A.
        if (!simulate.dataDir && play.dataDir)
            simulate.dataDir = play.dataDir;
        // An empty mode means that simulate got no --ads of its own. If neither place names one,
        // it stays empty and RunSimulate receives it so.
        if (simulate.ads.empty())
            simulate.ads = play.ads;
        return RunSimulate(simulate);
    }
    if (*saved) {
        // The same fallback as for simulate, so the folder may stand before or after the word
        // save.
        if (!save.dataDir && play.dataDir)
            save.dataDir = play.dataDir;
        return RunSave(save);
    }
    // Without a folder the game's own content is checked. The findings go to standard output, and
    // the result of Validate becomes the exit code.
    if (*validate)
        return ContentLoader::Validate(contentDir.empty() ? ContentLoader::DefaultDirectory() : contentDir, std::cout);
    if (*scr) {
        if (!script.dataDir && play.dataDir)
            script.dataDir = play.dataDir;
        if (script.ads.empty())
            script.ads = play.ads;
        // Here auto plays the part of "no choice". With `--quality low script --quality high` the
        // script runs at high, but a script level of auto gives way to low.
        if (script.quality == "auto" && play.quality != "auto")
            script.quality = play.quality;
        script.clockStart = ClockStartOf(scriptClock);
        // The parsed mode can be dereferenced because the word is either the default or one from
        // the IsMember list above. A word added to that list must be one that Parse knows as well.
        script.purchases.mode = *Engine::Purchasing::PurchaseSettings::Parse(purchases);
        // Without the option the price setting is left alone, and the store reports its own
        // listing.
        if (!purchasePrice.empty())
            script.purchases.price = purchasePrice;
        return RunScript(script);
    }
    // A player's game shows the videos as they come: only a developer chooses otherwise.
    if (*playAds && !Engine::Application::isDevelopmentBuild()) {
        // Reached only without a subcommand, since each branch above returns. An --ads placed
        // before simulate or script is therefore accepted in every build.
        std::cerr << "shatterfield: --ads is for development builds; scripts and the simulator take it too\n";
        return 2;
    }
    return RunPlay(play);
}

} // namespace App
