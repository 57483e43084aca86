/*
 * Fills reflected values from JSON, led by the `ValueType` of the target rather than by the
 * document. `Reader::Value` picks a method by kind, and those for records, lists, maps, optionals
 * and shared objects call back into it for what they hold. `At` extends the pointer around each
 * nested read, and `Run` adds that pointer and the source's name to any standard exception,
 * rethrown as `DataError`. Text goes through `ParseJson` first.
 */
#include <fmt/core.h>

#include <charconv>

#include "engine/core/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

namespace {

using Kind = ValueType::Kind;

// Checked while parsing, which also bounds how deep `Reader` recurses into a parsed document.
constexpr int kMaxNesting = 100;

template <class Target, class Number>
void Store(void* value, Number number) {
    // Compares by value, whatever the signs of the two types: both -1 and 300 are refused for an
    // unsigned byte instead of wrapping round.
    if (!std::in_range<Target>(number)) throw std::out_of_range("the number is out of range");
    *static_cast<Target*>(value) = static_cast<Target>(number);
}

// Enums come here with their element type, so their values are held to the range of that type as
// well.
template <class Number>
void StoreInteger(const ValueType& type, void* value, Number number) {
    const bool isSigned = type.kind == Kind::Signed;
    switch (type.size) {
        case 1: return isSigned ? Store<std::int8_t>(value, number) : Store<std::uint8_t>(value, number);
        case 2: return isSigned ? Store<std::int16_t>(value, number) : Store<std::uint16_t>(value, number);
        case 4: return isSigned ? Store<std::int32_t>(value, number) : Store<std::uint32_t>(value, number);
        default: return isSigned ? Store<std::int64_t>(value, number) : Store<std::uint64_t>(value, number);
    }
}

// The whole text has to be the number: "12" gives 12, while "12px", " 12" and an empty text give
// nothing, as does a number too large for the type.
template <class Number>
std::optional<Number> ParseNumber(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void Expect(bool holds, std::string_view what) {
    if (!holds) throw std::invalid_argument(fmt::format("expected {}", what));
}

/// Walks a document and a value together, keeping track of the place for error messages.
class Reader {
public:
    // The options are kept by reference and must outlive the reader. The pointer is copied and
    // serves as the prefix of every place reported.
    Reader(const ReadOptions& options, std::string_view pointer) : _options(options), _pointer(pointer) {}

    /// The pointer is left where it was when a fault is thrown, so that it can be reported from here.
    template <class Read>
    void Run(Read read) {
        try {
            read();
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{}#{}: {}", _options.source, _pointer, error.what()));
        }
    }

    void Value(const Json& json, const ValueType& type, void* value) {
        // The special reader is asked before anything else, for list items and map keys too, and
        // can take over a value of any kind.
        if (_options.readSpecial && _options.readSpecial(json, type, value)) return;
        const bool nullable = type.kind == Kind::Optional || type.kind == Kind::Reference || type.kind == Kind::Shared;
        // When lenient, null leaves a value that cannot be empty as it was. Kinds that can be
        // empty go on and are cleared by it.
        if (json.is_null() && _options.lenient && !nullable) return;
        switch (type.kind) {
            case Kind::Bool: return Boolean(json, value);
            case Kind::Signed:
            case Kind::Unsigned: return Integer(json, type, value);
            case Kind::Float: return Float(json, type, value);
            case Kind::String: return String(json, value);
            case Kind::Enum: return StoreInteger(type.element(), value, EnumValue(json, type.type()));
            case Kind::Leaf: return type.fromJson(json, value);
            case Kind::Record: return Record(json, type.type(), value);
            case Kind::List: return List(json, type, value);
            case Kind::Map: return Map(json, type, value);
            case Kind::Optional: return Optional(json, type, value);
            case Kind::Reference: return Reference(json, type, value);
            case Kind::Shared: return Shared(json, type, value);
        }
    }

    // Members that the document does not name keep their values, so a record can be read over
    // defaults.
    void Record(const Json& json, const TypeInfo& type, void* object) {
        Expect(json.is_object(), "an object");
        for (const auto& [name, memberJson] : json.get_ref<const Json::object_t&>()) {
            if (name.starts_with("//") || name.starts_with('$')) continue;
            const MemberInfo* member = type.FindMember(name);
            const bool known = member && member->IsWritable();
            if (!known && _options.lenient) continue;
            // An unknown name is refused inside `At`, so that the pointer in the message includes
            // the field itself.
            At(name, [&] {
                if (!known) throw std::invalid_argument(fmt::format("{} has no such field", type.name));
                member->Edit(object, [&](void* value) { Value(memberJson, member->valueType(), value); });
            });
        }
    }

private:
    // Going from "/items" to item 3 makes "/items/3", and cutting back to the saved length
    // restores "/items".
    void At(std::string_view step, FunctionRef<void()> read) {
        const std::size_t length = _pointer.size();
        (_pointer += '/') += step;
        read();
        _pointer.resize(length);
    }

    void Boolean(const Json& json, void* value) const {
        Expect(json.is_boolean(), "true or false");
        *static_cast<bool*>(value) = json.get<bool>();
    }

    void Integer(const Json& json, const ValueType& type, void* value) const {
        // Unsigned numbers also count as integers for the library, so they are taken first; as
        // signed ones, those above the signed 64-bit maximum would be lost.
        if (json.is_number_unsigned()) return StoreInteger(type, value, json.get<std::uint64_t>());
        if (json.is_number_integer()) return StoreInteger(type, value, json.get<std::int64_t>());
        // Map keys arrive as text, so this is also what lets a map have whole numbers as keys.
        if (const auto parsed = ParseNumber<std::int64_t>(json)) return StoreInteger(type, value, *parsed);
        // Below this limit a double holds every whole number exactly, and the cast to 64 bits
        // cannot overflow.
        constexpr double kLargestExact = 9e15;
        // So 3.0 is read as 3 and 3.5 is refused. What is not a number becomes 0.5, which fails
        // the same test.
        const double number = json.is_number() ? json.get<double>() : 0.5;
        Expect(number == std::trunc(number) && std::abs(number) < kLargestExact, "a whole number");
        StoreInteger(type, value, static_cast<std::int64_t>(number));
    }

    void Float(const Json& json, const ValueType& type, void* value) const {
        // Text is how "Infinity" is written.
        const std::optional<double> number = json.is_number() ? json.get<double>() : ParseNumber<double>(json);
        Expect(number.has_value(), "a number");
        if (type.size == sizeof(float)) {
            *static_cast<float*>(value) = static_cast<float>(*number);
        } else {
            *static_cast<double*>(value) = *number;
        }
    }

    void String(const Json& json, void* value) const {
        // When lenient, numbers and booleans are kept as their JSON text: 12 becomes "12". Null
        // does not get this far in that mode, as `Value` has already returned.
        Expect(json.is_string() || (_options.lenient && json.is_primitive()), "a text");
        *static_cast<std::string*>(value) = json.is_string() ? json.get<std::string>() : json.dump();
    }

    /// A name, a number, or a list of flags.
    static std::int64_t EnumValue(const Json& json, const TypeInfo& type) {
        // A number is taken even if no enumerator has it; only the range of the underlying type is
        // checked later.
        if (json.is_number_integer()) return json.get<std::int64_t>();
        if (json.is_array()) {
            // Flags are joined by bits: two names with the values 1 and 4 give 5, and an empty
            // list gives 0.
            std::int64_t flags = 0;
            for (const Json& flag : json) flags |= EnumValue(flag, type);
            return flags;
        }
        Expect(json.is_string(), "a name or a number");
        const auto& name = json.get_ref<const std::string&>();
        // Names go before numbers, so a text such as "3" is parsed only if no enumerator is called
        // that.
        if (const Enumerator* found = type.FindEnumerator(name)) return found->value;
        if (const auto number = ParseNumber<std::int64_t>(json)) return *number;
        throw std::invalid_argument(fmt::format("{} has no value \"{}\"", type.name, name));
    }

    void List(const Json& json, const ValueType& type, void* list) {
        Expect(json.is_array(), "a list");
        // Sized before reading, as `index` advances with `forEach`; visiting more items than the
        // document has would run past the end of `json`.
        type.reset(list, json.size());
        std::size_t index = 0;
        type.forEach(list, [&](void*, void* item) {
            At(std::to_string(index), [&] { Value(json[index], type.element(), item); });
            ++index;
        });
    }

    void Map(const Json& json, const ValueType& type, void* map) {
        Expect(json.is_object(), "an object");
        // Emptied first: entries are replaced as a whole, not merged with those already there.
        type.reset(map, 0);
        for (const auto& [name, itemJson] : json.get_ref<const Json::object_t&>()) {
            // Only the exact name "//" is skipped, and only when strict. Unlike in a record, other
            // names that start with "//" or "$" are ordinary keys.
            if (name == "//" && !_options.lenient) continue;
            At(name, [&] {
                // The key is built from its default value and read like any other value, so the
                // name "7" becomes the number 7 in a map with whole-number keys. The item is then
                // read straight into the slot that `insert` returns.
                type.key().withDefault([&](void* key) {
                    Value(Json(name), type.key(), key);
                    Value(itemJson, type.element(), type.insert(map, key));
                });
            });
        }
    }

    void Optional(const Json& json, const ValueType& type, void* optional) {
        // Null leaves no item to visit, so the loop below does nothing; otherwise the same JSON is
        // read into the one item.
        type.reset(optional, json.is_null() ? 0 : 1);
        type.forEach(optional, [&](void*, void* value) { Value(json, type.element(), value); });
    }

    void Reference(const Json& json, const ValueType& type, void* ref) const {
        // Cleared first, so that a reference that is skipped or not found does not keep its old
        // referent.
        type.refer(ref, nullptr);
        if (json.is_null() || (_options.lenient && !_options.findReferent)) return;
        Expect(json.is_string() && _options.findReferent, "a reference");
        const auto& text = json.get_ref<const std::string&>();
        // The finder can try candidates against the member's type through the callback. Since
        // trying one may already set `ref`, the object finally chosen is set again below.
        Object* found = _options.findReferent(text, [&](Object* candidate) { return type.refer(ref, candidate); });
        if (!found || !type.refer(ref, found)) {
            throw std::invalid_argument(fmt::format("no {} at \"{}\"", type.type().name, text));
        }
    }

    void Shared(const Json& json, const ValueType& type, void* shared) {
        const TypeInfo& declared = type.type();
        if (json.is_null()) return type.share(shared, nullptr);
        if (json.is_string() && _options.loadAsset) {
            return type.share(shared, _options.loadAsset(json.get_ref<const std::string&>(), declared));
        }
        Expect(json.is_object(), "an object");
        const TypeInfo* actual = &declared;
        // Saved data does not get to choose among the program's classes beyond those derived from the member's.
        if (const auto named = json.find("$type"); named != json.end()) {
            actual = TypeRegistry::Global().Find(named->get<std::string>());
            Expect(actual && actual->Is(declared), fmt::format("\"$type\" to name a kind of {}", declared.name));
        }
        // A new object is always made; one held before is not filled in. It is shared only once it
        // has been read completely, so a fault inside leaves the member with what it had. `Record`
        // passes over "$type" by its "$".
        const std::shared_ptr<void> object = actual->CreateShared();
        Record(json, *actual, object.get());
        type.share(shared, actual->Cast(object, declared));
    }

    const ReadOptions& _options;
    std::string _pointer;
};

} // namespace

// A fault part of the way through does not undo what has already been written to `value`.
void ReadValue(const Json& json, const ValueType& type, void* value, const ReadOptions& options,
               std::string_view pointer) {
    Reader reader(options, pointer);
    reader.Run([&] { reader.Value(json, type, value); });
}

// Starts at the members: `readSpecial` is not asked about the object itself, and a "$type" at the
// top has no effect.
void ReadObject(const Json& json, const TypeInfo& type, void* object, const ReadOptions& options,
                std::string_view pointer) {
    Reader reader(options, pointer);
    reader.Run([&] { reader.Record(json, type, object); });
}

void ParseJson(Json& json, std::string_view text, std::string_view source) {
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxNesting) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        // `json` is assigned only if the whole text parses; on a fault it keeps its former
        // content.
        json = Json::parse(text, limitNesting);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", source, error.what()));
    }
}

void detail::ReadText(std::string_view text, const ValueType& type, void* value, const ReadOptions& options) {
    Json json;
    ParseJson(json, text, options.source);
    // By now the text has parsed, so malformed text never touches `value`.
    ReadValue(json, type, value, options);
}

} // namespace yard
