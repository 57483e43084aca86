#include <gmock/gmock.h>

#include "catalogue/MenuItemsConfig.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/VideoTutorialConfig.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "shell/model/ModelStorage.h"
#include "support/game/GameTest.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/BuyItemWindow.h"
#include "ui/windows/DailyWindow.h"
#include "ui/windows/DaySlot.h"
#include "ui/windows/VideoTutorialHistoryWindow.h"

namespace yard {

namespace {

constexpr std::string_view kBarrel = "SimpleObject/Barrel"; // 150 coins

class WindowsTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran"); }

    static UiManager& Ui() { return Get<UiManager>(); }
    static Button& ButtonIn(const UiElement& window, std::string_view name) {
        return *Required(window.GetSceneObject().GetTransform().FindDescendant(name)).Owner().GetComponent<Button>();
    }
};

// A second tap during the closing fade must not pay again.
// The tutorial windows show a clip about 1100 units wide; each clip is drawn through the shared picture at its own
// size, so that its hints stay sharp rather than stretched from a smaller recording.
TEST_F(WindowsTest, VideoTutorialsPlayAtTheSizeTheyAreShown) {
    const VideoTutorialConfig& videos = Get<ConfigsStorage>().GetVideoTutorialConfig();
    const RenderTexture& picture = Required(videos.videoRt.get());
    EXPECT_GE(picture.Width(), 1000);
    EXPECT_EQ(videos.videoTutorials.size(), 9u);
    for (const VideoTutorialConfig::VideoTutorialData& video : videos.videoTutorials) {
        SCOPED_TRACE(video.name);
        const VideoClip& clip = Required(video.videoClip.get());
        EXPECT_EQ(clip.Width(), picture.Width());
        EXPECT_EQ(clip.Height(), picture.Height());
    }
}

TEST_F(WindowsTest, BuyingWithCoinsPaysOnceAndUnlocks) {
    std::erase(Get<ModelStorage>().GetPlayer().unlockedItems.items, std::string(kBarrel));
    ResourcesController& wallet = Get<ResourcesController>();
    wallet.ChangeResource(ResourceType::Coins, 1000 - wallet.GetAmount(ResourceType::Coins));
    const ItemData& barrel = Required(Get<ConfigsStorage>().GetMenuItemsConfig().GetItemData(kBarrel));

    BuyItemWindow* window = Ui().ShowWindow<BuyItemWindow>(
        UiWindowType::BuyItemWindow, [&barrel](BuyItemWindow& opened) { opened.SetData(barrel); });
    Play("wait 0.6");
    Button& coins = ButtonIn(*window, "Coins");
    coins.Click();
    coins.Click();
    Play("wait 0.6");
    EXPECT_EQ(wallet.GetAmount(ResourceType::Coins), 850);
    EXPECT_TRUE(Get<UnlockItemsController>().IsUnlocked(kBarrel));
    EXPECT_FALSE(Ui().IsWindowOpen(UiWindowType::BuyItemWindow));
}

TEST_F(WindowsTest, TooFewCoinsBuyNothing) {
    std::erase(Get<ModelStorage>().GetPlayer().unlockedItems.items, std::string(kBarrel));
    ResourcesController& wallet = Get<ResourcesController>();
    wallet.ChangeResource(ResourceType::Coins, 100 - wallet.GetAmount(ResourceType::Coins));
    const ItemData& barrel = Required(Get<ConfigsStorage>().GetMenuItemsConfig().GetItemData(kBarrel));
    BuyItemWindow* window = Ui().ShowWindow<BuyItemWindow>(
        UiWindowType::BuyItemWindow, [&barrel](BuyItemWindow& opened) { opened.SetData(barrel); });
    Play("wait 0.6");
    ButtonIn(*window, "Coins").Click();
    EXPECT_EQ(wallet.GetAmount(ResourceType::Coins), 100);
    EXPECT_TRUE(Ui().IsWindowOpen(UiWindowType::BuyItemWindow));
}

// A regular player passes the end of the cycle before the next one begins; the window keeps to its last day.
TEST_F(WindowsTest, DailyWindowStaysWithinItsDays) {
    DailyProgressController& daily = Get<DailyProgressController>();
    const int days = static_cast<int>(Get<ConfigsStorage>().GetDailyConfig().dailySlots.size());
    for (const int passed : {2, days + 5}) {
        daily.SetPassedDays(passed);
        DailyWindow* window = Ui().ShowWindow<DailyWindow>(UiWindowType::DailyWindow);
        Play("wait 0.6");
        const int today = std::min(passed, days - 1);
        const auto& slots = window->DaySlots();
        for (int day = 0; day < days; ++day) {
            const DaySlot& slot = *slots[static_cast<std::size_t>(day)];
            EXPECT_EQ(slot.IsAvailable() || slot.IsClaimed(), day <= today) << passed << " " << day;
        }
        Ui().CloseWindow(UiWindowType::DailyWindow);
        Play("wait 0.6");
    }
}

// The day's card is its claim button, so a day that can be claimed says so; a tap claims it, and the row has no
// scroll thumb to draw a stray line under the cards.
TEST_F(WindowsTest, DailyCardsThatCanBeClaimedSaySo) {
    Get<DailyProgressController>().SetPassedDays(1);
    DailyWindow* window = Ui().ShowWindow<DailyWindow>(UiWindowType::DailyWindow);
    Play("wait 0.6");
    const auto label = [&](int day) {
        const SceneObject& slot = window->DaySlots()[static_cast<std::size_t>(day)]->GetSceneObject();
        return Required(slot.GetTransform().FindDescendant("Name")).Owner().RequireComponent<Label>().text;
    };
    EXPECT_EQ(label(0), "CLAIM");
    EXPECT_EQ(label(1), "CLAIM");
    EXPECT_EQ(label(2), "Day 3");
    const Transform& row = Required(window->GetSceneObject().GetTransform().FindDescendant("Row"));
    EXPECT_FALSE(Required(row.FindDescendant("Track")).Owner().ActiveSelf());

    const int coins = Get<ResourcesController>().GetAmount(ResourceType::Coins);
    Required(window->DaySlots()[0]->View().slotButton.Get()).Click();
    EXPECT_EQ(label(0), "Day 1");
    EXPECT_GT(Get<ResourcesController>().GetAmount(ResourceType::Coins), coins);
    Ui().CloseWindow(UiWindowType::DailyWindow);
    Play("wait 0.6");
}

// The row opens on today's slot, whole and in the middle, rather than sliding there while the window fades in.
TEST_F(WindowsTest, DailyWindowOpensOnToday) {
    for (const int passed : {0, 3}) {
        Get<DailyProgressController>().SetPassedDays(passed);
        DailyWindow* window = Ui().ShowWindow<DailyWindow>(UiWindowType::DailyWindow);
        Play("frames 1");
        const Transform& row = Required(window->GetSceneObject().GetTransform().FindDescendant("Row"));
        const Rect shown = RectTransform::Of(row.Owner()).ScreenRect();
        const Rect today = RectTransform::Of(window->DaySlots()[passed]->GetSceneObject()).ScreenRect();
        EXPECT_NEAR(today.Center().x, shown.Center().x, 5) << passed;
        EXPECT_GE(today.Min().x, shown.Min().x) << passed;
        EXPECT_LE(today.Max().x, shown.Max().x) << passed;
        Ui().CloseWindow(UiWindowType::DailyWindow);
        Play("wait 0.6");
    }
}

// Showing a window again while its hiding fade runs keeps it open and visible.
TEST_F(WindowsTest, ReopeningDuringTheFadeKeepsTheWindow) {
    auto* first = Ui().ShowWindow<VideoTutorialHistoryWindow>(UiWindowType::TutorialHistoryWindow);
    Play("wait 0.6");
    Ui().HideWindow(UiWindowType::TutorialHistoryWindow);
    Play("wait 0.1");
    auto* again = Ui().ShowWindow<VideoTutorialHistoryWindow>(UiWindowType::TutorialHistoryWindow);
    Play("wait 1");
    EXPECT_EQ(first, again);
    EXPECT_TRUE(again->IsShowed());
    EXPECT_TRUE(Ui().IsWindowOpen(UiWindowType::TutorialHistoryWindow));
    EXPECT_EQ(Ui().TopWindow(), UiWindowType::TutorialHistoryWindow);
}

} // namespace

} // namespace yard
