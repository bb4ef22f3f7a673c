/*
 * Builds the command line with CLI11 and hands the run to one of three functions in namespace app,
 * whose result becomes the exit status. Parsing writes straight into `play` and a few locals, so
 * nothing may read them before it has finished. After it the subcommands are tested in turn, and
 * with neither present the game is played.
 */
#include "app/Commands.hpp"

#include <CLI/CLI.hpp>
#include <csignal>

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) would kill the game in the middle of a save; ignored, it is
    // a write error like a full disk, which the saves report and survive.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App cli{"Harlow Courier: deliver pizzas, drive the van, fly the horses home."};
    cli.set_version_flag("--version", HC_VERSION);

    // The options keep references to these fields and the parse writes through them, so `play` has
    // to outlive it. A field whose option is absent keeps its default.
    app::PlayOptions play;
    cli.add_option("--scene", play.scene, "Start at this scene index (0 is the main menu)")->check(CLI::Range(0, 99));
    cli.add_flag("--touch", play.touch, "Play as on a phone: the mouse is the first finger, Escape the back key");
    cli.add_option("--size", play.size, "Window size, e.g. 1280x768");
    cli.add_flag("--fullscreen", play.fullscreen, "Start full screen (F11 toggles)");
    cli.add_option("--prefs", play.prefsFile, "Use this preference file instead of the player's own");
    cli.add_flag("--log", play.logToTerminal, "Echo the engine log to the terminal");
    cli.add_flag("--headless", play.headless, "Run without a window");
    cli.add_option("--frames", play.frames, "Stop after this many frames");
    cli.add_option("--screenshot", play.screenshot, "After --frames, save a PNG of the window");
    cli.add_option("--record", play.record, "Write the play to this scenario file, which replays it headless");
    cli.add_flag("--unlock-all", play.unlockAll, "For testers: open every level in the stored progress (asks first)");
    // Hidden: only the reliability harnesses start the game these ways.
    cli.add_flag_callback(
           "--store-write-loop", [&play] { play.storeWriter = 0; },
           "Store progress, cash and a setting until killed")
        ->group("");
    // Shares its field with the flag above, which stores 0; the range of 1 to 2 keeps this option
    // from choosing that mode. The empty group hides it from the help text.
    cli.add_option("--store-writer", play.storeWriter,
                   "Store the key and setting of writer 1 or 2 until killed")
        ->check(CLI::Range(1, 2))
        ->group("");

    std::vector<std::string> scenarioFiles;
    bool showScenario = false;
    std::string hashFile;
    CLI::App* scenario = cli.add_subcommand("scenario", "Play scenario files headless and check their expectations");
    CLI::Option* show = scenario->add_flag("--show", showScenario, "Replay in a window at the frame rate");
    scenario->add_option("--hash", hashFile, "Write the state hash at the end of each file to this file")->excludes(show);
    // Stays empty unless `--sight` is given, which keeps "no check" apart from a limit of 0
    // seconds, a value the option accepts.
    std::optional<double> sightLimit;
    scenario
        ->add_option(
            "--sight", sightLimit,
            "Also check that level geometry never stands between the following camera and its target "
            "for longer than this many seconds")
        ->check(CLI::NonNegativeNumber)
        ->excludes(show);
    scenario->add_option("files", scenarioFiles, "Scenario files")->required();

    CLI::App* check = cli.add_subcommand("check", "Load every scene file and report each error");

    // The macro returns from main on a parse error and also after `--help` or `--version`, so the
    // lines below run only with a complete, valid set of options.
    CLI11_PARSE(cli, argc, argv);
    // A subcommand converts to true when it was on the command line. Only app::play receives
    // `play`, so window and recording options have no effect on either subcommand.
    if (*scenario) return app::runScenarios(argv[0], scenarioFiles, showScenario, hashFile, sightLimit);
    if (*check) return app::checkScenes(argv[0]);
    return app::play(argv[0], play);
}
