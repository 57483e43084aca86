#pragma once

namespace yard {

template <class Model>
class IDefaultModelCreator {
public:
    virtual ~IDefaultModelCreator() = default;

    virtual Model Create() const = 0;
    /// Brings a loaded model in line with today's content: adds the entries it lacks and reins in impossible values.
    virtual void Complete(Model& model) const = 0;
};

} // namespace yard
