#pragma once

#include <list>

#include "ui/framework/CanvasUiElement.h"

namespace yard {

class ConfigsStorage;
class Image;
class Label;
class MapManager;

class MapSlotView final : public Component {
public:
    Ref<Label> title;
    Ref<Image> image;
    Ref<Button> slotButton;

    static void Describe(TypeBuilder<MapSlotView>& type);
};

class MapsWindowView final : public Component, public IView {
public:
    Ref<Button> backButton;
    Ref<Transform> mapsSlotsRoot;

    static void Describe(TypeBuilder<MapsWindowView>& type);
};

/// One slot for each map on offer; a tap changes to that map.
class MapsWindow final : public CanvasUiElement<MapsWindowView> {
public:
    MapsWindow(const ConfigsStorage& configs, MapManager& mapManager) : _configs(configs), _mapManager(mapManager) {}
    static void Describe(TypeBuilder<MapsWindow>& type);

private:
    /// Listens to its view's button until it is disposed, and so must not move.
    class MapSlot {
    public:
        MapSlot(MapSlotView& view, std::string mapName, MapsWindow& window);
        void Dispose();

    private:
        void SlotButton_OnClick();

        Ref<MapSlotView> _view;
        std::string _mapName;
        MapsWindow& _window;
    };

    void InitializeInternal() override;
    void DestroyInternal() override;

    void InitializeMapsSlots();
    void BackButton_OnClick();

    const ConfigsStorage& _configs;
    MapManager& _mapManager;
    std::list<MapSlot> _mapSlots;
};

} // namespace yard
