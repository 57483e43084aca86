/*
 * Runs one tab of the item catalogue: its button, its two icons and the item slots filed under it
 * by name. SetData has to come before initialization, which draws the default icon. A click shows
 * a matching tutorial video, plays a sound and reports the tab's type, but does not switch the tab
 * itself. Activate and Deactivate do that, by swapping the icon and showing or hiding the slots.
 */
#include "ui/catalogue/CategoryTab.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/helpers/Errors.h"
#include "shell/services/VideoTutorialService.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"

namespace yard {

namespace {

/// The video that a tab offers to a player who has not watched it.
VideoTutorialType TutorialOf(ItemType type, const VideoTutorialService& videos) {
    switch (type) {
        case ItemType::Character: return VideoTutorialType::MovingObjects;
        case ItemType::ColdWeapon: return VideoTutorialType::EquipWeapon;
        // Both gun tabs offer the shooting video until it is complete, and from then on the one
        // about equipping a weapon.
        case ItemType::LightWeapon:
        case ItemType::HeavyWeapon:
            return videos.IsTutorialComplete(VideoTutorialType::Shooting) ? VideoTutorialType::EquipWeapon
                                                                          : VideoTutorialType::Shooting;
        case ItemType::Explosive: return VideoTutorialType::GrenadeActivating;
        case ItemType::Mechanism: return VideoTutorialType::ContextMenu;
        case ItemType::Favorite: return VideoTutorialType::SavingObjects;
        default: return VideoTutorialType::None;
    }
}

// Decides only the click sound. Explosives count as weapons here although they have a tutorial of
// their own.
bool IsWeaponTab(ItemType type) {
    return type == ItemType::ColdWeapon || type == ItemType::LightWeapon || type == ItemType::HeavyWeapon ||
           type == ItemType::Explosive;
}

} // namespace

void CategoryTabView::Describe(TypeBuilder<CategoryTabView>& type) {
    type.Field("TabButton", &CategoryTabView::tabButton);
    type.Field("Image", &CategoryTabView::image);
}

void CategoryTab::Describe(TypeBuilder<CategoryTab>& type) {
    type.Base<UiElement>();
    // The container has to supply this service when it builds a tab.
    type.Constructor<VideoTutorialService&>();
    type.Property("TabType", &CategoryTab::TabType);
    type.Property("IsActive", &CategoryTab::IsActive);
}

// Only stores the values. Once the tab is initialized, new icons show up no sooner than the next
// Activate or Deactivate.
void CategoryTab::SetData(ItemType type, std::shared_ptr<Sprite> defaultIcon, std::shared_ptr<Sprite> activeIcon) {
    _tabType = type;
    _defaultIcon = std::move(defaultIcon);
    _activeIcon = std::move(activeIcon);
}

void CategoryTab::InitializeInternal() {
    Listen(*View().tabButton, {this, &CategoryTab::TabButton_OnClick});
    View().image->sprite = _defaultIcon;
    UiElementBase::InitializeInternal();
}

void CategoryTab::DestroyInternal() {
    // The tab closes the slots filed under it, skipping those that are already gone, before the
    // base class tears down the tab itself.
    for (const auto& [name, slot] : _items) {
        if (slot) Ui().CloseUiElement(*slot);
    }
    _items = {};
    UiElementBase::DestroyInternal();
}

void CategoryTab::AddToTab(const std::string& name, UiElement& element) {
    if (_items.contains(name)) throw ArgumentError(fmt::format("The tab {} has {} already", EnumName(_tabType), name));
    _items.Add(name, element);
    // A slot takes on the tab's present state, so one added to an inactive tab stays hidden until
    // Activate.
    element.GetSceneObject().SetActive(_isActive);
}

UiElement& CategoryTab::GetItem(const std::string& name) const {
    const Ref<UiElement>* item = _items.Find(name);
    // Fails both for a name that was never added and for one whose element no longer exists, so
    // the returned reference is valid at that moment.
    if (!item || !*item) throw KeyNotFoundError(fmt::format("The tab {} has no {}", EnumName(_tabType), name));
    return **item;
}

void CategoryTab::TabButton_OnClick() {
    const VideoTutorialType video = TutorialOf(_tabType, _videoTutorials);
    if (video != VideoTutorialType::None) _videoTutorials.ShowTutorial(video, false);
    PlaySound(IsWeaponTab(_tabType) ? SoundName::UiClickSelectWeapon : SoundName::UiButtonTapOn);
    onTabClick(_tabType);
}

void CategoryTab::Activate() {
    _isActive = true;
    SetSlotsActive(true);
    View().image->sprite = _activeIcon;
}

void CategoryTab::Deactivate() {
    _isActive = false;
    SetSlotsActive(false);
    View().image->sprite = _defaultIcon;
}

// Entries stay in the map after their element is gone, hence the test before each use.
void CategoryTab::SetSlotsActive(bool active) {
    for (const auto& [name, slot] : _items) {
        if (slot) slot->GetSceneObject().SetActive(active);
    }
}

} // namespace yard
