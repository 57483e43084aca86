#pragma once

#include "catalogue/CatalogueEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "ui/framework/UiElementBase.h"

namespace yard {

class Image;
class Sprite;
class VideoTutorialService;

class CategoryTabView final : public Component, public IView {
public:
    Ref<Button> tabButton;
    Ref<Image> image;

    static void Describe(TypeBuilder<CategoryTabView>& type);
};

/// One tab of the catalogue and the slots filed under it. Only the active tab's slots are switched on.
class CategoryTab final : public UiElementBase<CategoryTabView> {
public:
    Event<ItemType> onTabClick;

    explicit CategoryTab(VideoTutorialService& videoTutorials) : _videoTutorials(videoTutorials) {}
    static void Describe(TypeBuilder<CategoryTab>& type);

    void SetData(ItemType type, std::shared_ptr<Sprite> defaultIcon, std::shared_ptr<Sprite> activeIcon);
    ItemType TabType() const { return _tabType; }

    /// A name may be filed once.
    void AddToTab(const std::string& name, UiElement& element);
    /// Throws for a name that is not filed.
    UiElement& GetItem(const std::string& name) const;
    bool HasItem(const std::string& name) const { return _items.contains(name); }
    void RemoveFromTab(const std::string& name) { _items.Remove(name); }

    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }

private:
    void InitializeInternal() override;
    void DestroyInternal() override;
    void TabButton_OnClick();
    void SetSlotsActive(bool active);

    VideoTutorialService& _videoTutorials;
    ItemType _tabType = ItemType::None;
    std::shared_ptr<Sprite> _defaultIcon, _activeIcon;
    OrderedMap<std::string, Ref<UiElement>> _items;
    bool _isActive = false;
};

} // namespace yard
