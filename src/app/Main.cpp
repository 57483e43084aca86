/*
 * Starts the program: it sets defaults, lets the command line overwrite them, then builds the game
 * and runs it until the player quits.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "engine/core/Version.h"

using namespace yard;

// The handler covers the whole body, so an exception from the setup or from a running frame is
// logged and ends in exit code 1.
int main(int argc, char** argv) try {
    GameOptions options;
    // The random seed is drawn before parsing, so that --seed can replace it.
    options.engine = {Game::AssetFolders(), Game::DefaultDataFolder(), std::random_device()()};
    options.display.title = "Tumbleyard";
    std::string size = "1280x720";
    std::string input = "touch";

    CLI::App app("A physics sandbox.", "tumbleyard");
    app.set_version_flag("--version", "Tumbleyard " + std::string(ProgramVersion()));
    app.add_option("--data-dir", options.engine.dataFolder, "Where progress and settings are kept");
    app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", options.display.fullscreen, "Fill the screen");
    app.add_option("--input", input, "touch: the mouse stands in for fingers; mouse: a device without touch")
        ->check(CLI::IsMember({"touch", "mouse"}))
        ->capture_default_str();
    app.add_option("--seed", options.engine.seed, "The seed of the simulation's random numbers");
    // Returns from main by itself on a bad argument, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);
    ParseDisplaySize(size, options.display);
    // The check on --input has let through just two words, so what isn't "mouse" is "touch".
    options.input = input == "mouse" ? InputMode::Mouse : InputMode::Touch;

    Game game(options);
    game.Start();
    game.RunUntilQuit();
    return 0;
} catch (const std::exception& error) {
    Log::Exception(error);
    return 1;
}
