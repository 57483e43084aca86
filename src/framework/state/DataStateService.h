#pragma once

#include "framework/init_queue/IInitializableService.h"
#include "framework/state/IDataStateService.h"

namespace yard {

class DataStateService final : public IDataStateService, public IInitializableService {
public:
    static void Describe(TypeBuilder<DataStateService>& type);

    /// The registered service. Asked before start-up has reached it, this makes and registers one.
    static IDataStateService& Instance();

    void InitializeService(IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    void Remove(const std::string& path) override;

private:
    DataState& State() override { return _state; }

    DataState _state;
};

} // namespace yard
