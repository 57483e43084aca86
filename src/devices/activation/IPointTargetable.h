#pragma once

namespace yard {

/// Marks a component whose object points somewhere: turning it with two fingers aims it along them.
class IPointTargetable {
public:
    virtual ~IPointTargetable() = default;
};

} // namespace yard
