/*
 * Commands that steer the run as a whole rather than single objects: scenes, frames, screenshots,
 * the display, the clock and the network. Most act directly on engine-wide state, while those that
 * pass time, quit or allow errors go through the Playtest. They keep no state of their own, and
 * AddRunCommands puts them into the shared table.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/net/Connectivity.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"

namespace yard {

namespace {

void Shot(Playtest&, Arguments& arguments) {
    // Checked first, so that no file is written when there is no picture.
    if (!Display::Draws()) throw std::runtime_error("nothing is drawn with --no-draw");
    files::Write(std::filesystem::absolute(arguments.Word()), Graphics::Screenshot().EncodePng());
}

void Snap(Playtest& playtest, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Without separators or a leading dot, the name cannot lead out of the folder or make a hidden
    // file.
    if (name.empty() || name.find_first_of("/\\") != name.npos || name.starts_with('.'))
        throw std::invalid_argument("a picture's name is a plain file name");
    const std::filesystem::path& folder = playtest.Options().shotFolder;
    // After the check of the name, so a bad one fails with or without a folder, but before the
    // check for drawing, so an undrawn script can keep its snaps.
    if (folder.empty()) return;
    if (!Display::Draws()) throw std::runtime_error("nothing is drawn with --no-draw");
    std::filesystem::create_directories(folder);
    files::Write(folder / (name + ".png"), Graphics::Screenshot().EncodePng());
}

void Stats(Playtest& playtest, Arguments&) {
    // The picture is thrown away; taking it draws the current frame, so that the draw calls below
    // belong to it.
    if (Display::Draws()) Graphics::Screenshot(); // Frames are drawn only on demand.
    // The hash is printed as 16 hex digits of text, because JSON readers that hold numbers as
    // doubles lose digits beyond 53 bits.
    playtest.Print(Json{
        {"objects", Scenes::ObjectCount()},
        {"draw_calls", Graphics::DrawCalls()},
        {"state_hash", fmt::format("{:016x}", Physics::StateHash())},
        {"frame", Time::FrameCount()},
    }
                       .dump());
}

void Resize(Playtest&, Arguments& arguments) {
    // Serves only to receive the parsed size; its other settings are not applied.
    DisplayOptions display;
    ParseDisplaySize(arguments.Word(), display);
    Display::Resize(display.width, display.height);
}

void SetClock(Playtest& playtest, Arguments& arguments) {
    // Counts from the present time, so repeated adds build up. No frames run, and later frames
    // advance the clock from the new time.
    if (arguments.Take("add")) return playtest.GetClock().Set(Clock::UtcNow().AddSeconds(arguments.Number()));
    const std::optional<DateTime> date = DateTime::ParseIso(arguments.Word());
    if (!date) throw std::invalid_argument("not a date such as 2026-03-05T12:00:00Z");
    playtest.GetClock().Set(*date);
}

void SetNetwork(Playtest&, Arguments& arguments) {
    Connectivity::Override(arguments.Switch() ? NetworkKind::Local : NetworkKind::None);
}

} // namespace

void AddRunCommands(PlaytestCommands& commands) {
    // `wait` rounds up to whole frames, less a small margin so that float error adds none: 0.5
    // seconds is 30 frames, 0.51 is 31. `quit` ends the game but not the script, as RunLine starts
    // a new one for the next command.
    commands.insert(
        commands.end(),
        {
            {"scene", "NAME", "Loads a scene file beside whatever is there.",
             [](Playtest&, Arguments& a) { Scenes::Load(a.Word(), SceneLoadMode::Additive); }},
            {"quit", "", "Quits in order; the next command starts afresh on the same data folder.",
             [](Playtest& p, Arguments&) { p.Quit(); }},
            {"wait", "SECONDS", "Runs 60 frames a second.",
             [](Playtest& p, Arguments& a) { p.RunSeconds(a.Number()); }},
            {"frames", "COUNT", "Runs that many frames.",
             [](Playtest& p, Arguments& a) { p.RunFrames(RoundToInt(a.Number())); }},
            {"shot", "FILE.png", "Saves a screenshot.", Shot},
            {"snap", "NAME", "Saves a screenshot as NAME.png in the folder given by --shots, if one is.", Snap},
            {"stats", "", "Prints objects, draw_calls and state_hash as JSON.", Stats},
            {"resize", "WxH", "Changes the size of the screen.", Resize},
            {"focus", "on|off", "Gives or takes the focus.",
             [](Playtest&, Arguments& a) { Engine::Current().SetFocused(a.Switch()); }},
            {"visible", "on|off", "Restores or minimises.",
             [](Playtest&, Arguments& a) { Engine::Current().SetVisible(a.Switch()); }},
            {"network", "on|off", "Sets whether the device is online.", SetNetwork},
            {"clock", "DATE | add SECONDS", "Sets the wall clock, which starts at 2026-03-05T12:00:00Z.", SetClock},
            {"allow", "TEXT", "Lets errors that contain the text pass.",
             [](Playtest& p, Arguments& a) { p.AllowErrors(a.Word()); }},
        });
}

} // namespace yard
