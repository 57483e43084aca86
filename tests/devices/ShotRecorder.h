/*
 * This component stores what three messages bring to its object, so a test can read them back in
 * order of arrival. Describe ties each message to its handler, and On attaches the recorder.
 */
#pragma once

#include <vector>

#include "devices/weapons/Shot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "world/Messages.h"

namespace yard {

/// Notes the bullets that enter and leave its object, and the fragments that strike it.
class ShotRecorder final : public Component {
public:
    std::vector<Shot> shots;
    std::vector<Shot> exits;
    std::vector<float> fragments;

    static void Describe(TypeBuilder<ShotRecorder>& type) {
        type.Method(Messages::kShot, &ShotRecorder::OnShot);
        type.Method(Messages::kExitShot, &ShotRecorder::ExitShot);
        type.Method(Messages::kOnFragmentHit, &ShotRecorder::OnFragmentHit);
    }
    static ShotRecorder& On(SceneObject& object) {
        // The type is registered before the component is added, so a test need not do it first.
        TypeRegistry::Global().Add<ShotRecorder>();
        return object.AddComponent<ShotRecorder>();
    }

    void OnShot(const Shot& shot) { shots.push_back(shot); }
    void ExitShot(const Shot& shot) { exits.push_back(shot); }
    void OnFragmentHit(float force) { fragments.push_back(force); }
};

} // namespace yard
