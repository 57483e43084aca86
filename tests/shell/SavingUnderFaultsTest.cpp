#include <gmock/gmock.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Version.h"
#include "engine/inject/MessageBus.h"
#include "engine/io/BackgroundWriter.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/SceneObject.h"
#include "interaction/EditingFakes.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/model/MigrationManager.h"
#include "shell/model/Player.h"
#include "shell/model/SaveModelService.h"
#include "shell/services/FileService.h"
#include "support/EngineTest.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// The player of save number `n`; its unlocked items make the file big enough that a write takes a while.
Player NumberedPlayer(int n) {
    Player player;
    player.playerModelVersion = ProgramVersion();
    player.resources.coins = n;
    for (int i = 0; i < 400; ++i) player.unlockedItems.items.push_back(fmt::format("Item/{}-{}", n, i));
    return player;
}

MajorSavedObject NumberedRecord(int n) {
    MajorSavedObject record{.name = "cart", .centerPoint = {static_cast<float>(n), 0}};
    for (int i = 0; i < 200; ++i) record.listOfObjects.push_back({.type = "Crate", .pos = {float(i), float(n)}});
    return record;
}

/// The numbers of the saves that the two files hold; fails the test unless each is whole and exactly what its save
/// wrote.
std::pair<int, int> SaveNumbersIn(const fs::path& modelFile, const fs::path& recordFile) {
    Player player;
    ReadJsonText(files::Read(modelFile), player);
    const int model = player.resources.coins;
    EXPECT_EQ(ToJsonText(player), ToJsonText(NumberedPlayer(model)));
    const MajorSavedObject record = MajorSavedObject::Parse(files::Read(recordFile));
    const int object = static_cast<int>(record.centerPoint.x);
    EXPECT_EQ(record.ToJsonText(), NumberedRecord(object).ToJsonText());
    return {model, object};
}

/// Writes the model as the game does (in the background, after any earlier write) and the record through the game's
/// file service, from `first` on, until it is killed.
[[noreturn]] void SaveForever(const fs::path& modelFile, const fs::path& folder, int first) {
    BackgroundWriter writer;
    FileService fileService;
    for (int n = first;; ++n) {
        if (!writer.Write(modelFile, ToJsonText(NumberedPlayer(n))).get()) _exit(2);
        try {
            fileService.SaveData(folder, "cart.json", NumberedRecord(n).ToJsonText());
        } catch (const std::exception&) {
            _exit(3);
        }
    }
}

/// 20 by default; TUMBLEYARD_KILL_ROUNDS=200 for the long run.
int KillRounds() {
    const char* rounds = std::getenv("TUMBLEYARD_KILL_ROUNDS");
    return rounds ? std::atoi(rounds) : 20;
}

TEST(SavingUnderFaults, AKillAtAnyMomentLeavesTheOldFileOrTheNewWhole) {
    const TemporaryFolder folder;
    const fs::path modelFile = folder.Path() / "Model" / "Player.json";
    const fs::path records = folder.Path() / "CustomObjects";
    files::Write(modelFile, ToJsonText(NumberedPlayer(0)));
    files::Write(records / "cart.json", NumberedRecord(0).ToJsonText());

    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    const int rounds = KillRounds();
    int last = 0, lastObject = 0, advanced = 0, interrupted = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(modelFile, records, last + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;

        // Each file holds the save it held before or a later one; the record is written after the model.
        const auto [model, object] = SaveNumbersIn(modelFile, records / "cart.json");
        ASSERT_GE(model, last);
        ASSERT_GE(object, lastObject);
        ASSERT_LE(object, model);
        advanced += model > last;
        last = model;
        lastObject = object;
        // A write cut short leaves its temporary file, which no reader takes for a save.
        for (const fs::path& place : {modelFile.parent_path(), records}) {
            for (const auto& entry : fs::directory_iterator(place)) {
                if (entry.path().extension() != ".tmp") continue;
                ++interrupted;
                fs::remove(entry.path());
            }
        }
        if (HasFailure()) return;
    }
    std::cout << rounds << " kills: " << advanced << " after new saves, " << interrupted
              << " in the middle of a write, " << last << " saves in all\n";
    EXPECT_GT(advanced, 0);
}

/// Plays the script in the real program on that data folder, in a process of its own; its standard output comes
/// through the pipe.
pid_t StartPlaying(const fs::path& dataFolder, const fs::path& script, int& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(PLAYTEST_PROGRAM, "playtest", "--no-draw", "--data-dir", dataFolder.c_str(), script.c_str(), nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return child;
}

/// The first line that the pipe gives, without its end.
std::string ReadLine(int pipe) {
    std::string line;
    char c = 0;
    while (read(pipe, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// A crash loses no more than the last moments of play: progress reaches the disk soon after it is made, not only
// when the game loses the focus or quits.
TEST(SavingUnderFaults, AKillInTheMiddleOfPlayKeepsWhatWasPlayedBeforeIt) {
    const TemporaryFolder folder;
    const fs::path script = folder.Path() / "play.play";
    // A new player takes the first buddy out for the tutorial and earns coins, then plays on until killed.
    files::Write(script,
                 "boot\n pull BuddySlot world 1.2 3 0.6\n wait 2\n give Coins 321\n wait 3\n player\n"
                 " wait 3600\n");
    int output = -1;
    const pid_t child = StartPlaying(folder.Path() / "data", script, output);
    ASSERT_GT(child, 0);
    const std::string played = ReadLine(output);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(output);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game stopped by itself: " << status;
    const Json before = Json::parse(played);
    ASSERT_EQ(before["Resources"]["Coins"], 321) << played;
    ASSERT_EQ(before["Consumables"]["ConsumablesDict"]["Character/Buddy"]["Count"], 4) << played;
    EXPECT_EQ(Json::parse(files::Read(folder.Path() / "data" / "Model" / "Player.json")), before);

    std::ostringstream answers;
    {
        Playtest again({.dataFolder = folder.Path() / "data", .display = {.mode = DisplayMode::NoDraw}}, answers);
        again.Run("boot\n player");
        again.Quit();
    }
    EXPECT_EQ(Json::parse(answers.str())["Resources"], before["Resources"]);
}

enum class DiskFault { Full, ReadOnly };

/// Makes the data folder fail every write while it lives: a file size limit stands in for a full disk, and a read-only
/// mount (or, without the right to mount, a folder without write permission) for a read-only one.
class FaultyDisk {
public:
    FaultyDisk(DiskFault fault, const fs::path& folder) : _fault(fault), _folder(folder) {
        if (fault == DiskFault::Full) {
            signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &_limit);
            const rlimit full{.rlim_cur = 8, .rlim_max = _limit.rlim_max};
            _active = setrlimit(RLIMIT_FSIZE, &full) == 0;
        } else if (geteuid() == 0) {
            _mounted = mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0;
            _active =
                _mounted && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        } else {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_directory()) _readOnly.push_back(entry.path());
            }
            _readOnly.push_back(folder);
            for (const fs::path& place : _readOnly) chmod(place.c_str(), 0555);
            _active = true;
        }
    }
    ~FaultyDisk() {
        if (_fault == DiskFault::Full) setrlimit(RLIMIT_FSIZE, &_limit);
        if (_mounted) umount2(_folder.c_str(), MNT_DETACH);
        for (const fs::path& place : _readOnly) chmod(place.c_str(), 0755);
    }
    bool Active() const { return _active; }

private:
    DiskFault _fault;
    fs::path _folder;
    rlimit _limit{};
    bool _mounted = false, _active = false;
    std::vector<fs::path> _readOnly;
};

class SavingOnAFaultyDisk : public EngineTest, public ::testing::WithParamInterface<DiskFault> {
protected:
    SavingOnAFaultyDisk()
        : models(migrations, configs),
          previews(DataFolder()),
          objects(previews, fileService, MessageBus::Global(), analytics),
          preferences(DataFolder() / "prefs.json") {}

    bool SaveObject(const std::string& name) {
        SceneObject& crate = Spawn(R"({"components": {"Rigidbody": {}, "BoxCollider": {}}})");
        crate.SetName("Crate(Clone)");
        RunFrames();
        const std::vector<Ref<SceneObject>> selection{&crate};
        return objects.TrySaveEngineObjects(selection, {}, name);
    }

    MigrationManager migrations;
    ConfigsStorage configs;
    SaveModelService models;
    FileService fileService;
    RecordingPreviews previews;
    CountingAnalytics analytics;
    SaveCustomObjectsService objects;
    KeyValueStore preferences;
};

TEST_P(SavingOnAFaultyDisk, IsLoggedAndLosesNothingSaved) {
    Player player;
    player.playerModelVersion = ProgramVersion();
    player.resources.coins = 5;
    ASSERT_TRUE(models.SaveModel(player).get());
    ASSERT_TRUE(SaveObject("cart"));
    preferences.SetInt("volume", 3);
    ASSERT_TRUE(preferences.Save());
    const std::string savedRecord = files::Read(DataFolder() / "CustomObjects" / "cart.json");

    {
        const FaultyDisk disk(GetParam(), DataFolder());
        if (!disk.Active()) GTEST_SKIP() << "this system cannot make the fault";
        player.resources.coins = 6;
        EXPECT_FALSE(models.SaveModel(player).get());
        EXPECT_FALSE(SaveObject("wagon"));
        preferences.SetInt("volume", 4);
        EXPECT_FALSE(preferences.Save());
    }
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Player.json"));
    EXPECT_THAT(errors[1], HasSubstr("prefs.json"));
    EXPECT_TRUE(Logged("Custom object wagon could not be written") || Logged("preview of custom object wagon"));

    EXPECT_EQ(models.LoadModel<Player>().value().resources.coins, 5);
    EXPECT_EQ(files::Read(DataFolder() / "CustomObjects" / "cart.json"), savedRecord);
    EXPECT_EQ(objects.GetNamesOfSaves(), std::vector<std::string>{"cart"});
    EXPECT_EQ(KeyValueStore(DataFolder() / "prefs.json").GetInt("volume"), 3);
    // What failed is still held, and goes out with the next save once the disk takes it.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(KeyValueStore(DataFolder() / "prefs.json").GetInt("volume"), 4);
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SavingOnAFaultyDisk, ::testing::Values(DiskFault::Full, DiskFault::ReadOnly),
                         [](const auto& info) { return info.param == DiskFault::Full ? "FullDisk" : "ReadOnly"; });

} // namespace

} // namespace yard
