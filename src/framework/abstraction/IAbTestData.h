#pragma once

namespace yard {

/// A record whose members an A/B manifest overrides by their registered names. Inherit it virtually.
class IAbTestData {
public:
    virtual ~IAbTestData() = default;
};

} // namespace yard
