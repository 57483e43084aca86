/*
 * Builds the run-time descriptions of C++ types and makes them findable by native type and by
 * name. BuildType fills a TypeInfo through the detail helpers and then moves it into a
 * process-wide store guarded by a mutex, which FindNative reads under the same lock. Names are a
 * separate step: TypeRegistry::Add indexes a finished description by full and short name, takes no
 * lock and keeps only pointers.
 */
#include "engine/reflect/TypeRegistry.h"

#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace yard {

namespace {

struct Descriptions {
    std::mutex mutex;
    // A deque because growing it at the end leaves its elements in place, so the pointers in
    // byNative and in the registries stay valid.
    std::deque<TypeInfo> all;
    std::unordered_map<std::type_index, const TypeInfo*> byNative;
};

Descriptions& TheDescriptions() {
    static Descriptions& descriptions = *new Descriptions; // Never destroyed: static objects may outlive it.
    return descriptions;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
}

/// "... [with T = yard::legacy::Menu]" gives "legacy.Menu".
std::string NameFromSignature(std::string_view signature) {
    constexpr std::string_view kMarker = "T = ";
    signature.remove_prefix(signature.find(kMarker) + kMarker.size());
    // The name ends at the first ';', which some compilers put before further substitutions, else
    // at the last ']', since npos loses the min. Taking the last bracket keeps array types such as
    // int[3] whole.
    std::string name(signature.substr(0, std::min(signature.find(';'), signature.rfind(']'))));
    for (const std::string_view noise : {"yard::", "{anonymous}::", "(anonymous namespace)::"})
        ReplaceAll(name, noise, "");
    // Has to follow the removal of the prefixes, which are matched with their "::".
    ReplaceAll(name, "::", ".");
    return name;
}

template <class Item>
void AppendInherited(std::vector<Item>& items, const std::vector<Item>& inherited, std::ptrdiff_t offset) {
    // Offsets add up through the levels: a member at owner offset 8 in a base that lies at 16 ends
    // up at 24.
    for (const Item& item : inherited) items.emplace_back(item).ownerOffset += offset;
}

/// A class's own entry replaces an inherited one of the same name.
template <class Item>
Item& AddNamed(std::vector<Item>& items, std::string_view name) {
    const auto existing = std::ranges::find(items, name, &Item::name);
    // Resetting to Item() drops everything inherited, the offset included, but keeps the place in
    // the list. The reference holds only until the next item is added.
    Item& item = existing == items.end() ? items.emplace_back() : (*existing = Item());
    item.name = name;
    return item;
}

} // namespace

void detail::SetTypeName(TypeInfo& type, std::string_view fullName) {
    type.fullName = fullName;
    // Searching only before '<' ignores dots in template arguments: "ui.List<legacy.Menu>" gives
    // "List<legacy.Menu>".
    const std::size_t lastDot = fullName.substr(0, fullName.find('<')).rfind('.');
    type.name = lastDot == fullName.npos ? fullName : fullName.substr(lastDot + 1);
}

// Copies what the base has now, so the base must be fully described. Call it before adding the
// type's own members, because only AddNamed replaces entries of the same name.
void detail::Inherit(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t offset) {
    type.bases.push_back({&base, offset});
    if (base.executionOrder != 0) type.executionOrder = base.executionOrder;
    AppendInherited(type.members, base.members, offset);
    AppendInherited(type.methods, base.methods, offset);
    AppendInherited(type.injectors, base.injectors, offset);
}

MemberInfo& detail::AddMember(TypeInfo& type, std::string_view name, const ValueType& (*valueType)()) {
    MemberInfo& member = AddNamed(type.members, name);
    member.valueType = valueType;
    return member;
}

MethodInfo& detail::AddMethod(TypeInfo& type, std::string_view name) {
    return AddNamed(type.methods, name);
}

const TypeInfo& detail::BuildType(const std::type_info& native, std::string_view signature,
                                  void (*describe)(TypeInfo&)) {
    TypeInfo type;
    type.native = &native;
    SetTypeName(type, NameFromSignature(signature));
    // Runs before the lock is taken: std::mutex is not recursive, and a describe that builds or
    // looks up another type would lock it again.
    describe(type);

    Descriptions& descriptions = TheDescriptions();
    const std::lock_guard lock(descriptions.mutex);
    type.index = descriptions.all.size();
    return *(descriptions.byNative[native] = &descriptions.all.emplace_back(std::move(type)));
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo& type) {
    const auto [entry, isNew] = _byFullName.emplace(type.fullName, &type);
    if (!isNew) {
        if (entry->second != &type) throw std::logic_error("Two types are named " + type.fullName);
        return;
    }
    _types.push_back(&type);
    // With "ui.Menu" and "legacy.Menu", the second turns the short name "Menu" to null. A third
    // finds the entry still there, so it stays null.
    if (const auto [shortEntry, isFirst] = _byShortName.emplace(type.name, &type); !isFirst)
        shortEntry->second = nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    if (const auto found = _byFullName.find(name); found != _byFullName.end()) return found->second;
    const auto found = _byShortName.find(name);
    return found == _byShortName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindNative(const std::type_info& native) {
    Descriptions& descriptions = TheDescriptions();
    const std::lock_guard lock(descriptions.mutex);
    const auto found = descriptions.byNative.find(native);
    return found == descriptions.byNative.end() ? nullptr : found->second;
}

} // namespace yard
