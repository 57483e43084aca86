/*
 * Gives the physics tests a fixture with ready-made bodies, a recorder for the hooks an object
 * receives, and a comparison of points with a tolerance. A test spawns its scene through the
 * fixture, attaches a recorder beside the component it watches, runs steps, and then reads what
 * was noted.
 */
#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace yard {

inline constexpr float kGravity = 9.81f;

/// Writes down the physics hooks that reach its object: "+", "=" and "-" for contacts, "(", "~" and ")" for triggers.
class HookRecorder final : public Component {
public:
    // The marks stand in the order of arrival, so a test can check the sequence of hooks as well
    // as their number.
    std::string marks;
    Collision begin, stay;
    // Entries are added for each break and none is taken out, so the size counts breaks even after
    // the joints are gone.
    std::vector<Ref<Joint>> broken;
    Action onBegin;

    long Count(char mark) const { return std::ranges::count(marks, mark); }

private:
    void OnCollisionEnter(const Collision& collision) override {
        marks += '+';
        begin = collision;
        // Called last, so the action can already read the new mark and the stored collision.
        onBegin();
    }
    void OnCollisionStay(const Collision& collision) override {
        marks += '=';
        stay = collision;
    }
    void OnCollisionExit(const Collision&) override { marks += '-'; }
    void OnTriggerEnter(Collider&) override { marks += '('; }
    void OnTriggerStay(Collider&) override { marks += '~'; }
    void OnTriggerExit(Collider&) override { marks += ')'; }
    void OnJointBreak(Joint& joint) override { broken.emplace_back(joint); }
};

inline ::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    // The tolerance itself still passes. A NaN coordinate makes the comparison false and so counts
    // as a failure.
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

class PhysicsTest : public EngineTest {
protected:
    /// A collider without a body, its top at y = 0.
    Collider& Floor() {
        return Spawn(R"({"position": [0, -1], "layer": "Bounds", "components": {"BoxCollider": {"size": [200, 2]}}})")
            .RequireComponent<Collider>();
    }
    /// A dynamic unit box.
    Rigidbody& Crate(Vec2 position, float mass = 1) {
        SceneObject& crate = Spawn(R"({"layer": "Objects", "components": {"Rigidbody": {}, "BoxCollider": {}}})");
        // The crate is spawned first and moved afterwards, but before any step, so it does not
        // sweep from its first place to this one.
        crate.GetTransform().SetPosition(position);
        crate.RequireComponent<Rigidbody>().SetMass(mass);
        return crate.RequireComponent<Rigidbody>();
    }
    // Every call adds a new recorder with an empty history, so hooks that came earlier are not in
    // it.
    static HookRecorder& Record(Component& beside) { return beside.Owner().AddComponent<HookRecorder>(); }
    template <class T>
    static T& Part(SceneObject& root, std::string_view name) {
        return Required(root.GetTransform().FindDescendant(name)).RequireComponent<T>();
    }
};

} // namespace yard
