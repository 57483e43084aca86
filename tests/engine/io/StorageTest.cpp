/*
 * Checks files, the background writer and the key-value store on a real folder, including what
 * remains after a failure, a killed process or a quit. Restart ends the running engine and starts
 * it again, so whatever is read afterwards must have reached the disk.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/io/BackgroundWriter.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using StorageTest = EngineTest;

TEST_F(StorageTest, WritingReplacesTheFileAndAFailureLeavesNothingBehind) {
    const fs::path folder = DataFolder() / "new";
    // An absent file gives an empty result, while a folder in its place, further down, is an
    // error.
    EXPECT_FALSE(files::ReadIfExists(folder / "deep/file"));
    files::Write(folder / "deep/file", "a longer first version");
    // Shorter than the first version, so a leftover tail would show. The explicit length keeps the
    // zero byte inside.
    files::Write(folder / "deep/file", std::string("a\0b", 3));
    EXPECT_EQ(files::Read(folder / "deep/file"), std::string("a\0b", 3));

    EXPECT_THROW(files::Write(folder / "deep", "over a folder"), files::Error);
    EXPECT_THROW(files::ReadIfExists(folder / "deep"), files::Error);
    // Just "deep" and "deep/file": the failed write left no temporary file.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
}

// A writer killed while saving leaves its temporary file; the next process's first write into that folder removes
// it, and nothing that is not plainly such a leftover.
TEST_F(StorageTest, TheFirstWriteIntoAFolderRemovesWhatKilledWritersLeft) {
    // Yields a process number that belongs to nobody. The child leaves by _exit, skipping the test
    // runner's cleanup, and waitpid is needed because an unreaped child still holds its number.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);

    const std::string abandoned[] = {
        fmt::format(".writing-{}-3.tmp", gone),
        fmt::format(".writing-{}-7.tmp", getpid()), // By an earlier process that had this one's number.
    };
    const std::string kept[] = {
        ".writing-1-0.tmp", // Its writer runs.
        fmt::format(".writing-{}-x.tmp", gone),
        fmt::format(".writing-{}-3.tmp.old", gone),
        fmt::format("writing-{}-3.tmp", gone),
        "notes.txt",
    };
    const fs::path folder = DataFolder() / "saves", elsewhere = DataFolder() / "elsewhere";
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    // Writes directly rather than through files::Write, which would use up the folder's first
    // write.
    const auto leave = [](const fs::path& path) { std::ofstream(path) << "half"; };
    for (const std::string& name : abandoned) leave(folder / name), leave(elsewhere / name);
    for (const std::string& name : kept) leave(folder / name);

    files::Write(folder / "player.json", "new");
    EXPECT_EQ(files::Read(folder / "player.json"), "new");
    for (const std::string& name : abandoned) {
        EXPECT_FALSE(fs::exists(folder / name)) << name;
        EXPECT_TRUE(fs::exists(elsewhere / name)) << "only the folder written into is swept";
    }
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST_F(StorageTest, BackgroundWritesKeepTheirOrderReportFailureAndFinishAtQuit) {
    const fs::path file = DataFolder() / "save";
    BackgroundWriter::Main().Write(file, "first");
    // A file cannot contain another, so this fails, and the future reports false instead of
    // throwing.
    EXPECT_FALSE(BackgroundWriter::Main().Write(file / "below a file", "").get());
    EXPECT_EQ(TakeErrors().size(), 1u);

    for (int i = 1; i <= 10; ++i) BackgroundWriter::Main().Write(file, std::to_string(i));
    Restart();
    // Quitting waits for the queue, and the writes keep their order, so the last one wins.
    EXPECT_EQ(files::Read(file), "10");
}

TEST_F(StorageTest, TheStoreKeepsValuesAndTheirKindsThroughFocusLossAndQuit) {
    KeyValueStore::Main().SetInt("int", -7);
    Engine::Current().SetFocused(false);
    // A second store reads the file itself, which proves that losing focus saved it.
    EXPECT_EQ(KeyValueStore(DataFolder() / "preferences.json").GetInt("int"), -7);

    KeyValueStore::Main().SetFloat("whole", 3);
    // JSON has no number for infinity, so the store needs a form of its own.
    KeyValueStore::Main().SetFloat("endless", INFINITY);
    KeyValueStore::Main().SetString("text", "ёж \"1\"");
    KeyValueStore::Main().DeleteKey("int");
    Restart();
    const KeyValueStore& store = KeyValueStore::Main();
    EXPECT_FALSE(store.HasKey("int"));
    EXPECT_EQ(store.GetFloat("whole"), 3);
    // The value 3 was stored as a float, so asking for an int gives the fallback even though it is
    // whole.
    EXPECT_EQ(store.GetInt("whole", 9), 9);
    EXPECT_EQ(store.GetFloat("endless"), INFINITY);
    EXPECT_EQ(store.GetString("text"), "ёж \"1\"");
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    const fs::path file = DataFolder() / "store.json";
    // The first is cut off; the second is valid JSON, but holds a list the store does not accept.
    // Either way "a" is dropped too, not half loaded.
    for (const char* damaged : {R"({"a": 1, "b)", R"({"a": 1, "b": [2]})"}) {
        files::Write(file, damaged);
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("c", 3);
        // Saving works again, because the damaged file has been moved out of the way.
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(files::Read(DataFolder() / "store.json.bad"), R"({"a": 1, "b)");
    // The second damaged file gets a new number, so the first one set aside survives.
    EXPECT_EQ(files::Read(DataFolder() / "store.json.bad2"), R"({"a": 1, "b": [2]})");
}

} // namespace
} // namespace yard
