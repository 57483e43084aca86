/*
 * Helpers that turn bytes and text into digests, decoded data or display strings, and image files
 * into textures and sprites. The text digests go through ToAscii first, while those of raw bytes
 * and files take the contents unchanged. LoadSprite builds on LoadTexture and shares its two ways
 * of failing: null for an unreadable file, an exception for undecodable contents.
 */
#include "world/utils/UtilsData.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/reflect/Serializer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace yard {

namespace Utils {

namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

/// Every character outside ASCII becomes one question mark, however many bytes it takes in UTF-8.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            // One byte in gives at most one byte out, so the reserved size is enough.
            ascii.push_back(static_cast<char>(byte));
        } else if ((byte & 0xC0) != 0x80) {
            // The lead byte of a sequence; its continuation bytes are skipped.
            ascii.push_back('?');
        }
    }
    return ascii;
}

// Empty text counts as blank too, since all_of holds for an empty range.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

std::string GetMD5(std::string_view bytes) {
    return digest::Md5(bytes);
}

// Texts that differ only in characters outside ASCII can share a digest: "é" and "ü" are both
// hashed as "?".
std::string GetMD5OfText(std::string_view text) {
    return digest::Md5(ToAscii(text));
}

std::string GetMD5AsString(std::string_view text) {
    return strings::ToUpper(strings::ToHex(GetMD5OfText(text)));
}

std::string GetMD5ForFile(const std::filesystem::path& path) {
    return digest::Md5(files::Read(path));
}

std::string FBSF(std::string_view text) {
    std::optional<std::string> bytes = base64::Decode(text);
    if (!bytes) throw DataError("The text is not base64");
    return std::move(*bytes);
}

std::string EscapeRichText(std::string_view text) {
    // Blank text gives an empty string, without even the pair of tags.
    if (IsBlank(text)) return {};
    std::string inner(text);
    // Removing one closing tag can join the pieces around it into another, so repeat until none is left.
    for (std::size_t at = inner.find(kNoParseClose); at != std::string::npos; at = inner.find(kNoParseClose)) {
        inner.erase(at, kNoParseClose.size());
    }
    return std::string(kNoParseOpen) + inner + std::string(kNoParseClose);
}

// Units are powers of 1000, not 1024, and integer division drops the rest: 1999 gives "1 kB" and
// 999999 gives "999 kB".
std::string GetFormattedByteString(std::uint64_t bytes) {
    if (bytes < 1'000) return fmt::format("{} B", bytes);
    if (bytes < 1'000'000) return fmt::format("{} kB", bytes / 1'000);
    if (bytes < 1'000'000'000) return fmt::format("{} MB", bytes / 1'000'000);
    return fmt::format("{} GB", bytes / 1'000'000'000);
}

std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path, TextureFilter filter) {
    std::string contents;
    try {
        contents = files::Read(path);
    } catch (const files::Error& error) {
        // Only a failed read is caught here; the DataError below goes on to the caller.
        Log::Error("{}", error.what());
        return nullptr;
    }
    std::optional<Bitmap> pixels = Bitmap::Decode(contents);
    if (!pixels) throw DataError("Texture at " + path.string() + " cannot be loaded as a PNG");
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    texture->filter = filter;
    return texture;
}

std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& path, TextureFilter filter, float pixelsPerUnit) {
    // A DataError from here passes through; only the unreadable file ends in null.
    std::shared_ptr<Texture> texture = LoadTexture(path, filter);
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(texture, pixelsPerUnit);
}

bool AreHdrRenderTexturesSupported() {
    // Half-float render targets are part of the graphics level that the game requires.
    return true;
}

} // namespace Utils

} // namespace yard
