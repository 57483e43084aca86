#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "interaction/tools/ToolBase.h"

namespace yard {

class Joint;
class LineRenderer;
class Material;
class WireBase;

/// The gesture of all wire tools: press on one end, drag a preview line, and let go over the other.
/// A kind of tool adds its kind of joint, and then its kind of wire.
class WireToolBase : public ToolBase {
public:
    std::shared_ptr<Material> wireMaterial;
    float wireWidth = 0.05f;
    Color wireColor = Color::White();
    /// Whether one end may lie in empty space.
    bool allowNothingConnection = true;

    static void Describe(TypeBuilder<WireToolBase>& type) { type.Base<ToolBase>(); }

    void OnToolChosen() override;
    void OnToolUnchosen() override;
    void OnSelect() override;
    void OnHold() override;
    /// The gesture follows frames alone.
    void OnFixedHold() override {}
    void OnDeselect() override;
    /// Fewer than two points lay nothing.
    void OnToolLoadFromSave(const std::vector<Vec2>& generatePoints) override;

protected:
    /// The ends of a wire that is being laid. The first carries the joint; the second may have no object.
    struct Ends {
        PhysicalBeh* first = nullptr;
        Vec2 firstPoint;
        PhysicalBeh* second = nullptr;
        Vec2 secondPoint;
    };

    explicit WireToolBase(std::string materialPath) : _materialPath(std::move(materialPath)) {}

    /// Adds a joint of the tool's kind, with the kind's settings.
    virtual Joint& AddJoint(SceneObject& object) const = 0;
    /// The joint ties both ends: makes the wire that shows it.
    virtual void OnJointCreate(Joint& joint, const Ends& ends) = 0;
    virtual bool CanEndOn(int layer) const;
    virtual void ReportUse() { ToolUsed(); }

    /// A wire on a new object of its own, which one undo removes.
    template <class Wire>
    Wire& AddWire(Joint& joint, std::string undoLabel) {
        Wire& wire = CreateWireObject().AddComponent<Wire>();
        Dress(wire, joint);
        RegisterUndo(wire, std::move(undoLabel));
        return wire;
    }
    /// Gives a new wire its joint and the tool's look.
    void Dress(WireBase& wire, Joint& joint) const;
    static void RegisterUndo(WireBase& wire, std::string label);

    /// On the object that all tools share, and so shared by them.
    LineRenderer& Preview() const;

private:
    void OnCreate() override;

    static SceneObject& CreateWireObject();
    Vec2 SnappedPointer() const;
    PhysicalBeh* GetEndObject() const;
    /// False if the ends allow no wire.
    bool Lay(Ends ends);
    void EndGesture();

    std::string _materialPath;
    /// In the start object's space.
    Vec2 _startOffset;
    Vec2 _startPos;
    bool _hasDragged = false;
};

} // namespace yard
