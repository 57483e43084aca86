#pragma once

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace yard {

class Batch;
struct Paint;

/// Where a renderer shows in relation to the sprite masks of its scope.
enum class MaskInteraction { None, Inside, Outside };
void Describe(EnumBuilder<MaskInteraction>& type);

/// Base of what cameras draw. The order is: sorting layer, sorting order, larger z first, older first.
/// While a camera sees it, its object's components get `OnWillDraw` beforehand, also when nothing is really drawn.
class Renderer : public Component {
public:
    /// Shared with others; null draws the picture times the colour.
    std::shared_ptr<Material> material;
    /// Shader values of this renderer alone. They do not cost a draw call, as a material of its own does not.
    PropertyBlock properties;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Event<bool> visibilityChanged;

    static void Describe(TypeBuilder<Renderer>& type);

    /// Replaces `material` with a copy, unless it is one already.
    Material& OwnMaterial();
    /// Whether a camera had it in view in the last frame.
    bool IsVisible() const { return _visible; }

    /// In the world, around all that `Draw` draws.
    virtual Box WorldBounds() const = 0;
    /// Emits triangles, in world units unless it sets a transform. Only called while the display draws.
    virtual void Draw(Batch& batch) = 0;

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// With the material and the properties, and no picture.
    Paint BasePaint() const;
    /// Takes it out of the cameras' list while it has nothing to show, so that culling need not look at it; it then
    /// reads as not visible. Enabling it again, or waking it, puts it back.
    void SetDormant(bool dormant);
    bool IsDormant() const { return _dormant; }

private:
    friend class RenderScene;

    void SetVisible(bool visible);

    std::shared_ptr<Material> _ownMaterial;
    std::size_t _listIndex = 0;
    /// Whether a camera had it in view in this frame, kept here only while it is out of the cameras' list.
    bool _seen = false;
    bool _visible = false;
    bool _inList = false;
    bool _dormant = false;
};

} // namespace yard
