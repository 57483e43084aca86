/*
 * Converts custom object records to JSON text and back. ToJsonText writes vectors and turns as
 * small objects, and Parse reads the same keys through helpers that check type, size and range.
 * Missing or null members take defaults, while a member of the wrong type or beyond a limit makes
 * Fail throw DataError and the whole record is refused. Both directions must agree on the key
 * names, because an unmatched key is read as missing and raises no error.
 */
#include "interaction/custom_objects/SavedObjects.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {

// Limits of what a record from outside may hold. Far beyond anything the game saves, well below what would hurt.
constexpr std::size_t kMaxRecordBytes = 4u << 20;
// Checked for each list before its entries are read.
constexpr std::size_t kMaxObjects = 5000;
constexpr std::size_t kMaxConnections = 10000;
// In bytes, for each text read from a record.
constexpr std::size_t kMaxTextLength = 256;
// Bounds the size of every number read by ReadFloat, which includes scales, lengths and the parts
// of a turn.
constexpr float kMaxCoordinate = 1e6f;

constexpr float kDegreesPerRadian = 57.29577951308232f;

// The third coordinate is written as 0, so that flat and spatial vectors have the same form in the
// file.
Json Vector(Vec2 value) {
    Json json = Json::object();
    json["x"] = value.x;
    json["y"] = value.y;
    json["z"] = 0.0f;
    return json;
}

Json Vector(Vec3 value) {
    Json json = Json::object();
    json["x"] = value.x;
    json["y"] = value.y;
    json["z"] = value.z;
    return json;
}

/// A turn about z, as the file keeps it.
Json Quaternion(float degrees) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees gives about 0.707 for
    // both z and w.
    const float half = degrees / kDegreesPerRadian / 2;
    Json json = Json::object();
    json["x"] = 0.0f;
    json["y"] = 0.0f;
    json["z"] = std::sin(half);
    json["w"] = std::cos(half);
    return json;
}

[[noreturn]] void Fail(const std::string& what) {
    throw DataError("Custom object record: " + what);
}

// Treats a missing key and an explicit null alike, as a null pointer. Otherwise the result points
// into the given object and lasts as long as it does.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) Fail("expected an object");
    const auto found = object.find(std::string(key));
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

float ReadFloat(const Json& object, std::string_view key, float fallback = 0) {
    const Json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_number()) Fail(std::string(key) + " is not a number");
    // Read as a double so that the range is tested before the value is narrowed to a float.
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::abs(number) > kMaxCoordinate) Fail(std::string(key) + " is out of range");
    return static_cast<float>(number);
}

std::string ReadText(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (!value) return {};
    if (!value->is_string()) Fail(std::string(key) + " is not a text");
    std::string text = value->get<std::string>();
    if (text.size() > kMaxTextLength) Fail(std::string(key) + " is too long");
    return text;
}

// The fallback stands in for a vector that is missing as a whole. A coordinate missing from a
// vector that is present reads as 0.
Vec3 ReadVector(const Json& object, std::string_view key, Vec3 fallback = {}) {
    const Json* value = Member(object, key);
    if (!value) return fallback;
    return {ReadFloat(*value, "x"), ReadFloat(*value, "y"), ReadFloat(*value, "z")};
}

float ReadAngle(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (!value) return 0;
    // Only the turn about z has a meaning in the plane.
    const float z = ReadFloat(*value, "z");
    // A missing w reads as 1, which together with a missing z means no turn.
    const float w = ReadFloat(*value, "w", 1);
    // Undoes Quaternion: 0.707 for both gives twice 45 degrees, so 90. Since atan2 depends on the
    // ratio and the signs, the pair need not have unit length. An angle beyond a full turn comes
    // back as an equivalent one: 450 as -270.
    return 2 * std::atan2(z, w) * kDegreesPerRadian;
}

const Json& ReadList(const Json& object, std::string_view key, std::size_t limit) {
    // Static because a reference is returned, which must outlive the call.
    static const Json empty = Json::array();
    const Json* value = Member(object, key);
    if (!value) return empty;
    if (!value->is_array()) Fail(std::string(key) + " is not a list");
    if (value->size() > limit) Fail(std::string(key) + " holds too many entries");
    return *value;
}

ToolType ReadToolType(const Json& object) {
    const Json* value = Member(object, "Type");
    if (!value) return ToolType::None;
    if (!value->is_number_integer()) Fail("a connection's Type is not an integer");
    const auto number = value->get<std::int64_t>();
    // An unknown kind is kept as none: the rebuild lays nothing for it.
    if (number < 0 || number > static_cast<std::int64_t>(ToolType::DestructibleActivatableWireTool)) {
        return ToolType::None;
    }
    return static_cast<ToolType>(number);
}

} // namespace

std::string MajorSavedObject::ToJsonText() const {
    Json json = Json::object();
    json["Name"] = name;
    json["CenterPoint"] = Vector(centerPoint);
    Json objects = Json::array();
    for (const MinorSavedObject& object : listOfObjects) {
        Json entry = Json::object();
        entry["Type"] = object.type;
        entry["Pos"] = Vector(object.pos);
        entry["Angle"] = Quaternion(object.angle);
        entry["Scale"] = Vector(object.scale);
        entry["Id"] = object.id;
        objects.push_back(std::move(entry));
    }
    json["ListOfObjects"] = std::move(objects);
    Json connections = Json::array();
    for (const ConnectionSavedObject& connection : listOfConnections) {
        Json entry = Json::object();
        // Kinds are stored as numbers, so the values of ToolType belong to the file format:
        // renumbering them would change what existing records mean.
        entry["Type"] = static_cast<int>(connection.type);
        entry["Length"] = connection.length;
        entry["FirstObjConnectionPos"] = Vector(connection.firstObjConnectionPos);
        entry["NextObjConnectionPos"] = Vector(connection.nextObjConnectionPos);
        connections.push_back(std::move(entry));
    }
    json["ListOfConnections"] = std::move(connections);
    return json.dump();
}

MajorSavedObject MajorSavedObject::Parse(std::string_view text) {
    // Tested before parsing, so that an oversized text costs no further work or memory.
    if (text.size() > kMaxRecordBytes) Fail("the file is too large");
    Json json;
    ParseJson(json, text, "custom object");
    if (!json.is_object()) Fail("expected an object");

    MajorSavedObject record;
    record.name = ReadText(json, "Name");
    const Vec3 center = ReadVector(json, "CenterPoint");
    // The file holds three coordinates and the record two, so z is dropped here and for the
    // positions below.
    record.centerPoint = {center.x, center.y};
    for (const Json& entry : ReadList(json, "ListOfObjects", kMaxObjects)) {
        MinorSavedObject& object = record.listOfObjects.emplace_back();
        // An entry that is not an object fails in Member at this first read.
        object.type = ReadText(entry, "Type");
        const Vec3 pos = ReadVector(entry, "Pos");
        object.pos = {pos.x, pos.y};
        object.angle = ReadAngle(entry, "Angle");
        // A part without a scale gets its natural size; a fallback of zeros would make it vanish.
        object.scale = ReadVector(entry, "Scale", {1, 1, 1});
        object.id = ReadText(entry, "Id");
    }
    for (const Json& entry : ReadList(json, "ListOfConnections", kMaxConnections)) {
        ConnectionSavedObject& connection = record.listOfConnections.emplace_back();
        // An unknown kind does not refuse the record: the entry stays in the list as None and the
        // others load as usual.
        connection.type = ReadToolType(entry);
        connection.length = ReadFloat(entry, "Length");
        const Vec3 first = ReadVector(entry, "FirstObjConnectionPos");
        const Vec3 next = ReadVector(entry, "NextObjConnectionPos");
        connection.firstObjConnectionPos = {first.x, first.y};
        connection.nextObjConnectionPos = {next.x, next.y};
    }
    return record;
}

} // namespace yard
