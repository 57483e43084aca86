/*
 * Builds the type names shown in messages. Keywords are tried first, then plain types give their
 * stored name, and templates are put together from their base name and their arguments,
 * recursively.
 */
#include "framework/ioc/TypeNameHelper.h"

#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace yard::TypeNameHelper {
namespace {

const char* FindKeyword(const std::type_info& type) {
    static const std::unordered_map<std::type_index, const char*> keywords{
        {typeid(bool), "bool"},           {typeid(std::uint8_t), "byte"},    {typeid(char), "char"},
        {typeid(double), "double"},       {typeid(float), "float"},          {typeid(int), "int"},
        {typeid(std::int64_t), "long"},   {typeid(Object), "object"},        {typeid(std::int8_t), "sbyte"},
        {typeid(short), "short"},         {typeid(std::string), "string"},   {typeid(unsigned), "uint"},
        {typeid(std::uint64_t), "ulong"}, {typeid(std::uint16_t), "ushort"},
    };
    const auto found = keywords.find(type);
    return found == keywords.end() ? nullptr : found->second;
}

} // namespace

std::string GetTypeDisplayName(TypeId type, bool fullName) {
    if (!type) return {};
    // Keywords are the same in the short and the full form.
    if (const char* keyword = FindKeyword(*type->native)) return keyword;
    if (type->templateArguments.empty()) return fullName ? type->fullName : type->name;

    // Cutting at the first '<' keeps dots inside the arguments away from the search below. For
    // "a.b.List<int>" this leaves "a.b.List"; the short form then drops everything up to the dot
    // at index 3, and the result is "List<int>".
    std::string name = type->fullName.substr(0, type->fullName.find('<'));
    if (const std::size_t dot = name.rfind('.'); !fullName && dot != std::string::npos) name.erase(0, dot + 1);
    std::vector<std::string> arguments;
    for (const TypeId argument : type->templateArguments) arguments.push_back(GetTypeDisplayName(argument, fullName));
    return name + '<' + strings::Join(arguments, ", ") + '>';
}

std::string GetTypeDisplayName(const ServiceObject& object, bool fullName) {
    return GetTypeDisplayName(object ? object.Type() : nullptr, fullName);
}

} // namespace yard::TypeNameHelper
