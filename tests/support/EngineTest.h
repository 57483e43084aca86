#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <mutex>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace yard {

/// The message of what `call` throws; empty if it does not.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

/// A folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Runs each test in a fresh simulated engine with an empty data folder. Resources come from what the test writes,
/// then tests/assets, then the game's assets. A logged error that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    /// Real seconds, whatever the time scale.
    void RunSeconds(float seconds);
    /// Runs frames of exactly one physics step each.
    void RunSteps(int count = 1);
    /// Runs frames until `condition` holds; false if it does not within the simulated time.
    bool RunUntil(FunctionRef<bool()> condition, float timeoutSeconds = 10);

    /// Instantiates a template given as JSON text.
    SceneObject& Spawn(std::string_view templateJson, const Placement& placement = {});
    /// Adds a file to the resources: `WriteAsset("Prefabs/Box.json", "{}")`.
    void WriteAsset(std::string_view fileName, std::string_view content);
    /// Quits and starts a new engine on the same data folder.
    void Restart();
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

    /// The messages of the errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether an entry of any level contained the text.
    bool Logged(std::string_view text);
    /// How many entries of any level contained the text.
    std::size_t TimesLogged(std::string_view text);

private:
    TemporaryFolder _folder;
    std::mutex _logMutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _messages;
    Subscription _listening;
    std::unique_ptr<Engine> _engine;
};

} // namespace yard
