/*
 * Checks how data models turn into text and back, and how they are kept in files, keys and a
 * shared hub. The serializer tests stand alone; StorageTest first runs the application host, then
 * loads a model, changes it and saves it through its source. A source reports a failed save or
 * read by false or null and logs the cause, which the tests collect with TakeErrors. The hub
 * instead gathers the failures of its sources into one exception.
 */
#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "framework/helpers/Errors.h"
#include "platform/PlatformTest.h"
#include "platform/foundation/AggregateError.h"
#include "platform/foundation/app_host/AppHost.h"
#include "platform/foundation/serialization/ColorConverter.h"
#include "platform/foundation/serialization/CommonSerializers.h"
#include "platform/foundation/serialization/VectorConverter.h"
#include "platform/foundation/storage/DataModelSingleton.h"

namespace yard {
namespace {

using enum DataSourceFileKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Progress : DataModelSingleton<Progress> {
    static void Describe(TypeBuilder<Progress>& type) {
        type.Field("level", &Progress::level);
        type.Field("name", &Progress::name);
    }

    void OnAfterLoad() override { ++loads; }
    // Gives the tests a save that fails on demand: a negative level throws before anything is
    // written.
    void OnBeforeSave() override {
        if (level < 0) throw std::runtime_error("broken");
    }

    int level = 1;
    std::string name;
    // Not described to the type builder, so it isn't stored; it counts the hook's calls on this
    // object.
    int loads = 0;
};

// Serves as the wrong model type when a source is looked up in the hub.
struct Other : DataModel {};

struct Range {
    static void Describe(TypeBuilder<Range>& type) {
        type.Field("low", &Range::low);
        type.Field("high", &Range::high);
    }
    int low = 0, high = 0;
};

struct Palette {
    static void Describe(TypeBuilder<Palette>& type) {
        type.Field("tint", &Palette::tint);
        type.Field("bytes", &Palette::bytes);
        type.Field("range", &Palette::range);
    }
    Color tint{0.25f, 0.5f, 0.75f, 1};
    Color32 bytes{200, 100, 50, 255};
    // Differs on purpose from Range's own defaults of 0, so that a read shows whether the record
    // was replaced or merely filled in.
    Range range{1, 9};
};

TEST(Serializers, WriteColoursByChannelAndReplaceMemberRecords) {
    const CommonJsonSerializer json;
    const auto read = [&](std::string_view text) { return json.Deserialize(text, TypeOf<Palette>()).As<Palette>(); };

    // Alpha goes first, whatever the order of the channels in the type. Color writes fractions and
    // Color32 whole numbers.
    EXPECT_EQ(json.Serialize(TypedObject::Of(std::make_shared<Palette>())),
              R"({"tint":{"a":1.0,"r":0.25,"g":0.5,"b":0.75},"bytes":{"a":255,"r":200,"g":100,"b":50},)"
              R"("range":{"low":1,"high":9}})");
    // A null colour becomes Clear and doesn't keep the default tint. The range is built afresh
    // from the text, so the missing "high" is 0 and not the 9 that Palette sets.
    const auto palette = read(R"({"tint": null, "bytes": {"r": 1, "g": 2, "b": 3, "a": 4}, "range": {"low": 3}})");
    EXPECT_EQ(palette->tint, Color::Clear());
    EXPECT_EQ(palette->bytes, (Color32{1, 2, 3, 4}));
    EXPECT_EQ(palette->range.high, 0);
    // A colour without its alpha is an error, whereas a null document gives a null object.
    EXPECT_THROW(read(R"({"tint": {"r": 1, "g": 1, "b": 1}})"), DataError);
    EXPECT_FALSE(read("null"));

    const CommonBsonSerializer bson;
    // The binary form travels as base64 text, so it fits wherever a string does; the blanks and
    // "!" below are outside that alphabet.
    const std::string text = bson.Serialize(TypedObject::Of(palette));
    EXPECT_EQ(bson.Deserialize(text, TypeOf<Palette>()).As<Palette>()->bytes, palette->bytes);
    EXPECT_THROW(bson.Deserialize("not base64!", TypeOf<Palette>()), FormatError);
}

TEST(Serializers, VectorsCanBeWrittenByAxis) {
    // One set of settings serves both directions, so the converter has to read back what it wrote.
    const JsonSerializerSettings settings{.converters = {std::make_shared<VectorConverter>()}};
    const std::string text = ToJsonText(Vec3(1, 2, 3), -1, settings.ForWriting());
    Vec3 vector;
    ReadJsonText(text, vector, settings.ForReading());
    EXPECT_EQ(text, R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(vector, Vec3(1, 2, 3));
}

class StorageTest : public PlatformTest {
protected:
    StorageTest() { RunHost(); }

    // Kept apart from the constructor because a test that relaunches needs a host for the new run
    // too.
    static void RunHost() { AppHostBuilderExtension::BuildAndRunAsync(*AppHost::CreateDefault()); }

    static auto FileSource(DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy) {
        return std::make_shared<FileSystemDataSource<Progress>>(
            "Progress.dat", std::make_shared<CommonFileSystemStorage>(), std::make_shared<CommonJsonSerializer>(),
            StorageScope::Local, mode);
    }

    // Load has to keep a model that is already loaded: the file test sets a bad name and then
    // relies on this call to save it. Gives false when the save fails.
    static bool SaveLevel(DataSource<Progress>& source, int level) {
        source.Load();
        source.DataModel()->level = level;
        return source.DataModel()->Save();
    }
};

TEST_F(StorageTest, AFileKeepsItsPreviousStateAndFallsBackOnIt) {
    const auto source = FileSource();
    source->Load();
    // The hook also runs when there was no file and the model is new; loading alone creates no
    // file.
    EXPECT_EQ(source->DataModel()->loads, 1);
    EXPECT_FALSE(source->IsExists());
    SaveLevel(*source, 2);
    // The first save has no earlier state to keep. The second moves level 2 to the backup and
    // leaves 3 in the actual file.
    EXPECT_FALSE(source->Exists(Backup));
    SaveLevel(*source, 3);
    EXPECT_EQ(source->GetAbsolutePath(Backup), DataFolder() / "Local/Progress_bak.dat");
    EXPECT_FALSE(source->Exists(Temp));

    // A lone 0xFF byte is not valid UTF-8, so writing the JSON fails. The actual file must still
    // hold level 3 afterwards.
    source->DataModel()->name = "\xff is not text";
    EXPECT_FALSE(SaveLevel(*source, 4));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to serialize object to file '"), testing::_));
    EXPECT_EQ(source->Peek(Actual)->level, 3);

    // Drops the model in memory, so that the next Load has to read the disk. The torn file is
    // logged and the backup, level 2, takes its place.
    source->Close(false);
    files::Write(source->GetAbsolutePath(Actual), "{ torn");
    source->Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to deserialize object from file '"), testing::_));
    EXPECT_EQ(source->DataModel()->level, 2);

    // Without a kind, Delete removes the backup along with the actual file.
    source->Delete();
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "Local"));
}

TEST_F(StorageTest, WithoutABackupEveryKindIsTheActualFile) {
    const auto source = FileSource(DataSourceBackupMode::Disabled);
    SaveLevel(*source, 2);
    SaveLevel(*source, 3);
    EXPECT_EQ(source->Peek(Backup)->level, 3);
    // With backups disabled the kinds share one path, so deleting the temporary file deletes the
    // data itself.
    source->Delete(Temp);
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "Local"));
}

TEST_F(StorageTest, MovingAndCopyingNeverReplaceAFile) {
    CommonFileSystemStorage storage;
    const auto folder = storage.GetRootPath(StorageScope::Cache);
    files::Write(folder / "a", "a");
    files::Write(folder / "b", "b");
    // An existing target makes both calls throw, and "b" keeps its content. Code that wants to
    // replace a file must delete the target first.
    EXPECT_ANY_THROW(storage.MoveFile(folder / "a", folder / "b"));
    EXPECT_ANY_THROW(storage.CopyFile(folder / "a", folder / "b"));
    EXPECT_EQ(files::Read(folder / "b"), "b");
    EXPECT_EQ(StorageServiceGeneric().GetScopeLocation(StorageScope::Cache), folder);
    EXPECT_THROW(storage.GetRootPath(StorageScope::Undefined), NotImplementedError);
}

/// Offers only the stream form of the serializer it wraps.
struct StreamOnlySerializer final : IStreamSerializer {
    void Serialize(ByteStream& stream, const TypedObject& value) const override { bson.Serialize(stream, value); }
    TypedObject Deserialize(ByteStream& s, const TypeInfo& type) const override { return bson.Deserialize(s, type); }
    CommonBsonSerializer bson;
};

TEST_F(StorageTest, AKeyHoldsAModelWithASerializerOfEitherKind) {
    const auto memory = std::make_shared<InMemoryKeyValueStorage>();
    const auto preferences =
        DataSourceFactoryExtensions::CreateDefaultKeyValueDataSource<Progress>(DataSourceFactory(), "k");
    const auto binary =
        std::make_shared<KeyValueDataSource<Progress>>("k", memory, std::make_shared<StreamOnlySerializer>());
    // Both sources go through the same steps, one with the default serializer and one that can
    // only use streams.
    for (const auto& source : {preferences, binary}) {
        EXPECT_FALSE(source->Peek());
        EXPECT_TRUE(SaveLevel(*source, 7));
        EXPECT_EQ(source->Peek()->level, 7);
        // Changes the stored text behind the source's back. Peek reads the storage and not the
        // loaded model, so it gives null although level 7 is still in memory.
        source->Storage().Set("k", "garbage!");
        EXPECT_FALSE(source->Peek());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from data by key 'k'"), testing::_));
        source->Delete();
        EXPECT_FALSE(source->IsExists());
    }

    // The base interface offers neither text nor streams. The save fails with a logged error and
    // doesn't throw.
    KeyValueDataSource<Progress> unsupported("k", memory, std::make_shared<ISerializer>());
    EXPECT_FALSE(SaveLevel(unsupported, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Unsupported serializer type: '")));
    EXPECT_THROW(KeyValueDataSource<Progress>(" ", memory, nullptr), ArgumentNullError);
}

TEST_F(StorageTest, TheHubSavesEverySourceBeforeItReportsFailures) {
    const DataSourceFactory factory;
    const auto broken = factory.CreateDefaultDataSource<Progress>("Broken");
    const auto sound = factory.CreateDefaultDataSource<Progress>("Sound");
    // Same name as `sound` but another object: the hub refuses the duplicate name, yet Remove goes
    // by identity and won't take `sound` out in its place.
    const auto twin = factory.CreateDefaultDataSource<Progress>("Sound");
    DataSourceHub hub;
    for (const auto& source : {broken, sound}) {
        hub.Add(source);
        source->Load();
    }
    EXPECT_THROW(hub.Add(twin), ArgumentError);
    EXPECT_FALSE(hub.Remove(*twin));
    EXPECT_THROW(DataSourceHubExtensions::GetDataSource<Other>(hub, "Sound"), InvalidCastError);

    // The failing source was added first, so the file of `sound` shows that saving went on after
    // the failure.
    broken->DataModel()->level = -1;
    EXPECT_THAT([&] { hub.SaveAll(); }, testing::ThrowsMessage<AggregateError>(HasSubstr("in method 'SaveAll'.")));
    EXPECT_TRUE(sound->IsExists());
    hub.CloseAll(false);
    hub.DeleteAll();
    EXPECT_FALSE(sound->IsLoaded() || sound->IsExists());
}

TEST_F(StorageTest, ASingletonIsSavedOnPauseOnQuitAndOnClose) {
    Progress::Instance()->level = 2;
    // Hiding the game saves the model. After the next change nothing but the relaunch can have
    // stored level 3.
    Engine::Current().SetVisible(false);
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Roaming/Progress.dat"));
    Engine::Current().SetVisible(true);

    Progress::Instance()->level = 3;
    Relaunch();
    RunHost();
    const auto loaded = Progress::Instance();
    EXPECT_EQ(loaded->level, 3);

    loaded->level = 4;
    // Close saves level 4 and takes the source out of the hub, so the next Instance call builds a
    // new model from the file.
    loaded->Close();
    EXPECT_EQ(RunningStorageService().DataSources()->Count(), 0u);
    EXPECT_NE(Progress::Instance(), loaded);
    EXPECT_EQ(Progress::Instance()->level, 4);
}

} // namespace
} // namespace yard
