#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "framework/logging/CustomDebug.h"

namespace yard {

/// Base of a settings asset T that lies at the top of the resources under the name of its class.
/// T's Describe begins with `type.Base<Asset>()`. Main thread only.
template <class T>
class AssetSingleton : public Asset {
public:
    static const std::string& FileName() { return TypeOf<T>().name; }

    /// The asset, or else a default one that stays for the run.
    static T& Instance() { return *SharedInstance(); }
    static const std::shared_ptr<T>& SharedInstance() {
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            CachedInstance() = std::make_shared<T>();
        }
        return CachedInstance();
    }

    /// Makes no default, but counts one that Instance has made.
    static bool DoesInstanceExist() {
        if (!CachedInstance()) CachedInstance() = Resources::FindByTypeName<T>();
        return CachedInstance() != nullptr;
    }

private:
    struct Cache {
        std::shared_ptr<T> instance;
    };

    static std::shared_ptr<T>& CachedInstance() { return PerRun<Cache>().instance; }
};

} // namespace yard
