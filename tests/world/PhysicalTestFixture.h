#pragma once

#include <string>

#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"

namespace yard {

/// Spawns plain boxes with a physical object under "Objects" and starts them.
class PhysicalTest : public SandboxTest {
protected:
    /// `extra` is spliced into the components of the box, `"PhysicalBeh": {...}` replaces its physical object.
    PhysicalBeh& SpawnBox(Vec2 position, std::string_view extra = "", std::string_view physical = "") {
        return SpawnShape(position, R"("BoxCollider": {"size": [1, 1]})", extra, physical);
    }

    PhysicalBeh& SpawnShape(Vec2 position, std::string_view collider, std::string_view extra = "",
                            std::string_view physical = "") {
        std::string json = R"({"layer": "Objects", "components": {"SpriteRenderer": {"sprite": "Sprites/Items/Crate"},
            "Rigidbody": {"mass": 1},)";
        json += std::string(collider) + ",";
        if (!extra.empty()) json += std::string(extra) + ",";
        json += physical.empty()
                    ? R"("PhysicalBeh": {"properties": "PhysicalProperties/Wood", "spawnSpawnParticles": false}}})"
                    : std::string(physical) + "}}";
        SceneObject& box = Spawn(json, {&Ports().GetElement("Objects").GetTransform(), Vec3(position, 0)});
        RunFrames();
        return box.RequireComponent<PhysicalBeh>();
    }

    /// Floats where it is put.
    PhysicalBeh& SpawnFloating(Vec2 position, std::string_view physical = "") {
        return SpawnBox(position, R"("Rigidbody": {"type": "Kinematic"})", physical);
    }
};

} // namespace yard
