#pragma once

namespace yard {

class SceneObject;
class Transform;

/// One of the scene's roots that only hold things: "Objects", "Humans", "Debris", "Level" or "Tools".
bool IsSceneContainer(const Transform& transform);

/// The item that a transform is a piece of: its topmost ancestor below a scene container, or its true root.
Transform& ItemRoot(Transform& transform);
SceneObject& ItemRoot(const SceneObject& object);

} // namespace yard
