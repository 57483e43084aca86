/*
 * Gives each value type a run-time description through which non-template code can handle it.
 * ValueTypeOf makes one static ValueType per C++ type; DescribeValue picks its kind at compile
 * time and leaves containers and pointers to the other Describe functions. The operations are
 * captureless lambdas that cast a void* back to the real type, so callers must pass an object of
 * exactly the described type. Nested types are held as functions, not references, so they are
 * described only when asked for and types may contain themselves.
 */
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

/// The shape of a member's value, with the few operations that let non-template code read, write and clone it.
struct ValueType {
    enum class Kind {
        Bool,
        Signed,
        Unsigned,
        Float,
        String,
        Enum,
        Leaf,      ///< Has FromJson and ToJson functions.
        Record,    ///< A described class held by value.
        List,      ///< vector or array
        Map,       ///< any map with string, integer or enumeration keys
        Optional,  ///< optional
        Reference, ///< Ref
        Shared,    ///< shared_ptr: an asset, or a record of any derived type
    };
    using Visitor = FunctionRef<void(void* key, void* value)>;
    /// A whole object and its real C++ type.
    struct Target {
        void* object = nullptr;
        const std::type_info* type = nullptr;
    };

    // Decides which of the optional functions below are set. The others stay null, so check the
    // kind before calling one.
    Kind kind = Kind::Bool;
    std::size_t size = 0;
    const std::type_info* native = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    /// Shows a default-constructed value to `use`.
    void (*withDefault)(FunctionRef<void(void*)> use) = nullptr;

    TypeGetter type = nullptr;                      ///< Enum, Record, Reference, Shared
    const ValueType& (*element)() = nullptr;        ///< List, Map, Optional
    const ValueType& (*key)() = nullptr;            ///< Map
    void (*fromJson)(const Json&, void*) = nullptr; ///< Leaf
    void (*toJson)(Json&, const void*) = nullptr;   ///< Leaf
    /// List, Map, Optional: replaces the content with `count` default elements (a map is only emptied).
    void (*reset)(void*, std::size_t count) = nullptr;
    /// List, Map, Optional: visits the elements; the key is null except in a map.
    void (*forEach)(void*, Visitor) = nullptr;
    // Gives the address of the value under the key, adding a default one if the key is new. An
    // existing value is kept.
    void* (*insert)(void* map, const void* key) = nullptr;
    /// Reference: what it points at, and pointing it elsewhere (false if the object is of the wrong type).
    Object* (*referent)(const void*) = nullptr;
    bool (*refer)(void*, Object*) = nullptr;
    /// Shared: what it points at, and pointing it at exactly the declared type.
    Target (*target)(const void*) = nullptr;
    void (*share)(void*, std::shared_ptr<void>) = nullptr;
};

// Declared ahead because the functions below take its address, while its definition in turn needs
// them.
template <class V>
const ValueType& ValueTypeOf();

namespace detail {

template <class V, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class V>
concept JsonLeaf = requires(const Json& in, Json& out, V& value) {
    FromJson(in, value);
    ToJson(out, value);
};
template <class V>
concept MapLike = requires {
    typename V::mapped_type;
};
template <class V>
concept ListLike = requires(V& list) {
    typename V::value_type;
    list.begin();
};

template <class V>
constexpr void DescribeList(ValueType& t) {
    using Element = typename V::value_type;
    t.kind = ValueType::Kind::List;
    t.element = &ValueTypeOf<Element>;
    t.reset = [](void* list, std::size_t count) {
        V& items = *static_cast<V*>(list);
        // Clearing first makes every element a fresh default; resize alone would keep the old ones
        // at the front. A fixed array cannot be resized, so it only accepts a count equal to its
        // size.
        if constexpr (requires { items.resize(count); }) {
            items.clear();
            items.resize(count);
        } else if (count != items.size()) {
            throw std::length_error("expected " + std::to_string(items.size()) + " elements");
        }
    };
    t.forEach = [](void* list, ValueType::Visitor visit) {
        for (auto&& item : *static_cast<V*>(list)) {
            // A vector<bool> yields proxies without an address to hand out. The visitor gets a
            // copy, which is written back so that its changes count.
            if constexpr (std::is_same_v<Element, bool>) {
                bool bit = item;
                visit(nullptr, &bit);
                item = bit;
            } else {
                visit(nullptr, &item);
            }
        }
    };
}

template <class V>
constexpr void DescribeMap(ValueType& t) {
    using Key = typename V::key_type;
    t.kind = ValueType::Kind::Map;
    t.key = &ValueTypeOf<Key>;
    t.element = &ValueTypeOf<typename V::mapped_type>;
    // The count is ignored, as entries need keys; they come one at a time through insert.
    t.reset = [](void* map, std::size_t) { *static_cast<V*>(map) = V(); };
    t.insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<V*>(map))[*static_cast<const Key*>(key)];
    };
    t.forEach = [](void* map, ValueType::Visitor visit) {
        // Map keys are const, but the visitor takes a plain pointer. It must only read the key:
        // changing it in place would break the map's lookup.
        for (auto& [key, value] : *static_cast<V*>(map)) visit(const_cast<Key*>(&key), &value);
    };
}

template <class V>
constexpr void DescribeOptional(ValueType& t) {
    t.kind = ValueType::Kind::Optional;
    t.element = &ValueTypeOf<typename V::value_type>;
    t.reset = [](void* optional, std::size_t count) {
        static_cast<V*>(optional)->reset();
        // Any count above zero gives one default value, and zero leaves the optional empty.
        if (count) static_cast<V*>(optional)->emplace();
    };
    t.forEach = [](void* optional, ValueType::Visitor visit) {
        // The condition tests whether the optional holds a value, so an empty one is not visited.
        if (V& value = *static_cast<V*>(optional)) visit(nullptr, &*value);
    };
}

// The second parameter is a null pointer that only selects the overload and lets T be deduced.
template <class T>
constexpr void DescribePointer(ValueType& t, Ref<T>*) {
    t.kind = ValueType::Kind::Reference;
    t.type = &TypeOf<T>;
    t.referent = [](const void* ref) { return dynamic_cast<Object*>(static_cast<const Ref<T>*>(ref)->Get()); };
    t.refer = [](void* ref, Object* object) {
        // An object of the wrong type casts to null, so the reference is cleared and the result is
        // false. Passing null clears it too, but counts as success.
        T* target = dynamic_cast<T*>(object);
        *static_cast<Ref<T>*>(ref) = target;
        return target || !object;
    };
}

template <class T>
constexpr void DescribePointer(ValueType& t, std::shared_ptr<T>*) {
    using Plain = std::remove_const_t<T>;
    t.kind = ValueType::Kind::Shared;
    t.type = &TypeOf<Plain>;
    t.target = [](const void* shared) -> ValueType::Target {
        auto* object = const_cast<Plain*>(static_cast<const std::shared_ptr<T>*>(shared)->get());
        if (!object) return {};
        // For a polymorphic type this is the start of the whole object, which matches the type
        // from typeid. With several bases it can differ from the address of its T part.
        if constexpr (std::is_polymorphic_v<T>) return {dynamic_cast<void*>(object), &typeid(*object)};
        return {object, &typeid(T)};
    };
    // A cast from void does not adjust the address, so the pointer must have been made from a T,
    // not from a derived object whose T part lies elsewhere. Ownership stays shared with the
    // caller's pointer.
    t.share = [](void* shared, std::shared_ptr<void> object) {
        *static_cast<std::shared_ptr<T>*>(shared) = std::static_pointer_cast<T>(std::move(object));
    };
}

template <class V>
constexpr ValueType DescribeValue() {
    using Kind = ValueType::Kind;
    ValueType t;
    t.size = sizeof(V);
    t.native = &typeid(V);
    t.assign = [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); };
    t.withDefault = [](FunctionRef<void(void*)> use) {
        V value = V();
        use(&value);
    };
    // The order of these tests matters. bool is also integral, and std::string also looks like a
    // list. Leaf comes before map and list, so a container with its own FromJson and ToJson is
    // treated as one value.
    if constexpr (std::is_same_v<V, bool>) {
        t.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<V>) {
        t.kind = std::is_signed_v<V> ? Kind::Signed : Kind::Unsigned;
    } else if constexpr (std::is_floating_point_v<V>) {
        t.kind = Kind::Float;
    } else if constexpr (std::is_same_v<V, std::string>) {
        t.kind = Kind::String;
    } else if constexpr (std::is_enum_v<V>) {
        t.kind = Kind::Enum;
        t.type = &TypeOf<V>;
        // For an enum the element is its underlying integer type, which lets a caller read the
        // number without knowing the enum.
        t.element = &ValueTypeOf<std::underlying_type_t<V>>;
    } else if constexpr (kIsInstanceOf<V, Ref> || kIsInstanceOf<V, std::shared_ptr>) {
        DescribePointer(t, static_cast<V*>(nullptr));
    } else if constexpr (kIsInstanceOf<V, std::optional>) {
        DescribeOptional<V>(t);
    } else if constexpr (JsonLeaf<V>) {
        t.kind = Kind::Leaf;
        t.fromJson = [](const Json& json, void* value) { FromJson(json, *static_cast<V*>(value)); };
        t.toJson = [](Json& json, const void* value) { ToJson(json, *static_cast<const V*>(value)); };
    } else if constexpr (MapLike<V>) {
        DescribeMap<V>(t);
    } else if constexpr (ListLike<V>) {
        DescribeList<V>(t);
    } else {
        static_assert(
            requires(TypeBuilder<V> & type) { V::Describe(type); },
            "a member's type needs a Describe function, or FromJson and ToJson");
        t.kind = Kind::Record;
        t.type = &TypeOf<V>;
    }
    return t;
}

} // namespace detail

template <class V>
const ValueType& ValueTypeOf() {
    // A function-local static is initialised once, even with several threads, so the returned
    // reference can be kept.
    static const ValueType type = detail::DescribeValue<V>();
    return type;
}

} // namespace yard
