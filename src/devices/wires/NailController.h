#pragma once

#include <string>

#include "catalogue/GameContentNames.h"
#include "engine/scene/SceneObject.h"
#include "interaction/touch/TouchableComponentBase.h"

namespace yard {

class HingeJoint;
class PhysicalBeh;
class SpriteRenderer;

/// A pin: a hinge from its own object to another or to the world, shown by a small sprite. Whoever adds it fills in
/// the fields before it starts.
class NailController final : public TouchableComponentBase, public Messages::ISlice {
public:
    /// For bodies of mass 5; heavier ones get a stronger pin. A finite one also weakens as either object burns.
    float breakingThreshold = kInfinity;
    /// Null for a pin into the world.
    Ref<PhysicalBeh> other;
    Vec2 localAnchor;
    bool usedToHaveConnectedBody = false;
    std::string pinSpritePath{GameAssets::PinSprite};

    static void Describe(TypeBuilder<NailController>& type);

    /// Despite its name, true for a pin between two objects.
    bool AttachedToWall() const { return other != nullptr; }
    /// These are null until the pin has started.
    Ref<HingeJoint> Hinge() const { return _joint; }
    Ref<SpriteRenderer> PinRenderer() const { return _pinRenderer; }

    /// The hinge breaks in the next step.
    void Slice() override;
    Box GetVisualBounds() const override;
    /// A pin goes with its object, and needs no warning of that.
    void OnUserDelete() override {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { ShowPin(true); }
    void OnDisable() override { ShowPin(false); }
    void OnFrame() override;
    void OnLateFrame() override { SyncChildPos(); }
    void OnStep() override;
    void OnJointBreak(Joint& joint) override;
    void OnDestroy() override;

    void CreateJoint();
    void CreateSprite();
    void SyncChildPos() const;
    void ShowPin(bool shown) const;

    Ref<PhysicalBeh> _physicalBeh;
    Ref<HingeJoint> _joint;
    /// On an object of its own, so that it keeps its size whatever it is pinned to.
    Ref<SpriteRenderer> _pinRenderer;
    float _initialBreakForce = kInfinity;
};

} // namespace yard
