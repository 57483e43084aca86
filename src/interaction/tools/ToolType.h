#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

/// Each name is that of the tool's class, where there is one. The numbers are stored in custom objects.
enum class ToolType {
    None,
    MoveTool,
    MoveTouchTool,
    Nail,
    FragileBindingWireTool,
    ToughBindingWireTool,
    WoodStructTool,
    ActivatableWireTool,
    SpringJointWireTool,
    SliderTool,
    SerpentineBeltTool,
    FragileElasticWireTool,
    ToughWireTool,
    PyroPowerTool,
    PushPowerTool,
    PullPowerTool,
    CableTool,
    ElasticWireTool,
    PowerElectroWireTool,
    PhaseLinkTool,
    LightningTool,
    LiftPowerTool,
    HeatPipeTool,
    ElectroWireTool,
    BloodWireTool,
    DestructibleActivatableWireTool,
};

void Describe(EnumBuilder<ToolType>& type);

} // namespace yard
