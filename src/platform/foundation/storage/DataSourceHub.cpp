/*
 * Keeps data sources in a vector and finds them by a linear search on their identifiers. `Add`
 * refuses a duplicate, and lookup and removal rely on that. The bulk operations go through
 * `ForAll`, which carries on after an exception and throws the collected errors together at the
 * end.
 */
#include "platform/foundation/storage/DataSourceHub.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/helpers/Errors.h"
#include "platform/foundation/AggregateError.h"

namespace yard {

IDataSourceHub::SourcePtr IDataSourceHub::operator[](const std::string& identifier) const {
    SourcePtr source = GetDataSource(identifier);
    if (!source) throw KeyNotFoundError("There is no data source '" + identifier + "'.");
    return source;
}

void IDataSourceHub::CopyTo(std::span<SourcePtr> array, size_t index) const {
    const std::vector<SourcePtr> sources = Sources();
    // The first test must come first, as the unsigned subtraction would wrap for an index past the
    // end. With 5 places and index 3, two sources fit and three throw.
    if (index > array.size() || array.size() - index < sources.size()) throw ArgumentError("The array is too short.");
    std::ranges::copy(sources, array.subspan(index).begin());
}

void DataSourceHub::Add(SourcePtr source) {
    const std::string& identifier = Required(source).Identifier();
    if (Contains(identifier)) throw ArgumentError("There already is a data source '" + identifier + "'.");
    _sources.push_back(std::move(source));
}

IDataSourceHub::SourcePtr DataSourceHub::GetDataSource(const std::string& identifier) const {
    const auto found = std::ranges::find(_sources, identifier, &IDataSource::Identifier);
    return found == _sources.end() ? nullptr : *found;
}

bool DataSourceHub::Remove(const std::string& identifier) {
    // This copy of the pointer keeps the source alive until the return, even when `identifier`
    // refers to the source's own string. For an absent identifier it is null, which matches no
    // entry.
    const SourcePtr source = GetDataSource(identifier);
    return std::erase(_sources, source) > 0;
}

void DataSourceHub::SaveAll() {
    ForAll("SaveAll", [](IDataSource& source) { source.Save(); });
}

// Closed sources stay in the hub and can be loaded again; `Clear` is what drops them.
void DataSourceHub::CloseAll(bool save) {
    ForAll("CloseAll", [save](IDataSource& source) { source.Close(save); });
}

void DataSourceHub::DeleteAll() {
    ForAll("DeleteAll", [](IDataSource& source) { source.Delete(); });
}

void DataSourceHub::ForAll(std::string_view operationName, FunctionRef<void(IDataSource&)> operation) const {
    std::vector<std::exception_ptr> errors;
    // `Sources` returns a copy, so an operation may add or remove sources without upsetting this
    // loop.
    for (const SourcePtr& source : Sources()) CollectError(errors, [&] { operation(*source); });
    if (errors.empty()) return;
    throw AggregateError(errors, fmt::format("One or more exceptions occurred in method '{}'.", operationName));
}

void DataSourceHubExtensions::ThrowWrongSourceType(const IDataSource& source, const TypeInfo& wantedModel) {
    const auto sourceTypeName = [](const TypeInfo& model) { return "DataSource<" + model.fullName + ">"; };
    throw InvalidCastError(fmt::format("Unable to reinterpret a data source of type {0} as data source of type {1}",
                                       sourceTypeName(source.DataModelType()), sourceTypeName(wantedModel)));
}

} // namespace yard
