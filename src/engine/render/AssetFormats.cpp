// How the drawing assets are read from their files; docs/rendering.md describes the formats.
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgDocument.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace yard {
namespace {

/// A sprite as JSON gives it: a piece of a sheet.
struct SpriteEntry {
    // Named by the file only for a sprite in a JSON file of its own. In the other cases
    // ReadSpriteEntry sets it from the path.
    std::shared_ptr<Texture> texture;
    /// From the top left, as in a drawing program. Nothing is the whole texture.
    std::optional<Rect> rect;
    // Optional, like the two below, so that FillFromDrawing can tell a value left open from one
    // that was given. LoadSprite puts in the defaults last.
    std::optional<Vec2> pivot;
    std::optional<Vec4> border;
    std::optional<float> pixelsPerUnit;

    static void Describe(TypeBuilder<SpriteEntry>& type) {
        type.Field("texture", &SpriteEntry::texture);
        type.Field("rect", &SpriteEntry::rect);
        type.Field("pivot", &SpriteEntry::pivot);
        type.Field("border", &SpriteEntry::border);
        type.Field("pixelsPerUnit", &SpriteEntry::pixelsPerUnit);
    }
};

// The key of the map is what follows '#' in a sprite's path.
struct SheetFile {
    std::map<std::string, SpriteEntry> sprites;

    static void Describe(TypeBuilder<SheetFile>& type) { type.Field("sprites", &SheetFile::sprites); }
};

struct RenderTextureFile {
    int width = 256;
    int height = 256;
    TextureFormat format = TextureFormat::Rgba8;

    static void Describe(TypeBuilder<RenderTextureFile>& type) {
        type.Field("width", &RenderTextureFile::width);
        type.Field("height", &RenderTextureFile::height);
        type.Field("format", &RenderTextureFile::format);
    }
};

// Derives from Font::Files, so that LoadFont can hand the record to the Font as it is.
struct FontFile : Font::Files {
    static void Describe(TypeBuilder<FontFile>& type) {
        type.Field("regular", &FontFile::regular);
        type.Field("bold", &FontFile::bold);
        type.Field("italic", &FontFile::italic);
        type.Field("boldItalic", &FontFile::boldItalic);
    }
};

// Reads a whole described record from the document at the path, which comes without its extension;
// ".json" is added only for the options. The record is default-constructed first, so its initial
// values are the defaults.
template <class Record>
Record ReadRecord(const std::string& path) {
    Json json;
    Resources::ReadDocument(json, path);
    Record record;
    ReadJson(json, record, Resources::ContentOptions(path + ".json"));
    return record;
}

std::shared_ptr<Asset> LoadTexture(const AssetSource& source) {
    // A texture given as JSON is a render texture, so it is requested again under that type, whose
    // loader is LoadRenderTexture.
    if (source.file.extension() == ".json") return Resources::Load<RenderTexture>(source.path);
    if (source.file.extension() == ".png") {
        std::optional<Bitmap> pixels = Bitmap::Decode(files::Read(source.file));
        if (!pixels) throw std::runtime_error("not a PNG picture");
        return std::make_shared<Texture>(std::move(*pixels));
    }
    // Only ".svg" is left here, as Texture::Describe lists no other extension. The texture shares
    // ownership of the drawing, which LoadSprite later gets back through Drawing().
    const auto drawing = std::make_shared<const SvgDocument>(files::Read(source.file));
    auto texture = std::make_shared<Texture>(drawing);
    if (drawing->Attribute("data-wrap") == "repeat") texture->wrap = TextureWrap::Repeat;
    return texture;
}

std::shared_ptr<Asset> LoadRenderTexture(const AssetSource& source) {
    const auto file = ReadRecord<RenderTextureFile>(source.path);
    return std::make_shared<RenderTexture>(file.width, file.height, file.format);
}

// Covers three forms of path. A JSON file without a fragment is a full entry that names its
// texture. "ui/icons#close" takes "close" from the sheet "ui/icons". A plain picture gives an
// empty entry, which means the whole texture.
SpriteEntry ReadSpriteEntry(const AssetSource& source) {
    if (source.fragment.empty() && source.file.extension() == ".json") return ReadRecord<SpriteEntry>(source.path);
    // Without a '#', find gives npos and substr keeps the whole path.
    const std::string texturePath = source.path.substr(0, source.path.find('#'));
    SpriteEntry entry;
    if (!source.fragment.empty()) {
        const auto sheet = ReadRecord<SheetFile>(texturePath);
        const auto found = sheet.sprites.find(source.fragment);
        if (found == sheet.sprites.end()) throw std::runtime_error("the sheet has no sprite " + source.fragment);
        entry = found->second;
    }
    // Comes after the copy from the sheet, so a sheet's sprites use the texture at the sheet's own
    // path, whatever their entry says.
    entry.texture = Resources::Load<Texture>(texturePath);
    return entry;
}

/// What the entry leaves open may stand on the root of the drawing.
void FillFromDrawing(SpriteEntry& entry, const SvgDocument& drawing) {
    // The scale holds for any piece of the drawing, so it is read before the return below. Values
    // in the entry win over the drawing's.
    if (const auto scale = drawing.Numbers("data-pixels-per-unit", 1); !scale.empty() && !entry.pixelsPerUnit) {
        entry.pixelsPerUnit = scale[0];
    }
    // The drawing's pivot and border describe it as a whole, so they do not fit an entry that cuts
    // out a piece.
    if (entry.rect) return;
    if (const auto pivot = drawing.Numbers("data-pivot", 2); !pivot.empty() && !entry.pivot) {
        entry.pivot = Vec2(pivot[0], pivot[1]);
    }
    if (const auto border = drawing.Numbers("data-border", 4); !border.empty() && !entry.border) {
        entry.border = Vec4(border[0], border[1], border[2], border[3]);
    }
}

std::shared_ptr<Asset> LoadSprite(const AssetSource& source) {
    SpriteEntry entry = ReadSpriteEntry(source);
    if (!entry.texture) throw std::runtime_error("a sprite needs a \"texture\"");
    if (entry.texture->Drawing()) FillFromDrawing(entry, *entry.texture->Drawing());

    Rect rect = entry.rect.value_or(Rect::FromMinMax({}, entry.texture->Size()));
    // Turns the distance from the top into one from the bottom. In a texture 256 high, a rect at y
    // 16 with height 64 moves to 256 - 16 - 64 = 176, and the whole texture stays at 0.
    rect.y = entry.texture->Size().y - rect.y - rect.height;
    const Vec4 border = entry.border.value_or(Vec4(0));
    return std::make_shared<Sprite>(entry.texture, rect, entry.pivot.value_or(Vec2(0.5f)),
                                    entry.pixelsPerUnit.value_or(Sprite::kDefaultPixelsPerUnit),
                                    SpriteBorder{border.x, border.y, border.z, border.w});
}

std::shared_ptr<Asset> LoadShader(const AssetSource& source) {
    return std::make_shared<Shader>(files::Read(source.file));
}

std::shared_ptr<Asset> LoadFont(const AssetSource& source) {
    return std::make_shared<Font>(ReadRecord<FontFile>(source.path));
}

// Fills up what is not given: 2 becomes (2, 0, 0, 0) and [1, 2] becomes (1, 2, 0, 0), but [1, 0.5,
// 0] gets 1 as its last part. An empty array gives zeros; strings, objects and null throw.
Vec4 ReadVector(const Json& json) {
    if (json.is_number()) return {json.get<float>(), 0, 0, 0};
    if (!json.is_array() || json.size() > 4) throw std::runtime_error("expected at most four numbers");
    // Three numbers are a colour as often as not.
    Vec4 vector(0, 0, 0, json.size() == 3 ? 1 : 0);
    for (int i = 0; i < std::ssize(json); ++i) vector[i] = json[i].get<float>();
    return vector;
}

// The form of the JSON value decides the kind of property, as the file states no type. A string
// starting with '#' is a colour, so that test must come before the one that takes strings as
// texture paths.
void ReadProperty(const Json& json, PropertyId id, PropertyBlock& block) {
    if (json.is_string() && json.get_ref<const std::string&>().starts_with('#')) {
        Color color;
        FromJson(json, color);
        block.SetColor(id, color);
    } else if (json.is_string()) {
        block.SetTexture(id, Resources::Load<Texture>(json.get<std::string>()));
    } else if (json.is_array() && !json.empty() && json[0].is_array()) {
        std::vector<Vec4> vectors;
        // Only the first element was checked to be an array. The others may be plain numbers, so
        // [[1, 2], 3] gives (1, 2, 0, 0) and (3, 0, 0, 0).
        for (const Json& element : json) vectors.push_back(ReadVector(element));
        block.SetVectorArray(id, vectors);
    } else {
        block.SetVector(id, ReadVector(json));
    }
}

} // namespace

// Sets values on top of what the block already holds; names not in the JSON keep their value.
void FromJson(const Json& json, PropertyBlock& block) {
    if (!json.is_object()) throw std::runtime_error("expected shader values by name");
    for (const auto& [name, value] : json.items()) {
        // JSON has no comments, so the key "//" is set aside for them and skipped.
        if (name != "//") ReadProperty(value, name, block);
    }
}

void ToJson(Json& json, const PropertyBlock& block) {
    // Starts from an object, so that an empty block is written as {} and not as null, which
    // FromJson would refuse.
    json = Json::object();
    for (const auto& [id, value] : block._values) {
        Json& written = json[id.Name()];
        // A texture comes first, then an array. The vector is what remains, so it is written even
        // when it is all zeros.
        if (value.texture) {
            written = value.texture->ResourcePath();
        } else if (value.array.empty()) {
            ToJson(written, value.vector);
        } else {
            WriteJson(written, value.array);
        }
    }
}

// The list holds names without values, so each belongs to its enumerator by position. Here and in
// the two lists below, a change to the enum's order needs the same change here.
void Describe(EnumBuilder<TextureFormat>& type) {
    type.Names({"Rgba8", "RgbaHalf"});
}

void Describe(EnumBuilder<BlendMode>& type) {
    type.Names({"Alpha", "Additive", "Multiply", "Replace", "Sum", "Subtract", "Max", "Min"});
}

void Describe(EnumBuilder<TextAlign>& type) {
    type.Names({"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".svg", ".png", ".json"}, LoadTexture});
}

// Based on Texture, so that LoadTexture can return one wherever a texture is asked for.
void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>();
    type.Attribute(AssetLoader{{".json"}, LoadRenderTexture});
}

// Accepts the same extensions as Texture: a picture can be used directly as a sprite, with centre
// pivot, no border and the default scale unless its drawing says otherwise.
void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".svg", ".png", ".json"}, LoadSprite});
}

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".glsl"}, LoadShader});
}

void Font::Describe(TypeBuilder<Font>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".json"}, LoadFont});
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Asset>();
    type.Field("shader", &Material::shader);
    type.Field("blend", &Material::blend);
    // Goes through the two accessors instead of a field, so assigning it runs SetValues.
    type.Property("properties", &Material::Values, &Material::SetValues);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Base<Asset>();
    type.Field("positions", &Mesh::positions);
    type.Field("uvs", &Mesh::uvs);
    type.Field("parts", &Mesh::parts);
}

} // namespace yard
