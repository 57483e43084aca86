#include "engine/widgets/Layout.h"

#include <cstdint>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

/// Which components of an object are interface parts, so that both steps of an axis look at each component once.
class UiParts {
public:
    explicit UiParts(const SceneObject& object) : _object(object) {}

    /// By index, since those who hear of a new size may add components and children.
    void Call(void (UiComponent::*step)(int), int axis) {
        // The first component is the transform.
        for (std::size_t i = 1; i < _object.Components().size(); ++i) {
            Component& component = *_object.Components()[i];
            if (!IsPart(i, component)) continue;
            auto& part = static_cast<UiComponent&>(component);
            if (part.IsActiveAndEnabled()) (part.*step)(axis);
        }
    }

private:
    /// Components are only ever added during a frame, so the answers of the first step hold for the second.
    bool IsPart(std::size_t index, Component& component) {
        if (index >= kMarked) return ComponentCast<UiComponent>(&component) != nullptr;
        const std::uint64_t bit = std::uint64_t{1} << index;
        if (index == _looked) {
            if (ComponentCast<UiComponent>(&component)) _parts |= bit;
            ++_looked;
        }
        return (_parts & bit) != 0;
    }

    static constexpr std::size_t kMarked = 64;

    const SceneObject& _object;
    std::uint64_t _parts = 0;
    std::size_t _looked = 1;
};

void LayOutObject(const SceneObject& object, int axis) {
    UiParts parts(object);
    parts.Call(&UiComponent::FitSelf, axis);
    parts.Call(&UiComponent::Arrange, axis);
}

void LayOutAxis(const SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    LayOutObject(object, axis);
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) LayOutAxis(transform.Child(i).Owner(), axis);
}

/// As LayOutAxis, but only where something has changed since. An object without a rectangle has no parts, and its
/// children are looked at.
void LayOutChangesOnAxis(const SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    if (RectTransform* rect = RectTransform::Find(object)) {
        if (!rect->AwaitsLayout(axis)) return;
        rect->BeginLayout(axis);
        // Laid out or not, the walk goes on, so that no changed object below waits for another change.
        Guarded([&] { LayOutObject(object, axis); }, object.Name());
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) LayOutChangesOnAxis(transform.Child(i).Owner(), axis);
}

Extent MeasureParts(const SceneObject& object, int axis) {
    Extent largest;
    for (const auto& component : object.Components()) {
        const auto* part = ComponentCast<UiComponent>(component.get());
        if (!part || !part->Enabled()) continue;
        if (const auto extent = part->MeasureContent(axis)) largest = SideBySide(std::array{largest, *extent});
    }
    return largest;
}

/// The component as a `T`, or null. Nothing derives from a final class, so the component's own type answers.
template <class T>
requires std::is_final_v<T> T* AsExactly(Component& component) {
    return &component.GetType() == &TypeOf<T>() ? static_cast<T*>(&component) : nullptr;
}

const LayoutElement* EnabledElement(const Component& beside) {
    const auto* element = beside.GetComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

Extent WithWishes(Extent extent, const LayoutElement& element, int axis) {
    const float minimum = axis == 0 ? element.minWidth : element.minHeight;
    const float preferred = axis == 0 ? element.preferredWidth : element.preferredHeight;
    if (preferred >= 0) extent = {minimum >= 0 ? minimum : preferred, preferred};
    extent.minimum = std::max(extent.minimum, minimum);
    extent.preferred = std::max(extent.preferred, extent.minimum);
    extent.grow = axis == 0 ? element.growWidth : element.growHeight;
    return extent;
}

} // namespace

void RebuildLayout(SceneObject& root) {
    LayOutAxis(root, 0);
    LayOutAxis(root, 1);
}

void LayOutChanges(SceneObject& root) {
    LayOutChangesOnAxis(root, 0);
    LayOutChangesOnAxis(root, 1);
}

Extent MeasureElement(const RectTransform& rect, const LayoutElement* element, int axis) {
    const float given = rect.GivenSize(axis);
    const Extent own = given >= 0 ? Extent{given, given} : MeasureParts(rect.Owner(), axis);
    return element ? WithWishes(own, *element, axis) : own;
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<UiComponent>();
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("growWidth", &LayoutElement::growWidth);
    type.Field("growHeight", &LayoutElement::growHeight);
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutElement::BeforeLayout() {
    if (_seen.Changed(minWidth, minHeight, preferredWidth, preferredHeight, growWidth, growHeight, ignoreLayout)) {
        RelayOut();
    }
}

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
    type.Base<UiComponent>();
    type.Field("width", &SizeFitter::width);
    type.Field("height", &SizeFitter::height);
    type.Field("maxWidth", &SizeFitter::maxWidth);
    type.Field("maxHeight", &SizeFitter::maxHeight);
}

void SizeFitter::FitSelf(int axis) {
    if (!(axis == 0 ? width : height)) return;
    Extent extent = MeasureParts(Owner(), axis);
    if (const LayoutElement* element = EnabledElement(*this)) extent = WithWishes(extent, *element, axis);
    const float limit = axis == 0 ? maxWidth : maxHeight;
    GetRect().FitSize(axis, limit > 0 ? std::min(extent.preferred, limit) : extent.preferred);
}

void SizeFitter::BeforeLayout() {
    if (_seen.Changed(width, height, maxWidth, maxHeight)) RelayOut();
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<UiComponent>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
}

void LayoutGroup::BeforeLayout() {
    if (_seen.Changed(padding, align)) RelayOut();
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    const std::vector<Transform*>& children = GetTransform().Children();
    std::vector<Item> items;
    items.reserve(children.size());
    for (const Transform* child : children) {
        if (!child->Owner().ActiveSelf()) continue;
        const Item item = ItemOf(child->Owner());
        if (!item.rect || item.rect->IsPendingDestroy()) continue;
        if (!item.element || !item.element->ignoreLayout) items.push_back(item);
    }
    return items;
}

LayoutGroup::Item LayoutGroup::ItemOf(const SceneObject& object) {
    // One walk finds the first of each, as looking for them one after the other would; the transform is neither.
    RectTransform* rect = nullptr;
    const LayoutElement* element = nullptr;
    const auto& components = object.Components();
    for (std::size_t i = 1; i < components.size() && !(rect && element); ++i) {
        Component& component = *components[i];
        if (!rect) {
            rect = AsExactly<RectTransform>(component);
            if (rect) continue;
        }
        if (!element) element = AsExactly<LayoutElement>(component);
    }
    return {rect, element && element->Enabled() ? element : nullptr};
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRect().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    // The alignments are listed as a three-by-three grid, from the top left.
    const int cell = static_cast<int>(align);
    const float fraction = static_cast<float>(axis == 0 ? cell % 3 : cell / 3) / 2;
    return (axis == 0 ? padding.left : padding.top) + (InnerSize(axis) - size) * fraction;
}

void LayoutGroup::PlaceItem(RectTransform& item, int axis, float start, float size, float scale) {
    const float pivot = axis == 0 ? item.Pivot().x : 1 - item.Pivot().y;
    item.FitInto(axis, start + size * scale * pivot, size);
}

} // namespace yard
