#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Subscription.h"
#include "engine/physics/Joint.h"
#include "engine/scene/SceneObject.h"
#include "interaction/touch/TouchableComponentBase.h"

namespace yard {

class LineRenderer;
class Material;
class PhysicalBeh;
class PolygonCollider;
class World;

/// A joint between two objects, or between one and a point of the world, that is drawn as a line and can be tapped,
/// stressed, cut and undone.
///
/// The joint sits on the first end's object. The wire and its line sit on an object of their own at the world's
/// origin, so the line's points are world points. Whoever makes a wire fills in the joint and the look before it
/// starts; one that starts without a joint makes its own from the recorded fields.
class WireBase : public TouchableComponentBase, public Messages::ISlice {
public:
    /// The dark colour of older wires.
    static constexpr Color kLegacyColour{0.01568628f, 0.01960784f, 0.06666667f, 1};

    Ref<Joint> untypedJoint;
    /// The first end, which carries the joint.
    Ref<PhysicalBeh> physicalBeh;
    /// The second end; null for a wire that ends in the world.
    Ref<PhysicalBeh> otherPhysicalBeh;
    /// The anchors as they were laid.
    Vec2 jointAnchor;
    Vec2 jointConnectedAnchor;

    std::shared_ptr<Material> wireMaterial;
    /// Below "Materials/" or "Materials/Wires/"; used when there is no material.
    std::string wireMaterialName = "Wires/WireMaterial";
    float wireWidth = 0.05f;
    Color wireColor = Color::White();

    // Recorded at the start
    float currentBreakingForce = kInfinity;
    Vec2 currentAnchor;
    /// In the second end's space or, without one, in that of the wire's root.
    Vec2 currentConnectedAnchor;

    /// Disposed of when the wire goes.
    std::vector<std::shared_ptr<IDisposable>> linkedObjects;

    static void Describe(TypeBuilder<WireBase>& type);
    /// A new, empty "Wire" object.
    static SceneObject& CreateWireObject();

    /// Null until the wire has started.
    Ref<LineRenderer> Line() const { return _lineRenderer; }
    /// The number of the line's segments.
    virtual int GetVertexCount() const { return 12; }
    void SetColor(Color color);
    void SetThickness(float width);
    /// The square of the load over the square of the break force.
    float GetNormalisedStress() const;

    /// The joint breaks in the next step.
    void Slice() override;

    void SelectTool() override;
    Box GetVisualBounds() const override;
    bool IsMouseInsideCollider() const override;
    /// A wire is deleted by destroying it, and needs no warning of that.
    void OnUserDelete() override {}

protected:
    void OnCreate() override;
    void OnStart() override { Initialise(); }
    void OnFrame() override;
    void OnDestroy() override;
    void OnMouseOverlapEvent(bool overlap) override;

    /// Records the joint, or makes it from the records; then builds the line and tells both ends.
    void Initialise();
    /// For a wire that starts without a joint: adds one of its kind to its own object.
    virtual Joint& RebuildJoint() = 0;
    /// The joint exists; the line does not yet.
    virtual void RecordJoint() {}
    virtual SceneObject& ChooseLineObject() { return Owner(); }
    /// The line exists and both ends are known.
    virtual void Created() {}
    /// Puts the line's points where they now belong. By default they lie evenly between the anchors.
    virtual void PlaceVertices(std::vector<Vec2>& vertices);
    virtual void JointBroken() {}

    // From the transforms, so that the line keeps to what is drawn.
    Vec2 DrawnAnchor() const;
    Vec2 DrawnConnectedAnchor() const;

    void ReplaceLegacyColour();
    /// Sets the break force to what the fire at either end has left of `fullForce`.
    void WeakenByBurning(float fullForce);
    /// Plays any clip of the folder at the first end.
    void PlayBreakSound(std::string_view folder);

private:
    void RestoreJoint();
    void LoadMaterial();
    /// Logs once when there is none.
    World* FindWorld();
    void CreateLine();
    void AddColliders();
    void UpdateCollidersBounds();
    void Redraw();
    void ShowStress();
    void TellEnds(std::string_view message);
    bool HasLostAnEnd() const;
    void OnLimbStatusToggled(bool shown);
    void OnJointBroke(Joint& joint);

    Ref<LineRenderer> _lineRenderer;
    Ref<PolygonCollider> _outline;
    /// The line's points when the outline was last fitted to them.
    std::vector<Vec2> _outlinedPoints;
    bool _usedToHaveConnectedBody = false;
    bool _toldNoWorld = false;
    bool _toldNoMaterial = false;
};

} // namespace yard
