/*
 * Connects a playtest to the fixture's temporary folder and to a stream that catches what scripts
 * print.
 */
#include "support/game/GameTest.h"

#include "engine/io/Files.h"

namespace yard {

// The playtest takes paths in `_folder` and a reference to `_output`, so both must stay declared
// before it.
GameTest::GameTest(DisplayMode mode, InputMode input, std::vector<std::string> hiddenAssets)
    : _playtest({.dataFolder = DataFolder(),
                 .extraAssetFolders = {_folder.Path() / "assets", Engine::ShippedFolder("test-assets")},
                 .display = {.mode = mode, .drawsEveryFrame = false},
                 .input = input,
                 .hiddenAssets = std::move(hiddenAssets)},
                _output) {}

std::string GameTest::Play(std::string_view script) {
    // Drops what earlier scripts printed.
    _output.str("");
    _playtest.Run(script);
    return _output.str();
}

void GameTest::WriteAsset(std::string_view fileName, std::string_view content) const {
    files::Write(_folder.Path() / "assets" / fileName, content);
}

} // namespace yard
