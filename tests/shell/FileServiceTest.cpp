/*
 * Checks that records are written whole, read back as text or as a described type, and that
 * failures reach the caller as exceptions. The tests share a folder that doesn't exist until the
 * first save.
 */
#include <gmock/gmock.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/services/FileService.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

struct Note {
    std::string text;
    int pages = 0;
    static void Describe(TypeBuilder<Note>& type) {
        type.Field("text", &Note::text);
        type.Field("pages", &Note::pages);
    }
};

class FileServiceTest : public EngineTest {
protected:
    // The type is registered before a test asks for a Note by its fields.
    FileServiceTest() { TypeRegistry::Global().Add<Note>(); }
    std::filesystem::path Folder() const { return DataFolder() / "Saves" / "Notes"; }

    FileService files;
};

TEST_F(FileServiceTest, AWriteMakesItsFolderAndTheLastWriteStays) {
    files.SaveData(Folder(), "a.json", R"({"text": "first"})");
    files.SaveData(Folder(), "a.json", R"({"text": "second", "pages": 2})");
    EXPECT_EQ(files.LoadStringData(Folder(), "a.json"), R"({"text": "second", "pages": 2})");
    const Note note = files.LoadDeserializedData<Note>(Folder(), "a.json");
    EXPECT_EQ(note.text, "second");
    EXPECT_EQ(note.pages, 2);
    // Counts the folder's entries, so a leftover temporary file would show.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(Folder()), {}), testing::SizeIs(1))
        << "nothing is left beside it";
}

TEST_F(FileServiceTest, AMissingOrDamagedRecordIsReportedToTheCaller) {
    EXPECT_ANY_THROW(files.LoadStringData(Folder(), "missing.json"));
    EXPECT_TRUE(Logged("doesn't exist"));

    // Saving doesn't check the text, so the unclosed string is found when it is read.
    files.SaveData(Folder(), "bad.json", R"({"pages": "many)");
    EXPECT_ANY_THROW(files.LoadDeserializedData<Note>(Folder(), "bad.json"));
}

} // namespace

} // namespace yard
