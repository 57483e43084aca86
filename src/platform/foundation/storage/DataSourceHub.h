#pragma once

#include <span>

#include "platform/foundation/storage/DataSource.h"

namespace yard {

/// The app's open data sources by identifier, in the order they were added.
class IDataSourceHub {
public:
    using SourcePtr = std::shared_ptr<IDataSource>;

    virtual ~IDataSourceHub() = default;

    /// Throws `ArgumentError` when the identifier is taken.
    virtual void Add(SourcePtr source) = 0;
    /// Null when absent.
    virtual SourcePtr GetDataSource(const std::string& identifier) const = 0;
    virtual bool Remove(const std::string& identifier) = 0;
    virtual void Clear() = 0;
    /// A copy, so the hub may change while it is walked.
    virtual std::vector<SourcePtr> Sources() const = 0;

    /// Each reaches every source, and then throws one `AggregateError` if any of them failed.
    virtual void SaveAll() = 0;
    virtual void CloseAll(bool save = true) = 0;
    virtual void DeleteAll() = 0;

    bool IsReadOnly() const { return false; }
    size_t Count() const { return Sources().size(); }
    bool Contains(const std::string& identifier) const { return GetDataSource(identifier) != nullptr; }
    /// These two mean this very source, not another under its identifier.
    bool Contains(const IDataSource& source) const { return GetDataSource(source.Identifier()).get() == &source; }
    bool Remove(const IDataSource& source) { return Contains(source) && Remove(std::string(source.Identifier())); }
    /// Throws `KeyNotFoundError` when absent.
    SourcePtr operator[](const std::string& identifier) const;
    /// Throws `ArgumentError` when the sources do not fit from `index` on.
    void CopyTo(std::span<SourcePtr> array, size_t index) const;
};

class DataSourceHub final : public IDataSourceHub {
public:
    using IDataSourceHub::Remove;

    void Add(SourcePtr source) override;
    SourcePtr GetDataSource(const std::string& identifier) const override;
    bool Remove(const std::string& identifier) override;
    void Clear() override { _sources.clear(); }
    std::vector<SourcePtr> Sources() const override { return _sources; }
    void SaveAll() override;
    void CloseAll(bool save = true) override;
    void DeleteAll() override;

private:
    void ForAll(std::string_view operationName, FunctionRef<void(IDataSource&)> operation) const;

    std::vector<SourcePtr> _sources;
};

namespace DataSourceHubExtensions {

[[noreturn]] void ThrowWrongSourceType(const IDataSource& source, const TypeInfo& wantedModel);

/// Null when absent. Throws `InvalidCastError` for a source of other models.
template <typename T>
std::shared_ptr<DataSource<T>> GetDataSource(
    const IDataSourceHub& hub, const std::string& identifier = DataSourceUtilities::GetIdentifierFromType<T>()) {
    const IDataSourceHub::SourcePtr source = hub.GetDataSource(identifier);
    const auto typed = std::dynamic_pointer_cast<DataSource<T>>(source);
    if (source && !typed) ThrowWrongSourceType(*source, TypeOf<T>());
    return typed;
}

} // namespace DataSourceHubExtensions
} // namespace yard
