#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace yard {

class Texture;

/// The picture that the system shows while the app starts.
class ISplashHelper {
public:
    virtual ~ISplashHelper() = default;

    /// In pixels.
    virtual Vec2 SplashSize() = 0;
    virtual std::shared_ptr<Texture> LoadSplash() = 0;
    virtual void UnloadSplash(const std::shared_ptr<Texture>& texture) = 0;
};

} // namespace yard
