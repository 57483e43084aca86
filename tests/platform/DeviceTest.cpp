/*
 * Tests the platform services that deal with the device, its storage, its paths and its packaged
 * assets. Many of them follow one pattern: write an asset or a stored value, relaunch, then ask
 * the service again. Relaunching separates what is kept on disk from what was only held in memory.
 * The pure helpers, for hashes, paths and CSV lines, are checked against tables of input and
 * expected output instead.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/UrlLoader.h"
#include "engine/render/Texture.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "host/HostSettings.h"
#include "platform/PlatformTest.h"
#include "platform/assets/AssetLink.h"
#include "platform/assets/CSVReader.h"
#include "platform/device/BuildInfo.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/HashUtilities.h"
#include "platform/device/PathUtils.h"
#include "platform/device/SplashHelper.h"
#include "platform/foundation/storage/PersistentStorage.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/PrivacyPopupContentLocalizedTexts.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using DeviceTest = PlatformTest;

TEST(HashUtilities, MatchThePublishedVectors) {
    // The two pieces are joined before hashing, so this is the digest of "abc". The plain hashes
    // come out as lower-case hex, the keyed one below as Base64, with the message passed before
    // the key.
    EXPECT_EQ(HashUtilities::Sha1Hash("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashUtilities::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashUtilities::SHA256HMAC("what do ya want for nothing?", "Jefe"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST_F(DeviceTest, TheDeviceIdSurvivesAWipeAndAStoredOneWins) {
    const std::string id = DeviceInfo::RequestDeviceIdAsync().Get();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(KeyValueStore::Main().GetString("deviceIdKey"), id);
    EXPECT_NE(DeviceInfo::OperationSystemVersion(), "");

    KeyValueStore::Main().DeleteAll();
    // The wipe has removed the stored copy, so after the relaunch the same id must come from
    // somewhere other than the key-value store.
    Relaunch();
    EXPECT_EQ(DeviceInfo::RequestDeviceIdAsync().Get(), id);

    // A stored id is taken as it stands, even though "older" does not look like the 40 hex digits
    // of a generated one.
    KeyValueStore::Main().SetString("deviceIdKey", "older");
    Relaunch();
    EXPECT_EQ(DeviceInfo::RequestDeviceIdAsync().Get(), "older");
}

TEST_F(DeviceTest, PersistentStorageIsOnDiskAtOnceAndLogsNoValues) {
    // Held in a local, so the simulated debug build lasts for the whole test and the log lines
    // checked at the end are written.
    const Subscription debugBuild = CustomDebug::Simulate(true);
    EXPECT_EQ(PersistentStorage::Get("kc_uid"), "");
    EXPECT_TRUE(PersistentStorage::Set("kc_uid", "private-id"));
    // Read straight after Set, with no frame or save in between: the value must already be in the
    // file.
    EXPECT_THAT(files::Read(DataFolder() / "persistent_storage"), testing::HasSubstr("private-id"));

    // The storage has its own file, so wiping the key-value store must not touch it.
    KeyValueStore::Main().DeleteAll();
    EXPECT_EQ(PersistentStorage::Get("kc_uid"), "private-id");
    EXPECT_TRUE(PersistentStorage::Remove("kc_uid"));
    // Removing a key that was never set also counts as success.
    EXPECT_TRUE(PersistentStorage::Remove("never"));
    EXPECT_EQ(PersistentStorage::Get("kc_uid"), "");
    EXPECT_TRUE(Logged("Persistent Storage: Set with result True for key kc_uid"));
    // The log names the key and the result but must not contain the value.
    EXPECT_FALSE(Logged("private-id"));
}

TEST_F(DeviceTest, BuildInfoIsEmptyWithoutItsResource) {
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "");
    WriteAsset("jenkins_build_info.json", R"({"BuildNumber": "42"})");
    // The new asset is looked at after a fresh start.
    Relaunch();
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "42");
    // A key missing from an existing resource reads as empty, just like a missing resource.
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BranchKey), "");
}

TEST(PathUtils, CutsAndJoins) {
    // Edge cases as data. A trailing slash does not count as a component, so "a/b/" is cut to "a".
    // Only the last extension goes, and a name without one gives an empty string and not the name.
    // A path that already has a scheme is left unchanged. Separators are turned to forward
    // slashes, merged when doubled and dropped at both ends.
    const struct {
        std::string (*operation)(std::string_view);
        const char* input;
        const char* expected;
    } cases[] = {
        {PathUtils::RemoveLastPathComponent, "a/b/c", "a/b"},
        {PathUtils::RemoveLastPathComponent, "a/b/", "a"},
        {PathUtils::RemoveLastPathComponent, "/abc", ""},
        {PathUtils::RemoveLastPathComponent, "/", ""},
        {PathUtils::RemovePathExtension, "dir/file.tar.gz", "dir/file.tar"},
        {PathUtils::RemovePathExtension, "file", ""},
        {PathUtils::AppendWwwFilePrefix, "/x/y", "file:///x/y"},
        {PathUtils::AppendWwwFilePrefix, "jar:file:///x", "jar:file:///x"},
        {PathUtils::ValidatePathSeparators, "/a\\\\b//c/", "a/b/c"},
        {PathUtils::ShellString, "a\"b", "\"a\"b\""},
    };
    for (const auto& each : cases) EXPECT_EQ(each.operation(each.input), each.expected) << each.input;
}

TEST_F(DeviceTest, APatternMatchesWholeNamesFromTheEnd) {
    using enum PathUtils::PathPatternType;
    // Two folders whose names end alike, to tell a match of whole names from a match of mere text.
    WriteAsset("StreamingAssets/music/theme.ogg", "");
    WriteAsset("StreamingAssets/old_music/theme.ogg", "");
    const Subscription debugBuild = CustomDebug::Simulate(true);

    // Backslashes in a pattern work as separators, and the star stands in for part of a file name.
    EXPECT_THAT(PathUtils::FindPathByPattern("\\old_music\\*.ogg", File), EndsWith("/old_music/theme.ogg"));
    EXPECT_THAT(PathUtils::FindPathByPattern("StreamingAssets/music/", Directory), EndsWith("Assets/music"));
    // The text fits the end of both paths, but "usic" is no complete folder name.
    EXPECT_EQ(PathUtils::FindPathByPattern("usic/theme.ogg", File), "");
    // Has to come before the next search, which is ambiguous on purpose and logs the warning.
    EXPECT_FALSE(Logged("multiple"));
    EXPECT_THAT(PathUtils::FindPathByPattern("theme.ogg", File), EndsWith("/music/theme.ogg"));
    EXPECT_TRUE(Logged("Found multiple paths with pattern: theme.ogg"));
}

TEST_F(DeviceTest, TheSplashIsScaledByItsMode) {
    // The screen is 1280 x 720.
    EXPECT_EQ(SplashHelperUtility::CalculateSplashSize({360, 360}, 0), Vec2(360));
    // Mode 0 keeps a picture that fits at its own size, as with 360 above, and shrinks a larger
    // one: 1440 is halved to meet the height of 720.
    EXPECT_EQ(SplashHelperUtility::CalculateSplashSize({1440, 1440}, 0), Vec2(720));
    // Mode 1 fits the height in both directions, so 360 grows to 720.
    EXPECT_EQ(SplashHelperUtility::CalculateSplashSize({360, 360}, 1), Vec2(720));
    // Mode 2 fills the width: 320 is scaled by 4 to 1280, although the result is taller than the
    // screen.
    EXPECT_EQ(SplashHelperUtility::CalculateSplashSize({320, 320}, 2), Vec2(1280));
    EXPECT_THROW(SplashHelperUtility::CalculateSplashSize({1, 1}, 3), NotImplementedError);

    SplashHelper helper;
    ASSERT_TRUE(helper.LoadSplash());
    EXPECT_EQ(helper.SplashSize(), Vec2(1280, 720));
    // An empty table of guids leaves the splash picture nowhere to be found, which is reported by
    // false and not by an error.
    WriteAsset("StreamingAssets/guids", "{}");
    EXPECT_FALSE(helper.LoadSplash()) << "this package has no picture";

    using enum PlatformSplashOrientation;
    EXPECT_EQ(PlatformSplash("", "Phone", 640, 960, 0, Portrait).ToString(), "Phone (640x960, Portrait)");
    // A blank name and an absent size are left out of the text along with their punctuation.
    EXPECT_EQ(PlatformSplash("", " ", 0, Landscape).ToString(), "(Landscape)");
}

TEST_F(DeviceTest, ALinkFindsAStreamingAssetByItsGuid) {
    WriteAsset("StreamingAssets/guids", R"({"a1": "Assets/StreamingAssets/music/theme.ogg"})");
    WriteAsset("StreamingAssets/music/theme.ogg", "la la");
    // Both assets are in place before the relaunch, so the table of guids is read with the entry
    // in it.
    Relaunch();
    AssetLink link, unknown;
    link.assetGUID = "a1";
    // Not in the table, so this link must report that its asset does not exist.
    unknown.assetGUID = "b2";

    EXPECT_FALSE(unknown.IsAssetExists());
    // The name is that of the file, without folder or extension.
    EXPECT_EQ(link.Name(), "theme");
    EXPECT_EQ(link.GetUrlLoader()->Bytes(), "la la");
    EXPECT_TRUE(link.Unload());

    std::string bytes;
    // The callback writes to a local, so the test must keep running frames until it has fired.
    // Waiting for non-empty bytes works because the asset has content.
    link.GetUrlLoaderAsync([&](const std::shared_ptr<UrlLoader>& loader) { bytes = loader->Bytes(); });
    while (bytes.empty()) RunFrames();
    EXPECT_EQ(bytes, "la la");
    // A path to a missing file gives an empty loader, not an exception.
    EXPECT_FALSE(AssetLink("Assets/StreamingAssets/missing.ogg").GetUrlLoader());
}

TEST_F(DeviceTest, ALinkLoadsAResourceOfAnyTypeAndAlwaysCallsBack) {
    WriteAsset("Things/Crate.json", R"({"components": {}})");
    WriteAsset("Things/Note.txt", "hello");
    WriteAsset("Things/Hosts.json", R"({"$type": "HostSettings", "storeUrl": "here"})");
    AssetLink crate("Assets/Game/Resources/Things/Crate.json");
    AssetLink note("Assets/Resources/Things/Note.txt");
    AssetLink hosts("Assets/Resources/Things/Hosts.json");

    // Everything up to and including "Resources/" is cut, wherever that folder lies, and so is the
    // extension.
    EXPECT_EQ(crate.ResourcePath(), "Things/Crate");
    // An instance is a live object made from the asset, not the template itself.
    EXPECT_FALSE(crate.GetInstance().sceneObject->IsTemplate());
    // Unload answers false for this asset and true for the text below, so its result differs from
    // IsLoaded, which is false here.
    EXPECT_FALSE(crate.Unload());
    EXPECT_FALSE(crate.IsLoaded());

    const auto copy = std::dynamic_pointer_cast<HostSettings>(hosts.GetInstance().asset);
    EXPECT_EQ(copy->storeUrl, "here");
    // The instance is a separate copy, so changing it leaves the shared asset as it was.
    EXPECT_NE(copy, hosts.GetAsset().asset);

    std::vector<bool> found;
    note.GetAssetAsync([&](const LinkedObject& object) { found.push_back(bool(object)); });
    AssetLink("Assets/Resources/NoExtension").GetAssetAsync([&](const LinkedObject& o) { found.push_back(bool(o)); });
    RunFrames(2);
    // Results come in order of completion: the link that cannot be resolved answers before the
    // note, although it was asked second.
    EXPECT_THAT(found, ElementsAre(false, true));
    EXPECT_TRUE(note.Unload());
}

TEST(CSVReader, SplitsLinesInItsOwnDialect) {
    // Holds commas and quotes, which would break the line apart if it were written without the
    // special format. The table shows the rest of the dialect: empty fields count at the start and
    // in the middle, a trailing comma stays in its field, and ordinary quotes neither protect a
    // comma nor get removed.
    const std::string json = R"({"a":"x, y","b":["",""],"c":2})";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a,"}},
        {R"("a,b")", {"\"a", "b\""}},
        {"key," + CSVReader::GetJsonStringWithCsvFormat(json), {"key", json}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
}

TEST_F(DeviceTest, ASavedTableReadsBackAsAPaddedGrid) {
    // The row marked with [@comment] is dropped when read. The cell "d,e" is saved without
    // protection and therefore comes back as two cells.
    CSVReader::SaveCSV({{"a", "b"}, {"note", "x [@comment]"}, {"c", "d,e"}}, DataFolder() / "table.csv");
    // The file ends with a line break, so the added "f" forms a row of its own.
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(files::Read(DataFolder() / "table.csv") + "f");

    // The outer list holds columns, not rows. The rows are a,b then c,d,e then f: three columns by
    // three rows, padded by one empty column and one empty row to four by four.
    const auto none = std::nullopt;
    EXPECT_THAT(grid, ElementsAre(ElementsAre("a", "c", "f", none), ElementsAre("b", "d", none, none),
                                  ElementsAre(none, "e", none, none), ElementsAre(none, none, none, none)));
    const Subscription debugBuild = CustomDebug::Simulate(true);
    CSVReader::DebugOutputGrid(grid);
    // The output goes row by row across the columns, with nothing printed for an empty cell.
    EXPECT_TRUE(Logged("a, b, , "));
}

TEST_F(DeviceTest, TheConsentTextsFollowTheRememberedLanguage) {
    // A disabled language, which must neither be listed nor be accepted below.
    WriteAsset("Localization/Klingon.json", R"({"code": "tlh", "enabled": false})");
    LocalizationManager::Instance()->InitializeService(Services::Container(), nullptr, nullptr);
    const auto manager = Services::GetRequiredService<ILocalizationManager>();
    PrivacyPopupContentLocalizedTexts texts;
    int changes = 0;
    texts.OnSystemPopupsContentTextsChanged += [&] { ++changes; };
    EXPECT_EQ(texts.FirstSystemPopupContentTexts().FirstButtonText(), "Accept");
    // An unknown key comes back as its own text.
    EXPECT_EQ(manager->GetLocalizedText("no/such_key"), "no/such_key");
    EXPECT_THAT(manager->GetAllLocales(), ElementsAre("English", "Russian"));

    EXPECT_FALSE(manager->TrySetLocale("Klingon"));
    EXPECT_TRUE(manager->TrySetLocale("ru-RU"));
    EXPECT_TRUE(manager->TrySetLocale("Russian"));
    // The refused language raises nothing, "ru-RU" selects Russian, and naming Russian again
    // succeeds without a change: one event in all.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts.SecondSystemPopupContentTexts().SecondButtonText(), "Отказаться");
    // The extra argument makes the event fire even though the language stays the same.
    manager->TrySetLocale("Russian", true);
    EXPECT_EQ(changes, 2);

    Relaunch();
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLocale(), "Russian");
}

} // namespace
} // namespace yard
