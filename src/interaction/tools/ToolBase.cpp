/*
 * Supplies what the tools share: the injected services, a lazily found physics body and the usage
 * report. Construct hands over the services after the object is made, so the pointers start out
 * null. The enum names registered here link a ToolType to its class.
 */
#include "interaction/tools/ToolBase.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/ports/IPopups.h"
#include "world/ports/ISandboxAnalytics.h"

namespace yard {

void ToolBase::Describe(TypeBuilder<ToolBase>& type) {
    type.Inject(&ToolBase::Construct);
}

void ToolBase::Construct(IPopups& popups, ISandboxAnalytics& analytics) {
    _popups = &popups;
    _analytics = &analytics;
}

// The first call looks for a body on the owner or adds one; later calls return the cached
// reference, and search again if that body is gone.
Rigidbody& ToolBase::GetRigidbody() {
    if (!_rigidbody) {
        Rigidbody* body = GetComponent<Rigidbody>();
        if (!body) {
            // A body of our own making floats until a drag sets it up.
            body = &Owner().AddComponent<Rigidbody>();
            body->SetGravityScale(0);
        }
        _rigidbody = body;
    }
    return *_rigidbody;
}

void ToolBase::ToolUsed() {
    // Choosing the plain move tool is not counted as a use, and without injected analytics nothing
    // is sent.
    if (Type() == ToolType::MoveTool || !_analytics) return;
    _analytics->SendGameToolInstantiated(EnumName(Type()));
}

void Describe(EnumBuilder<ToolType>& type) {
    // Keep the order of ToolType and the spelling of the classes: ToolManager::SetTool finds a
    // class in the registry by this name.
    type.Names({"None",
                "MoveTool",
                "MoveTouchTool",
                "Nail",
                "FragileBindingWireTool",
                "ToughBindingWireTool",
                "WoodStructTool",
                "ActivatableWireTool",
                "SpringJointWireTool",
                "SliderTool",
                "SerpentineBeltTool",
                "FragileElasticWireTool",
                "ToughWireTool",
                "PyroPowerTool",
                "PushPowerTool",
                "PullPowerTool",
                "CableTool",
                "ElasticWireTool",
                "PowerElectroWireTool",
                "PhaseLinkTool",
                "LightningTool",
                "LiftPowerTool",
                "HeatPipeTool",
                "ElectroWireTool",
                "BloodWireTool",
                "DestructibleActivatableWireTool"});
}

} // namespace yard
