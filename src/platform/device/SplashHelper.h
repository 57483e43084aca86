#pragma once

#include <string>

#include "framework/abstraction/ISplashHelper.h"

namespace yard {

class SplashHelperUtility {
public:
    /// The picture's size on the screen. Type 0 only shrinks it to fit, 1 scales it to fit and 2 to fill; any other
    /// throws `NotImplementedError`.
    static Vec2 CalculateSplashSize(Vec2 textureSize, int splashType = 0);
};

/// Reads the picture from the app's package, blocking.
class SplashHelperAndroid final : public ISplashHelper {
public:
    static constexpr const char* GetMetaDataMethodName = "UtilitiesGetMetaDataInt";
    static constexpr const char* SplashMetaDataKey = "tumbleyard.splash-mode";

    /// Zero until a picture has been loaded.
    Vec2 SplashSize() override { return _splashSize; }
    /// Null when the picture cannot be read.
    std::shared_ptr<Texture> LoadSplash() override;
    /// The texture goes with its last holder.
    void UnloadSplash(const std::shared_ptr<Texture>&) override {}

private:
    Vec2 _splashSize{};
};

/// For platforms without a splash picture: every operation throws `NotImplementedError`.
class SplashHelperDummy final : public ISplashHelper {
public:
    Vec2 SplashSize() override { Refuse(); }
    std::shared_ptr<Texture> LoadSplash() override { Refuse(); }
    void UnloadSplash(const std::shared_ptr<Texture>&) override { Refuse(); }

private:
    [[noreturn]] static void Refuse();
};

/// The splash helper of the platform that the game runs on.
class SplashHelper final : public ISplashHelper {
public:
    Vec2 SplashSize() override { return Implementor().SplashSize(); }
    std::shared_ptr<Texture> LoadSplash() override { return Implementor().LoadSplash(); }
    void UnloadSplash(const std::shared_ptr<Texture>& texture) override { Implementor().UnloadSplash(texture); }

private:
    ISplashHelper& Implementor();

    std::unique_ptr<ISplashHelper> _splashHelperImplementor;
};

enum class PlatformSplashOrientation { Universal = 0, Portrait = 1, Landscape = 2 };

/// One slot for a splash picture that a platform offers.
struct PlatformSplash {
    PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height, int targetDevice,
                   PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal);
    PlatformSplash(std::string serializedPropertyName, std::string description, int targetDevice,
                   PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal)
        : PlatformSplash(std::move(serializedPropertyName), std::move(description), 0, 0, targetDevice, orientation) {}

    bool HasFixedSize() const { return Width > 0 && Height > 0; }
    /// "Phone (640x960, Portrait)"
    std::string ToString() const;

    std::string SerializedPropertyName;
    std::string Description;
    int Width;
    int Height;
    int TargetDevice;
    PlatformSplashOrientation Orientation;
    std::shared_ptr<yard::Texture> Texture;
};

} // namespace yard
