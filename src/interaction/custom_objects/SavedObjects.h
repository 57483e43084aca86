#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "interaction/tools/ToolType.h"

namespace yard {

class Texture;

/// One object of a custom object. Positions here and below are from the group's centre.
struct MinorSavedObject {
    /// The name of its catalogue template.
    std::string type;
    Vec2 pos;
    /// Degrees; a quaternion in the file.
    float angle = 0;
    Vec3 scale{1, 1, 1};
    std::string id;
};

/// One pin or wire.
struct ConnectionSavedObject {
    /// The tool that lays it.
    ToolType type = ToolType::None;
    float length = 0;
    Vec2 firstObjConnectionPos;
    Vec2 nextObjConnectionPos;
};

/// A custom object, as its file holds it.
struct MajorSavedObject {
    std::string name;
    Vec2 centerPoint;
    std::vector<MinorSavedObject> listOfObjects;
    /// Pins first.
    std::vector<ConnectionSavedObject> listOfConnections;

    std::string ToJsonText() const;
    /// Throws unless the text is a sound record of a sensible size.
    static MajorSavedObject Parse(std::string_view text);
};

/// On the message bus after a save.
struct CustomObjectData {
    std::shared_ptr<Texture> texture;
    MajorSavedObject majorSavedObject;
};

/// On the message bus after a deletion.
struct RemoveCustomObjectData {
    std::string name;
};

} // namespace yard
