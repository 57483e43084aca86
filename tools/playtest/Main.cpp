/*
 * Reads the command line into PlaytestOptions, then feeds the script to one Playtest line by line.
 * Any exception that reaches main, from a bad option value or a failed command alike, is printed
 * to standard error and makes the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Playtest.h"

using namespace yard;

int main(int argc, char** argv) try {
    PlaytestOptions options;
    std::string script;
    std::string size = "1280x720";
    std::string input = "touch";
    bool noDraw = false;

    CLI::App app("Plays Tumbleyard from a script, offscreen and as fast as it can.", "playtest");
    app.add_option("--data-dir", options.dataFolder, "The game's data folder; a temporary one by default");
    app.add_option("--seed", options.seed, "The seed of the simulation's random numbers");
    app.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    app.add_flag("--no-draw", noDraw, "Use no OpenGL");
    app.add_option("--input", input, "As for the game")->check(CLI::IsMember({"touch", "mouse"}));
    app.add_option("--shots", options.shotFolder, "Where the script's snap commands save their screenshots");
    app.add_flag("--print-checks", options.printsChecks, "Print what each expect and await measured");
    // One folder for each --assets; otherwise the option would also swallow the script's name
    // after it.
    app.add_option("--assets", options.extraAssetFolders, "A folder of assets to search first")
        ->allow_extra_args(false);
    app.add_option("script", script, "A file of commands, or - for standard input")->required();
    app.footer(Playtest::Help());
    // This macro returns from main by itself after --help or a parse error, so the options are
    // complete below it.
    CLI11_PARSE(app, argc, argv);
    ParseDisplaySize(size, options.display);
    options.input = input == "mouse" ? InputMode::Mouse : InputMode::Touch;
    if (noDraw) options.display.mode = DisplayMode::NoDraw;

    std::ifstream file;
    if (script != "-") file.open(script);
    // A stream that was never opened is still good, so this passes for standard input and fails
    // only when opening the file did.
    if (!file) throw std::runtime_error("cannot read " + script);

    Playtest playtest(options, std::cout);
    for (std::string line; std::getline(script == "-" ? std::cin : file, line);) playtest.Run(line);
    playtest.Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
