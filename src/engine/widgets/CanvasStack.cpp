/*
 * Lays out, orders, draws and hit-tests the canvases of the run. In the layout phase each active
 * root is fitted to the screen before its tree is laid out. Drawing and hit-testing share one flat
 * list, which ItemCollector builds anew for each call of Items by walking the trees and passing a
 * CanvasState down. Drawing runs through that list forwards and hit-testing backwards, so what is
 * drawn last is hit first.
 */
#include "engine/widgets/CanvasStack.h"

#include <deque>

#include "engine/render/Batch.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutMarks.h"

namespace yard {
namespace {

/// Walks canvas trees and sorts what it finds.
class ItemCollector {
public:
    void AddTree(const Canvas& root) { Visit(root.Owner(), CanvasState{}, NewSheet(root)); }

    std::vector<CanvasItem> BackToFront() {
        // Ranks compare by layer first and then by order: (1, 0) lies over (0, 100). The sort must
        // be stable, because sheets of equal rank keep the order of the walk, which puts a nested
        // canvas over the whole sheet of its root.
        std::ranges::stable_sort(_sheets, {}, &Sheet::rank);
        std::vector<CanvasItem> items;
        for (const Sheet& sheet : _sheets) items.insert(items.end(), sheet.items.begin(), sheet.items.end());
        return items;
    }

private:
    /// The items that sort together under one canvas.
    struct Sheet {
        const Canvas* canvas = nullptr;
        std::pair<int, int> rank;
        std::vector<CanvasItem> items;
    };

    Sheet* NewSheet(const Canvas& canvas) {
        _sheets.push_back({&canvas, {canvas.sortingLayer.Position(), canvas.sortingOrder}, {}});
        return &_sheets.back();
    }

    void Visit(const SceneObject& object, CanvasState state, Sheet* sheet) {
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) return;
            // The root already has its sheet from AddTree and must not open a second one here.
            if (canvas->overrideSorting && canvas != sheet->canvas) {
                sheet = NewSheet(*canvas);
                // Only the clip is dropped. Tint, shift and pointer catching from the ancestors
                // still hold for the nested canvas.
                state.clip.reset();
            }
        }
        // Runs over all components before an item is stored, so a group also affects drawables
        // that come before it on the same object.
        Apply(object, &UiComponent::Affect, state);
        for (const auto& component : object.Components()) {
            auto* drawable = ComponentCast<CanvasDrawable>(component.get());
            if (drawable && component->Enabled()) sheet->items.push_back({component.get(), drawable, state});
        }

        if (object.GetTransform().Children().empty()) return;
        // Comes after this object's items are stored, so clips and shifts from here reach only the
        // children. The state is this call's own copy, which keeps it from the siblings.
        Apply(object, &UiComponent::AffectChildren, state);
        for (const Transform* child : object.GetTransform().Children()) {
            if (child->Owner().ActiveSelf()) Visit(child->Owner(), state, sheet);
        }
    }

    static void Apply(const SceneObject& object, void (UiComponent::*affect)(CanvasState&) const, CanvasState& state) {
        for (const auto& component : object.Components()) {
            const auto* part = ComponentCast<UiComponent>(component.get());
            if (part && part->Enabled()) (part->*affect)(state);
        }
    }

    // Visit holds pointers to sheets while deeper calls add more. A deque leaves its elements in
    // place when it grows at the end, where a vector could move them.
    std::deque<Sheet> _sheets;
};

bool IsWorthDrawing(const CanvasItem& item) {
    // A determinant of 0, as with a scale of 0 on one axis, leaves no area to draw.
    if (item.state.tint.a <= 0 || item.component->GetTransform().LocalToWorld().Determinant() == 0) return false;
    const auto* graphic = ComponentCast<Graphic>(item.component);
    // Only graphics are tested against the clip. Other drawables need no rectangle, so they are
    // kept and left to the batch to clip.
    return !graphic || !item.state.clip || item.state.clip->Overlaps(graphic->GetRect().ScreenRect());
}

} // namespace

CanvasStack::CanvasStack() {
    Engine::On(Phase::Layout) += {this, &CanvasStack::FitAndLayOut};
    Graphics::AddOverlay(*this);
}

CanvasStack& CanvasStack::Get() {
    return PerRun<CanvasStack>();
}

void CanvasStack::Add(Canvas& canvas) {
    std::erase(_canvases, nullptr);
    _canvases.emplace_back(canvas);
}

std::vector<CanvasItem> CanvasStack::Items() const {
    ItemCollector collector;
    for (const Canvas* root : ActiveRoots()) collector.AddTree(*root);
    return collector.BackToFront();
}

SceneObject* CanvasStack::HitTest(const std::vector<CanvasItem>& items, Vec2 screenPosition) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Whatever is skipped in this loop lets the pointer through to the items behind it.
        if (!item->state.catchesPointer || (item->state.clip && !item->state.clip->Contains(screenPosition))) continue;
        const auto* graphic = ComponentCast<Graphic>(item->component);
        if (!graphic || !graphic->catchesPointer || !graphic->IsActiveAndEnabled()) continue;
        if (graphic->GetRect().ContainsScreenPoint(screenPosition, graphic->hitMargin)) return &graphic->Owner();
    }
    return nullptr;
}

void CanvasStack::DrawOverlay(Batch& batch) {
    for (const CanvasItem& item : Items()) {
        if (!IsWorthDrawing(item)) continue;
        Affine transform = item.component->GetTransform().LocalToWorld();
        // The shift moves only the drawing. HitTest does not use it, so the sunken children of a
        // pressed control are still hit where they were.
        transform.origin += item.state.shift;
        batch.SetTransform(transform);
        batch.SetClip(item.state.clip);
        // The guard is set for each item, so one that throws does not take the rest of the overlay
        // with it.
        Guarded([&] { item.drawable->DrawOnCanvas(batch, item.state.tint); }, item.component->ObjectName());
    }
}

std::vector<Canvas*> CanvasStack::ActiveRoots() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases) {
        // This asks whether the object is active, not whether the canvas is enabled: a disabled
        // root is still fitted and laid out, and Visit then leaves it out of the items.
        if (canvas && canvas->Owner().ActiveInHierarchy() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

void CanvasStack::FitAndLayOut() {
    LayoutMarks::Get().AskWatched();
    for (Canvas* root : ActiveRoots()) {
        root->FitToScreen();
        LayOutChanges(root->Owner());
    }
}

} // namespace yard
