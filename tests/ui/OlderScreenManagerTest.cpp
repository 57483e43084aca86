/*
 * Drives the older jex screen and popup manager, and its loading screen, on small templates that
 * the tests write themselves. The fixture spawns a root that carries the manager, then runs the
 * loading routine for two screens and two popups until its callback fires, so each of its tests
 * starts with those templates loaded. Requests to the manager take effect over later frames, which
 * is why the tests run frames between asking and checking. The loading screen test needs no
 * manager and uses the plain engine fixture.
 */
#include <gmock/gmock.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"
#include "ui/UiRegistration.h"
#include "ui/legacy/JexUi.h"

namespace yard {

namespace {

using jex::ui::UiPopupType;
using jex::ui::UiScreenType;

class OlderScreenManagerTest : public EngineTest {
protected:
    OlderScreenManagerTest() {
        // The templates below name UI components, so their types are registered before anything is
        // loaded or spawned.
        RegisterUiTypes(TypeRegistry::Global());
        WriteAsset("Prefabs/Old/Story.json",
                   R"({"components": {"RectTransform": {}, "UiScreen": {"Type": "Story", "CurtainType": "None"}},
                       "children": [{"name": "Content"}]})");
        WriteAsset("Prefabs/Old/Match3.json",
                   R"({"components": {"RectTransform": {}, "UiScreen": {"Type": "Match3", "CurtainType": "None"}}})");
        WriteAsset(
            "Prefabs/Old/Rate.json",
            R"({"components": {"RectTransform": {}, "UiRateGamePopup": {"PopupType": "RateGame", "Priority": 5}}})");
        WriteAsset(
            "Prefabs/Old/RateRed.json",
            R"({"components": {"RectTransform": {}, "UiRateGamePopup": {"PopupType": "RateGameRed", "Priority": 1}}})");
        SceneObject& root =
            Spawn(R"({"components": {"Canvas": {}, "RectTransform": {}, "UiOwner": {"UiParents": {"Fullscreen": "@",
            "HalfScreenCentered": "@"}}, "UiManager": {"UiOwner": "@"}}})");
        manager = root.GetComponent<jex::UiManager>();
        bool loaded = false;
        manager->StartRoutine(manager->InitUiElements({"Prefabs/Old/Story", "Prefabs/Old/Match3"},
                                                      {"Prefabs/Old/Rate", "Prefabs/Old/RateRed"}, {},
                                                      {manager.Get(), [&loaded] { loaded = true; }}));
        // The callback writes to a local variable, so the wait has to end inside this constructor.
        // A fatal ASSERT cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(RunUntil([&] { return loaded; }));
    }

    Ref<jex::UiManager> manager;
};

TEST_F(OlderScreenManagerTest, PopupsShowOneAtATimeByPriority) {
    manager->ShowPopup(UiPopupType::RateGame);
    manager->ShowPopup(UiPopupType::RateGameRed);
    // Both requests are made before a frame runs, so the manager chooses between them. RateGameRed
    // was asked for second but has priority 1 against 5: the lower number shows first.
    ASSERT_TRUE(RunUntil([&] { return manager->CurrentPopup() != nullptr; }));
    EXPECT_EQ(manager->CurrentPopup()->Type(), UiPopupType::RateGameRed);
    RunFrames(3);
    manager->CurrentPopup()->ClosePopup();
    // There may be no current popup between the closing of one and the showing of the next, so
    // null is tested before the type.
    ASSERT_TRUE(
        RunUntil([&] { return manager->CurrentPopup() && manager->CurrentPopup()->Type() == UiPopupType::RateGame; }));
}

TEST_F(OlderScreenManagerTest, ScreensSwitchAndGoBack) {
    // With no screen opened yet there is nothing to go back to, and the call reports false.
    EXPECT_FALSE(manager->ReturnToPreviousScreen());
    manager->OpenScreen(UiScreenType::Story);
    ASSERT_TRUE(RunUntil([&] { return !manager->SwitchingScreens() && manager->CurrentScreen(); }));
    // Kept to check at the end that going back shows this same instance, not a new copy.
    jex::UiScreen* story = manager->CurrentScreen();
    EXPECT_TRUE(story->IsActiveNow());

    manager->OpenScreen(UiScreenType::Match3);
    RunFrames(5);
    EXPECT_EQ(manager->CurrentScreen()->Type(), UiScreenType::Match3);
    EXPECT_TRUE(story->IsActiveNow()) << "without a curtain the old screen stays";
    EXPECT_THAT(manager->History().DebugGetScreenHistory(),
                testing::ElementsAre(UiScreenType::Story, UiScreenType::Match3));

    EXPECT_TRUE(manager->ReturnToPreviousScreen());
    RunFrames(5);
    EXPECT_EQ(manager->CurrentScreen(), story);
    TakeErrors();
}

TEST_F(EngineTest, ALoadingScreenShowsEachPreloadedTemplateAsItsShareAndFinishesAfterItsDelay) {
    RegisterUiTypes(TypeRegistry::Global());
    for (const char* name : {"A", "B", "C"}) WriteAsset(fmt::format("Preload/Test/{}.json", name), "{}");
    WriteAsset("Preload/Test/Broken.json", R"({"components": {"NoSuchComponent": {}}})");
    SceneObject& screen = Spawn(R"({"components": {"Canvas": {}, "RectTransform": {}, "DownloadingScreen": {
        "percentLabel": "@Percent", "progressImage": "@Bar", "preloadLabel": "Preload/Test", "delayBeforeChangeState": 0.5}},
        "children": [{"name": "Percent", "components": {"RectTransform": {}, "Label": {}}},
                     {"name": "Bar", "components": {"RectTransform": {}, "Image": {}}}]})");
    auto& loading = screen.RequireComponent<jex::DownloadingScreen>();
    std::vector<std::string> shown;
    // Text is recorded only when it changes, so frames without progress add nothing. The label is
    // read after each frame and before the loop tests progress again, so the final 100% is caught
    // too.
    for (int frame = 0; frame < 8 && loading.Progress() < 1; ++frame) {
        RunFrames();
        const std::string& text = loading.percentLabel->text;
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
    }
    // Four templates make each share 1/4, and the broken one counts as well: three shares alone
    // would stop at 75%.
    EXPECT_THAT(shown, testing::ElementsAre("25%", "50%", "75%", "100%"));
    EXPECT_EQ(loading.progressImage->fillAmount, 1);
    EXPECT_TRUE(Logged("did not load")) << "one broken template does not stop the rest";
    // Full progress is not yet the end: the 0.5 s delay still has to pass, and 0.6 s covers it.
    EXPECT_FALSE(loading.IsFinished());
    RunSeconds(0.6f);
    EXPECT_TRUE(loading.IsFinished());
}

} // namespace

} // namespace yard
