/*
 * Keeps a limb's status display in place and up to date, and switches its object on and off. It
 * listens to the world's toggle from creation and to the limb's disintegration from the start, and
 * OnDestroy takes both handlers back. Disintegration is final: later toggles are ignored.
 */
#include "bodies/limbs/BodyPartStatusBehaviour.h"

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

void BodyPartStatusBehaviour::Describe(TypeBuilder<BodyPartStatusBehaviour>& type) {
    type.Field("bodyPart", &BodyPartStatusBehaviour::bodyPart);
    type.Field("deadSprite", &BodyPartStatusBehaviour::deadSprite);
    type.Field("barSprite", &BodyPartStatusBehaviour::barSprite);
    type.Field("bar", &BodyPartStatusBehaviour::bar);
    type.Field("barMaxWidth", &BodyPartStatusBehaviour::barMaxWidth);
}

void BodyPartStatusBehaviour::OnCreate() {
    _renderer = GetComponent<SpriteRenderer>();
    if (World::main) World::main->limbStatusToggled += {this, &BodyPartStatusBehaviour::OnLimbStatusToggled};
    GetTransform().SetLocalPosition(Vec2());
    GetTransform().SetLocalAngle(0);
    // The display starts in the state the world has now, since the event only reports later
    // changes. Without a world it stays hidden.
    Owner().SetActive(World::main && World::main->showLimbStatus);
}

void BodyPartStatusBehaviour::OnStart() {
    PhysicalBeh* limb = bodyPart ? bodyPart->physicalBeh.Get() : nullptr;
    if (!limb) return;
    limb->onDisintegration += {this, &BodyPartStatusBehaviour::OnDisintegration};
    // The limb may have disintegrated before the handler was added, so its flag is read as well.
    if (limb->isDisintegrated) Owner().SetActive(false);
}

void BodyPartStatusBehaviour::OnLateFrame() {
    if (!bodyPart || !bodyPart->physicalBeh || bodyPart->physicalBeh->isDisintegrated) return;
    // It hangs over the limb without turning with it.
    GetTransform().SetPositionAndAngle(Vec2(bodyPart->GetTransform().Position()), 0);
    if (_renderer && _renderer->IsVisible()) ShowHealth();
}

// Needs both bodyPart and _renderer, which OnLateFrame checks before the call.
void BodyPartStatusBehaviour::ShowHealth() {
    const BodyPartBehaviour& limb = *bodyPart;
    if (!limb.IsConsideredAlive()) {
        _renderer->sprite = deadSprite;
        if (bar) bar->Owner().SetActive(false);
        return;
    }
    _renderer->sprite = barSprite;
    if (!bar) return;
    const float flow = limb.liquidFlowBehaviour ? limb.liquidFlowBehaviour->bloodFlow : 1;
    // Blood loss empties the bar as injury does: health 50 of 100 with flow 0.8 fills 0.4 of it.
    const float fill = Clamp01(limb.health / limb.initialHealth) * Clamp01(flow);
    bar->SetLocalScale(Vec3(fill * barMaxWidth * kBarSpriteScaleModifier, kBarSpriteScaleModifier, 0));
    // Scaling alone would shrink the bar around its middle, so it also moves left as it empties. A
    // full bar has no shift; at fill 0.4 and barMaxWidth 1 it is -0.006.
    bar->SetLocalPosition(Vec3((fill - 1) * barMaxWidth / 100, 0, 0));
    bar->Owner().SetActive(true);
}

void BodyPartStatusBehaviour::OnLimbStatusToggled(bool show) {
    if (!bodyPart || !bodyPart->physicalBeh || bodyPart->physicalBeh->isDisintegrated) return;
    Owner().SetActive(show);
}

void BodyPartStatusBehaviour::OnDisintegration(PhysicalBeh&) {
    Owner().SetActive(false);
}

void BodyPartStatusBehaviour::OnDestroy() {
    if (World::main) World::main->limbStatusToggled -= {this, &BodyPartStatusBehaviour::OnLimbStatusToggled};
    if (bodyPart && bodyPart->physicalBeh) {
        bodyPart->physicalBeh->onDisintegration -= {this, &BodyPartStatusBehaviour::OnDisintegration};
    }
}

} // namespace yard
