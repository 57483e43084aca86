#pragma once

#include "engine/core/PerRun.h"
#include "platform/foundation/storage/StorageService.h"

namespace yard {

/// A model of which there is one, kept by the storage service of the running app host under the name of its class.
/// `T` derives from it.
template <typename T>
class DataModelSingleton : public DataModel {
public:
    /// Loaded on first use, and again after `Close`.
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& instance = PerRun<Holder>().instance;
        if (!instance) {
            const auto source = FindOrAddSource();
            source->Load();
            instance = source->DataModel();
        }
        return instance;
    }

    void Close() override {
        IDataSourceHub::SourcePtr keepAlive;
        if (const IDataSource* source = DataSource()) {
            IDataSourceHub& hub = *RunningStorageService().DataSources();
            keepAlive = hub.GetDataSource(source->Identifier());
            hub.Remove(*source);
        }
        DataModel::Close();
        PerRun<Holder>().instance.reset();
    }

private:
    struct Holder {
        std::shared_ptr<T> instance;
    };

    static std::shared_ptr<yard::DataSource<T>> FindOrAddSource() {
        IStorageService& service = RunningStorageService();
        auto source = DataSourceHubExtensions::GetDataSource<T>(*service.DataSources());
        if (!source) {
            source = DataSourceFactoryExtensions::CreateDefaultDataSource<T>(*service.DataSourceFactory());
            service.DataSources()->Add(source);
        }
        return source;
    }
};

} // namespace yard
