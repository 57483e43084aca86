#pragma once

#include <sstream>

#include "engine/inject/Container.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace yard {

/// Runs each test against the whole game, without drawing, on a data folder of its own. The game starts with
/// `Play("boot")`. A logged error fails the test unless the script allows it.
class GameTest : public ::testing::Test {
protected:
    /// The game finds none of `hiddenAssets` ("Prefabs/Box.json"), though it ships them.
    explicit GameTest(DisplayMode mode = DisplayMode::NoDraw, InputMode input = InputMode::Touch,
                      std::vector<std::string> hiddenAssets = {});
    void TearDown() override { _playtest.Quit(); }

    /// Runs playtest commands, and gives what they printed.
    std::string Play(std::string_view script);
    Playtest& GetPlaytest() { return _playtest; }

    /// A service of the running game.
    template <class Service>
    static Service& Get() {
        return Required(Container::Innermost()).Resolve<Service>();
    }

    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }
    /// Takes the place of the game's own file of that name.
    void WriteAsset(std::string_view fileName, std::string_view content) const;

private:
    TemporaryFolder _folder;
    std::ostringstream _output;
    Playtest _playtest;
};

} // namespace yard
