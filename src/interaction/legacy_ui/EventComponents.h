#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

class Collider;
class Image;
class PhysicalBeh;
class RectTransform;
struct Collision;

/// What a template wires to an event (bindings), and what code adds to it (listeners).
struct EventList {
    Bindings bindings;
    Event<> listeners;

    static void Describe(TypeBuilder<EventList>& type);
    void Raise(const Component& raiser) const;
};

/// Raises its actions on a hard enough impact.
class OnCollideAction final : public Component {
public:
    float impactForceThreshold = 0;
    /// The chance, 0..1, that a qualifying impact raises the actions.
    float dispatchChance = 1;
    /// Leave null to allow any collider to trigger the event.
    Ref<Collider> collider;
    EventList actions;

    static void Describe(TypeBuilder<OnCollideAction>& type);

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Takes companions along when the player deletes its object, and says so.
class OnDeleteAction final : public Component {
public:
    EventList event;
    std::vector<Ref<SceneObject>> destroyWith;

    static void Describe(TypeBuilder<OnDeleteAction>& type);
    /// The message that the move tools send to what the player deletes.
    void OnUserDelete();
};

/// The same for every way its object ends.
class OnDestructionAction final : public Component {
public:
    EventList event;
    std::vector<Ref<SceneObject>> destroyWith;

    static void Describe(TypeBuilder<OnDestructionAction>& type);

private:
    void OnDestroy() override;
};

/// Raises its event when the watched object disintegrates.
class OnDisintegrateAction final : public Component {
public:
    Ref<PhysicalBeh> physicalBeh;
    EventList event;

    static void Describe(TypeBuilder<OnDisintegrateAction>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Disintegrated(PhysicalBeh& object);

    Ref<PhysicalBeh> _watched;
};

/// Turns the pointer's events over its interface element into event lists.
class UiEventEmitter final : public Component, public IPressHandler, public IHoverHandler {
public:
    EventList mouseEntered, mouseExited, mouseDown, mouseUp, mouseClicked;

    static void Describe(TypeBuilder<UiEventEmitter>& type);

    void OnPointerEnter(const PointerEvent&) override { mouseEntered.Raise(*this); }
    void OnPointerExit(const PointerEvent&) override { mouseExited.Raise(*this); }
    void OnPointerDown(const PointerEvent&) override { mouseDown.Raise(*this); }
    void OnPointerUp(const PointerEvent&) override { mouseUp.Raise(*this); }
    void OnClick(const PointerEvent&) override { mouseClicked.Raise(*this); }
};

/// Only the pointer's coming and going; presses pass on to the parents.
class UiHoverEventEmitter final : public Component, public IHoverHandler {
public:
    EventList mouseEntered, mouseExited;

    static void Describe(TypeBuilder<UiHoverEventEmitter>& type);

    void OnPointerEnter(const PointerEvent&) override { mouseEntered.Raise(*this); }
    void OnPointerExit(const PointerEvent&) override { mouseExited.Raise(*this); }
};

/// Sizes an image to cover its box, overflowing one side, or to fit inside it, keeping the sprite's proportions.
class UiCoverImage final : public Component {
public:
    enum class ImageMode { Cover, Contain };

    Ref<Image> image;
    Ref<RectTransform> boxTransform;
    ImageMode mode = ImageMode::Cover;

    static void Describe(TypeBuilder<UiCoverImage>& type);
    void Fit();

private:
    void OnStart() override { Fit(); }
    void OnRectResized() override;
};

void Describe(EnumBuilder<UiCoverImage::ImageMode>& type);

/// Kept for templates of the older interface; it shows nothing.
class HUDFPS final : public Component {};

} // namespace yard
