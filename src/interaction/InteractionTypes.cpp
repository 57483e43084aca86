/*
 * Puts the component types of the camera, the resize handles, the tools and the touch input into
 * the caller's registry in one call, then passes the same registry to RegisterEditingTypes, which
 * adds the editing types. Nothing is kept here between calls.
 */
#include "interaction/InteractionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "interaction/camera/CameraController.h"
#include "interaction/camera/CameraManager.h"
#include "interaction/camera/CameraShakeController.h"
#include "interaction/legacy_ui/EditingTypes.h"
#include "interaction/resize/ResizableSliceBehaviour.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/MoveTool.h"
#include "interaction/tools/MoveTouchTool.h"
#include "interaction/tools/SelectionToolHandler.h"
#include "interaction/tools/ToolManager.h"
#include "interaction/touch/TouchInputManager.h"

namespace yard {

void RegisterInteractionTypes(TypeRegistry& registry) {
    registry.Add<CameraController, CameraManager, CameraShakeController, ResizeHandles, ResizableSliceBehaviour,
                 MoveTool, MoveTouchTool, SelectionToolHandler, ToolManager, TouchInputManager>();
    RegisterEditingTypes(registry);
}

} // namespace yard
