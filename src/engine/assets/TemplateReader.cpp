/*
 * Turns the JSON of a template or scene into an object tree in two passes. Build walks the nodes,
 * makes or clones objects, sets their plain attributes, and adds or removes components, while it
 * queues the JSON of the components to be read. Fill then reads that queue, when every object that
 * a local reference can name exists. The queue points into the parsed document, which must
 * therefore live until Fill is done. The steps of Build run inside At, which gives an error its
 * place in the file.
 */
#include "engine/assets/TemplateReader.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Lifecycle.h"

namespace yard {

namespace {

/// Marks an error that already names its place in the file being read.
struct PlacedError : DataError {
    PlacedError(const std::string& message, const void* byReader) : DataError(message), reader(byReader) {}
    // Compared by address and never followed, since the error can outlive the reader that raised
    // it.
    const void* reader;
};

struct ComponentKey {
    const TypeInfo& type;
    int ordinal;
};

// Ordinals count from 1: "BoxCollider#2" gives 2, and a key without "#" gives 1. An unknown type
// throws, so the result always refers to a registered one.
ComponentKey ParseKey(std::string_view key) {
    const std::size_t hash = key.find('#');
    const TypeInfo* type = TypeRegistry::Global().Find(key.substr(0, hash));
    if (!type) throw std::invalid_argument(fmt::format("unknown type \"{}\"", key.substr(0, hash)));
    return {*type, hash == key.npos ? 1 : std::stoi(std::string(key.substr(hash + 1)))};
}

// `key` is a copy, so its ordinal can serve as the countdown, which drops only when the type
// matches: for "BoxCollider#2" the first match leaves 1 and the second reaches 0. With `exactly`,
// a derived class does not count, so a template key that names a base class does not take hold of
// a derived component.
Component* FindComponent(const SceneObject& object, ComponentKey key, bool exactly) {
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->GetType();
        if ((exactly ? &type == &key.type : type.Is(key.type)) && --key.ordinal == 0) return component.get();
    }
    return nullptr;
}

Vec3 ReadVec3(const Json& json, Vec3 value) {
    FromJson(json, value);
    return value;
}

/// False if `name` is not a plain attribute of an object.
bool ReadAttribute(const std::string& name, const Json& value, SceneObject& object) {
    Transform& transform = object.GetTransform();
    if (name == "name") {
        object.SetName(value.get<std::string>());
    } else if (name == "tag") {
        object.SetTag(value.get<std::string>());
    } else if (name == "layer") {
        object.SetLayer(Layers::Read(value));
    } else if (name == "active") {
        Lifecycle::SetActiveFlag(object, value.get<bool>());
    } else if (name == "static") {
        object.SetStatic(value.get<bool>());
    } else if (name == "position") {
        transform.SetLocalPosition(ReadVec3(value, transform.LocalPosition()));
    } else if (name == "rotation") {
        transform.SetLocalAngle(value.get<float>());
    } else if (name == "scale") {
        transform.SetLocalScale(ReadVec3(value, transform.LocalScale()));
    } else {
        // NewNode has dealt with "extends" by now, and a name that starts with "//" is a remark;
        // both are accepted without effect.
        return name == "extends" || name.starts_with("//");
    }
    return true;
}

} // namespace

Object* FindAccepted(SceneObject& object, FunctionRef<bool(Object*)> accepts) {
    if (accepts(&object)) return &object;
    for (const auto& component : object.Components()) {
        if (accepts(component.get())) return component.get();
    }
    return nullptr;
}

Component* FindComponentByKey(const SceneObject& object, std::string_view key) {
    return FindComponent(object, ParseKey(key), false);
}

SceneObject& TemplateReader::ReadScene(const std::string& path) {
    Json json;
    Resources::ReadDocument(json, path);
    TemplateReader reader(json, path + ".json");
    SceneObject& holder = reader.Build(path);
    reader.Fill();
    return holder;
}

TemplateReader::TemplateReader(const Json& json, std::string source) : _json(json), _source(std::move(source)) {}

// The innermost At adds the place, and the outer ones of the same reader let the error through
// unchanged. An error placed by another reader is wrapped once more, so a mistake in an extended
// template names both the "/extends" that led there and the spot in the base file.
void TemplateReader::At(const std::string& pointer, FunctionRef<void()> read) const {
    try {
        read();
    } catch (const std::exception& error) {
        const auto* placed = dynamic_cast<const PlacedError*>(&error);
        if (placed && placed->reader == this) throw;
        throw PlacedError(fmt::format("{}#{}: {}", _source, pointer, error.what()), this);
    }
}

SceneObject& TemplateReader::Build(std::string name) {
    _root = NewNode(_json, std::move(name), nullptr, "");
    ReadNode(_json, *_root, "");
    return *_root;
}

SceneObject& TemplateReader::NewNode(const Json& json, std::string name, Transform* parent,
                                     const std::string& pointer) {
    Lifecycle& lifecycle = Lifecycle::Get();
    if (!json.contains("extends")) return lifecycle.NewObject(std::move(name), parent, nullptr);

    SceneObject* copy = nullptr;
    At(pointer + "/extends", [&] {
        copy = &lifecycle.Clone(Resources::LoadFinishedTemplate(json["extends"].get<std::string>()), parent, nullptr);
    });
    // An empty name, as from a child without "name", leaves the copy with the name it has.
    if (!name.empty()) copy->SetName(std::move(name));
    return *copy;
}

void TemplateReader::ReadNode(const Json& json, SceneObject& object, const std::string& pointer) {
    // The loop as a whole is inside At because get_ref throws when the node is not an object, and
    // that error needs a place too.
    At(pointer, [&] {
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            const std::string place = pointer + "/" + name;
            At(place, [&] {
                if (name == "components") return ReadComponents(value, object, place);
                if (name == "children") return ReadChildren(value, object, place);
                if (!ReadAttribute(name, value, object)) throw std::invalid_argument("an object has no such field");
            });
        }
    });
}

void TemplateReader::ReadComponents(const Json& json, SceneObject& object, const std::string& pointer) {
    // Components to remove are collected first, because discarding one in the loop could shift the
    // ordinals of those after it: with "BoxCollider" set to null, "BoxCollider#2" must still mean
    // the second one.
    std::vector<Component*> removed;
    for (const auto& [name, members] : json.get_ref<const Json::object_t&>()) {
        if (name.starts_with("//")) continue;
        const std::string place = pointer + "/" + name;
        At(place, [&] {
            const ComponentKey key = ParseKey(name);
            Component* component = FindComponent(object, key, true);
            if (members.is_null()) {
                if (!component) throw std::invalid_argument("there is no such component to remove");
                return removed.push_back(component);
            }
            // A component that came with the extended template is changed in place; a key that
            // finds none adds a new one.
            if (!component) component = &Lifecycle::Get().NewComponent(object, key.type);
            _pending.push_back({component, &members, place});
        });
    }
    for (Component* component : removed) Lifecycle::Get().Discard(*component);
}

void TemplateReader::ReadChildren(const Json& json, SceneObject& object, const std::string& pointer) {
    Transform& parent = object.GetTransform();
    // A copy taken before any child is added. Only inherited children can be matched by name, so
    // two new children with the same name stay two objects, and additions to the parent do not
    // disturb the search.
    const std::vector<Transform*> inherited = parent.Children();
    std::size_t index = 0;
    for (const Json& childJson : json.get_ref<const Json::array_t&>()) {
        const std::string place = fmt::format("{}/{}", pointer, index++);
        At(place, [&] {
            const std::string name = childJson.value("name", "");
            const auto existing = std::ranges::find(inherited, name, &Transform::ObjectName);
            // If the base has a child "Wheel", an entry named "Wheel" changes that child. With an
            // "extends" of its own, the same entry makes a second "Wheel" beside it.
            const bool changesExisting = existing != inherited.end() && !childJson.contains("extends");
            ReadNode(childJson, changesExisting ? (*existing)->Owner() : NewNode(childJson, name, &parent, place),
                     place);
        });
    }
}

void TemplateReader::Fill() {
    ReadOptions options = Resources::ContentOptions(_source);
    // Kept aside because the loop replaces options.findReferent, and the replacement falls back on
    // this one for paths to other templates.
    const auto findTemplate = options.findReferent;
    for (const auto& [component, json, pointer] : _pending) {
        // "@" marks a reference within this tree. It can be relative to the component that asks,
        // so the function is set anew for each component.
        options.findReferent = [&](std::string_view text, FunctionRef<bool(Object*)> accepts) {
            return text.starts_with('@') ? FindLocal(text.substr(1), *component, accepts) : findTemplate(text, accepts);
        };
        // "enabled" goes through SetEnabled and is then taken out, so that ReadObject does not
        // meet it. The copy leaves the document itself unchanged.
        Json members = *json;
        if (members.contains("enabled")) {
            At(pointer + "/enabled", [&] { component->SetEnabled(members["enabled"].get<bool>()); });
            members.erase("enabled");
        }
        // The type passed is the component's dynamic one, so the address must be that of the whole
        // object, not of its Component part.
        ReadObject(members, component->GetType(), dynamic_cast<void*>(component.Get()), options, pointer);
    }
}

// `text` comes without its "@". A path that starts with "." is followed from the asking
// component's object, any other from the root. In "Arm/Hand:BoxCollider" the part after the colon
// picks the component by key; without it, `accepts` chooses among the object and its components.
Object* TemplateReader::FindLocal(std::string_view text, const Component& asker,
                                  FunctionRef<bool(Object*)> accepts) const {
    const std::size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    const Transform& from = path.starts_with('.') ? asker.GetTransform() : _root->GetTransform();
    Transform* found = from.Find(path);
    if (!found) {
        // When the path does not lead straight from the start, its first piece is looked for among
        // the descendants: for "Arm/Hand", "Arm" is found below and "Hand" is then followed from
        // there.
        const std::size_t slash = path.find('/');
        found = from.FindDescendant(path.substr(0, slash));
        if (found && slash != path.npos) found = found->Find(path.substr(slash + 1));
    }
    if (!found) return nullptr;
    return colon == text.npos ? FindAccepted(found->Owner(), accepts)
                              : FindComponentByKey(found->Owner(), text.substr(colon + 1));
}

} // namespace yard
