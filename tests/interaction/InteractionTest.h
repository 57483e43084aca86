#pragma once

#include "engine/render/Camera.h"
#include "interaction/tools/SelectionTool.h"
#include "support/Fingers.h"
#include "support/sandbox/SandboxTest.h"
#include "world/World.h"

namespace yard {

/// The sandbox, driven by fingers at world points.
class InteractionTest : public SandboxTest {
protected:
    static Camera& MainCamera() { return Required(Camera::Main()); }
    static Vec2 ScreenOf(Vec2 world) { return MainCamera().WorldToScreenPoint(world); }
    static Vec2 WorldOf(Vec2 screen) { return MainCamera().ScreenToWorldPoint(screen); }
    static Vec2 PositionOf(const Component& component) { return Vec2(component.GetTransform().Position()); }
    static SelectionTool& Selection() { return *SelectionTool::main; }

    /// A crate on the floor that has started and come to rest.
    PhysicalBeh& RestingCrate(Vec2 position) { return RestingItem("Crate", position); }
    PhysicalBeh& RestingItem(std::string_view name, Vec2 position) {
        PhysicalBeh& item = PlaceItem(name, position);
        RunSeconds(0.5f);
        return item;
    }

    void HoldFor(float seconds) { RunSeconds(seconds); }
};

} // namespace yard
