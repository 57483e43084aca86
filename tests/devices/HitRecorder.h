#pragma once

#include <vector>

#include "devices/weapons/Shot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "world/Messages.h"
#include "world/decals/DecalData.h"

namespace yard {

/// Notes the bullets that enter and leave its object, the fragments that strike it, the blows that break it and
/// the marks left on it.
class HitRecorder final : public Component {
public:
    std::vector<Shot> shots;
    std::vector<Shot> exits;
    std::vector<float> fragments;
    std::vector<Vec2> breaks;
    int decals = 0;

    static void Describe(TypeBuilder<HitRecorder>& type) {
        type.Method(Messages::kShot, &HitRecorder::OnShot);
        type.Method(Messages::kExitShot, &HitRecorder::ExitShot);
        type.Method(Messages::kOnFragmentHit, &HitRecorder::OnFragmentHit);
        type.Method(Messages::kBreak, &HitRecorder::Break);
        type.Method(Messages::kDecal, &HitRecorder::Decal);
    }
    static HitRecorder& On(SceneObject& object) {
        TypeRegistry::Global().Add<HitRecorder>();
        return object.AddComponent<HitRecorder>();
    }

    void OnShot(const Shot& shot) { shots.push_back(shot); }
    void ExitShot(const Shot& shot) { exits.push_back(shot); }
    void OnFragmentHit(float force) { fragments.push_back(force); }
    void Break(Vec2 push) { breaks.push_back(push); }
    void Decal(const DecalAdditionalData&) { ++decals; }
};

} // namespace yard
