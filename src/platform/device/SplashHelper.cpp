/*
 * Loads the splash picture from the app package, works out its size on the screen and writes the
 * label of a splash slot. A load decodes the bytes, makes the texture and then asks the plug-in
 * for the splash type that picks the scaling rule. The resulting size stays in the helper for
 * later queries, so a load has to come first.
 */
#include "platform/device/SplashHelper.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/net/UrlLoader.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "framework/helpers/Errors.h"
#include "platform/device/PathUtils.h"
#include "platform/device/Utilities.h"

namespace yard {
namespace {

constexpr const char* kSplashFile = "/res/drawable/splash.png";

} // namespace

// Each ratio is texture over screen. A 2000x1000 picture on a 1000x1000 screen has ratios 2 and 1:
// types 0 and 1 divide by 2 and give 1000x500, while type 2 divides by 1 and overflows the width.
// For a 500x250 picture the 1.0 in type 0 prevents enlargement, whereas type 1 divides by 0.5 and
// gives 1000x500.
Vec2 SplashHelperUtility::CalculateSplashSize(Vec2 textureSize, int splashType) {
    const Vec2 ratio = textureSize / Screen::Size();
    switch (splashType) {
        case 0: return textureSize / std::max({ratio.x, ratio.y, 1.0f});
        case 1: return textureSize / std::max(ratio.x, ratio.y);
        case 2: return textureSize / std::min(ratio.x, ratio.y);
        default: throw NotImplementedError(fmt::format("Splash type with value {0} not implemented!", splashType));
    }
}

std::shared_ptr<Texture> SplashHelperAndroid::LoadSplash() {
    const std::string package = PathUtils::RemoveLastPathComponent(PathUtils::GetDataRoot());
    const UrlLoader file(PathUtils::AppendWwwFilePrefix(package + kSplashFile));
    // Empty bytes never reach the decoder. Either failure returns null and leaves the size of an
    // earlier load in place.
    std::optional<Bitmap> pixels = file.Bytes().empty() ? std::nullopt : Bitmap::Decode(file.Bytes());
    if (!pixels) return nullptr;

    const auto texture = std::make_shared<Texture>(std::move(*pixels));
    texture->wrap = TextureWrap::Clamp;
    const int splashType = UtilitiesPlugin::CallStatic<int>(GetMetaDataMethodName, {SplashMetaDataKey});
    _splashSize = SplashHelperUtility::CalculateSplashSize(texture->Size(), splashType);
    return texture;
}

void SplashHelperDummy::Refuse() {
    throw NotImplementedError("This platform has no splash picture.");
}

ISplashHelper& SplashHelper::Implementor() {
    // Kept between calls because the implementor holds the loaded size; a fresh one would report
    // zero.
    if (!_splashHelperImplementor) _splashHelperImplementor = std::make_unique<SplashHelperAndroid>();
    return *_splashHelperImplementor;
}

PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height,
                               int targetDevice, PlatformSplashOrientation orientation)
    : SerializedPropertyName(std::move(serializedPropertyName)),
      Description(std::move(description)),
      Width(width),
      Height(height),
      TargetDevice(targetDevice),
      Orientation(orientation) {}

std::string PlatformSplash::ToString() const {
    std::vector<std::string> details;
    if (HasFixedSize()) details.push_back(fmt::format("{0}x{1}", Width, Height));
    if (Orientation == PlatformSplashOrientation::Portrait) details.push_back("Portrait");
    if (Orientation == PlatformSplashOrientation::Landscape) details.push_back("Landscape");

    // A blank description adds no space either, so such a slot gives "(640x960, Portrait)".
    const std::string name = strings::IsBlank(Description) ? "" : Description + " ";
    return details.empty() ? name : name + "(" + strings::Join(details, ", ") + ")";
}

} // namespace yard
