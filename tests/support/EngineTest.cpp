/*
 * Starts and stops an engine around each test and steps it by fixed amounts of simulated time. The
 * constructor listens to the log before the first start, and the destructor drops the engine
 * before it looks at the errors, so entries from both starting and quitting are caught. The
 * listener and the queries share the two message lists, under one mutex.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <fstream>

#include "engine/EngineTypes.h"

namespace yard {

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` overwrites the X's in place, so the pattern must be a writable string, which then
    // holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbleyard-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw, which would end the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

EngineTest::EngineTest() {
    RegisterEngineTypes(TypeRegistry::Global());
    _listening = Log::Listen([this](const LogEntry& entry) {
        const std::lock_guard lock(_logMutex);
        _messages.push_back(entry.message);
        // Errors go in both lists, so `Logged` still finds one that `TakeErrors` has taken.
        if (entry.level >= LogLevel::Error) _errors.push_back(entry.message);
    });
    Restart();
}

EngineTest::~EngineTest() {
    _engine.reset();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
}

void EngineTest::Restart() {
    // The old engine must be gone before the next is built, or both would be alive on one data
    // folder.
    _engine.reset();
    _engine = std::make_unique<Engine>(EngineConfig{
        .assetFolders = {_folder.Path() / "assets", Engine::ShippedFolder("test-assets"),
                         Engine::ShippedFolder("tumbleyard")},
        .dataFolder = DataFolder(),
        .simulated = true,
    });
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine->RunFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded because 1/60 is inexact: half a second is 30 frames, never 29.
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

void EngineTest::RunSteps(int count) {
    for (int i = 0; i < count; ++i) _engine->RunFrame(Time::kStep);
}

bool EngineTest::RunUntil(FunctionRef<bool()> condition, float timeoutSeconds) {
    for (float waited = 0; waited < timeoutSeconds; waited += kFrameSeconds) {
        if (condition()) return true;
        RunFrames();
    }
    // Looks once more, since the last frame may have met the condition.
    return condition();
}

SceneObject& EngineTest::Spawn(std::string_view templateJson, const Placement& placement) {
    return Instantiate(Resources::ParseTemplate(templateJson), placement);
}

void EngineTest::WriteAsset(std::string_view fileName, std::string_view content) {
    const std::filesystem::path file = _folder.Path() / "assets" / fileName;
    // A stream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(_logMutex);
    return std::exchange(_errors, {});
}

bool EngineTest::Logged(std::string_view text) {
    return TimesLogged(text) > 0;
}

std::size_t EngineTest::TimesLogged(std::string_view text) {
    const std::lock_guard lock(_logMutex);
    return static_cast<std::size_t>(
        std::ranges::count_if(_messages, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace yard
