#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace yard {

/// Something that can be alive. Sits on the root of its item.
class LivingBeing : public Component {
public:
    using Registry = std::map<Ref<Transform>, Ref<LivingBeing>>;

    /// Every being that exists, alive or not, in order of creation. The world empties it when it is created.
    static Registry& AliveByTransform();
    /// The being on exactly that transform, or null.
    static LivingBeing* Find(Transform* transform);

    virtual bool IsAlive() const = 0;

protected:
    void AddToDictionary();
    void RemoveFromDictionary();
};

} // namespace yard
