#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace yard {

class ItemData;

/// Marks a tree whose sounds belong to the simulation.
class AudioSourceSlowdownBeh final : public Component {
public:
    bool isAmbience = false;

    static void Describe(TypeBuilder<AudioSourceSlowdownBeh>& type);
};

/// The move tools refuse to drag an object that has one.
class Undraggable final : public Component {};

/// Says which entry of the catalogue an object was spawned from.
class ItemIdProvider final : public Component {
public:
    static void Describe(TypeBuilder<ItemIdProvider>& type);

    const std::string& ItemId() const { return _itemId; }
    void SetItemId(const ItemData& item);

private:
    std::string _itemId;
};

/// Holds the temperature at which a metal would glow its brightest.
class GlowingHotMetalBehaviour final : public Component {
public:
    float upperTemperatureBound = 1000;

    static void Describe(TypeBuilder<GlowingHotMetalBehaviour>& type);
};

} // namespace yard
