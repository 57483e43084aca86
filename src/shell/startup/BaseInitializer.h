#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace yard {

namespace Initialization {

/// The work of one game state.
class IInitializable : public IDisposable {
public:
    /// The state is being entered.
    virtual void Initialize() = 0;
    /// The state is being left.
    virtual void OnStateChanged() = 0;
};

} // namespace Initialization

class BaseInitializer : public Object, public Initialization::IInitializable {
public:
    static constexpr char kInGameScene[] = "InGameScene";

    void Dispose() final { InternalDispose(); }

private:
    virtual void InternalDispose() {}
};

} // namespace yard
