#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace yard {

class Sprite;

namespace Utils {

/// 16 raw bytes.
std::string GetMD5(std::string_view bytes);
/// Of the text as ASCII, in which every other character is a question mark.
std::string GetMD5OfText(std::string_view text);
/// The same in 32 upper-case hexadecimal digits.
std::string GetMD5AsString(std::string_view text);
/// Throws if the file cannot be read.
std::string GetMD5ForFile(const std::filesystem::path& path);
/// Decodes base64; throws DataError on anything else.
std::string FBSF(std::string_view text);

/// Makes a label show the text as it stands, whatever tags it holds.
std::string EscapeRichText(std::string_view text);
/// "999 B", "1 kB", "12 MB": rounded down.
std::string GetFormattedByteString(std::uint64_t bytes);

/// Plain values and text, also behind pointers, references and arrays.
template <class T>
constexpr bool IsSerialisableType() {
    using Inner = std::remove_cv_t<std::remove_pointer_t<std::remove_all_extents_t<std::remove_reference_t<T>>>>;
    if constexpr (std::is_same_v<Inner, T>) {
        return std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string>;
    } else {
        return IsSerialisableType<Inner>();
    }
}

/// A colour's red, green and blue as bytes.
inline std::uint8_t Br(Color color) {
    return static_cast<std::uint8_t>(TruncateToInt(color.r * 255));
}
inline std::uint8_t Bg(Color color) {
    return static_cast<std::uint8_t>(TruncateToInt(color.g * 255));
}
inline std::uint8_t Bb(Color color) {
    return static_cast<std::uint8_t>(TruncateToInt(color.b * 255));
}

/// A file that cannot be read is logged and gives null; one that is no picture throws DataError.
std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path, TextureFilter filter = TextureFilter::Bilinear);
std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& path, TextureFilter filter, float pixelsPerUnit);
bool AreHdrRenderTexturesSupported();

/// Null if the key names no such asset.
template <class T>
std::shared_ptr<T> LoadAssetReferenceSync(std::string_view key) {
    return Resources::Find<T>(key);
}

} // namespace Utils

} // namespace yard
