/*
 * Makes the windows and their parts known to the program in two steps. RegisterWindowElements
 * gives the element classes to the container, and RegisterWindowTypes gives the view components to
 * the type registry. A new window therefore needs an entry in both, unless it uses a view that is
 * already listed.
 */
#include "ui/windows/WindowRegistration.h"

#include "engine/inject/Container.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/windows/BuyItemSlot.h"
#include "ui/windows/BuyItemWindow.h"
#include "ui/windows/DailyProgressSegment.h"
#include "ui/windows/DailyWindow.h"
#include "ui/windows/DaySlot.h"
#include "ui/windows/DeleteObjectWindow.h"
#include "ui/windows/GiftWindow.h"
#include "ui/windows/LootBoxWindow.h"
#include "ui/windows/MapsWindow.h"
#include "ui/windows/MessageWindows.h"
#include "ui/windows/RecoverConsumablesWindow.h"
#include "ui/windows/RewardWindow.h"
#include "ui/windows/SaveObjectWindow.h"
#include "ui/windows/SettingsWindow.h"
#include "ui/windows/VideoTutorialHistoryWindow.h"
#include "ui/windows/VideoTutorialPlayer.h"
#include "ui/windows/VideoTutorialWindow.h"

namespace yard {

namespace {

// The fold over the comma operator registers the types from left to right, so a list of three
// makes three Register calls.
template <class... Elements>
void RegisterTransients(ContainerBuilder& builder) {
    (builder.Register<Elements>(Lifetime::Transient), ...);
}

} // namespace

// Transient means a new instance for each request. The tutorial history depends on this, as it
// creates a separate player and tick for every tutorial.
void RegisterWindowElements(ContainerBuilder& builder) {
    RegisterTransients<BuyItemWindow, BuyItemSlot, RecoverConsumablesWindow, SettingsWindow, MapsWindow>(builder);
    RegisterTransients<DailyWindow, DaySlot, DailyProgressSegment, LootBoxWindow, GiftWindow, RewardWindow>(builder);
    RegisterTransients<SaveObjectWindow, DeleteObjectWindow, CannotSaveWindow, CannotSaveFileWindow, NoInternetWindow>(
        builder);
    RegisterTransients<VideoTutorialWindow, VideoTutorialHistoryWindow, VideoTutorialPlayer, VideoTutorialTick>(
        builder);
}

void RegisterWindowTypes(TypeRegistry& registry) {
    registry.Add<BuyItemWindowView, BuyItemSlotView, RecoverBuddyWindowView, SettingsWindowView, MapsWindowView,
                 MapSlotView>();
    registry.Add<DailyWindowView, DailyProgressView, DailySlotView, DailyProgressSegmentView, GiftWindowView,
                 RewardWindowView>();
    registry.Add<SaveObjectWindowView, DeleteObjectWindowView, MessageWindowView>();
    // VideoTutorialView appears once although both VideoTutorialWindow and VideoTutorialPlayer use
    // it.
    registry.Add<VideoTutorialView, VideoTutorialsTickView, VideoTutorialsHistoryView>();
}

} // namespace yard
