#include "platform/foundation/interop/CallbackWrapper.h"

#include <mutex>
#include <unordered_map>

namespace yard::native_interop {
namespace {

/// Lives as long as the process, like the foreign code that holds the tokens.
struct TokenTable {
    std::mutex mutex;
    CallbackToken lastToken = 0;
    std::unordered_map<CallbackToken, std::shared_ptr<CallbackWrapper>> wrappers;
};

TokenTable& Tokens() {
    static TokenTable table;
    return table;
}

} // namespace

CallbackToken CallbackWrapper::ToIntPtr() {
    TokenTable& table = Tokens();
    const std::scoped_lock lock(table.mutex);
    if (!table.wrappers.contains(_token)) {
        _token = ++table.lastToken;
        table.wrappers.emplace(_token, shared_from_this());
    }
    return _token;
}

void CallbackWrapper::Dispose() {
    // The table may be the last owner, and the app's callback must not be destroyed under the lock.
    const auto keepAlive = weak_from_this().lock();
    TokenTable& table = Tokens();
    const std::scoped_lock lock(table.mutex);
    table.wrappers.erase(_token);
}

std::shared_ptr<CallbackWrapper> CallbackWrapper::Resolve(CallbackToken token, bool (*isWanted)(CallbackWrapper&)) {
    TokenTable& table = Tokens();
    const std::scoped_lock lock(table.mutex);
    const auto entry = table.wrappers.find(token);
    if (entry == table.wrappers.end()) return nullptr;
    std::shared_ptr<CallbackWrapper> wrapper = entry->second;
    if (wrapper->IsTransient() || !isWanted(*wrapper)) table.wrappers.erase(entry);
    return wrapper;
}

} // namespace yard::native_interop
