#pragma once

#include <map>
#include <typeindex>

#include "engine/core/Delegate.h"
#include "engine/core/PerRun.h"
#include "engine/core/Subscription.h"

namespace yard {

/// Typed publish and subscribe, plain or under an enumeration key. Delivery is synchronous and re-entrant, in the
/// order of subscription; a subscription disposed during a delivery hears no more of it. Main thread only.
class MessageBus {
public:
    /// The run's bus, for code that no container builds.
    static MessageBus& Global() { return PerRun<MessageBus>(); }

    template <class Message>
    void Publish(const Message& message) {
        Deliver({typeid(Message), kNoKey}, &message);
    }
    template <class Key, class Message>
    void Publish(Key key, const Message& message) {
        Deliver({typeid(Message), static_cast<std::int64_t>(key)}, &message);
    }

    /// `_balance = bus.Subscribe<ResourcesData>({this, &Panel::OnResources});`
    template <class Message>
    [[nodiscard]] Subscription Subscribe(Delegate<void(const Message&)> handler) {
        return Subscribe<Message>(kNoKey, std::move(handler));
    }
    template <class Message, class Key>
    [[nodiscard]] Subscription Subscribe(Key key, Delegate<void(const Message&)> handler) {
        return Add({typeid(Message), static_cast<std::int64_t>(key)},
                   [handler = std::move(handler)](const void* sent) { handler(*static_cast<const Message*>(sent)); });
    }

private:
    static constexpr std::int64_t kNoKey = INT64_MIN;
    using Channel = std::pair<std::type_index, std::int64_t>;
    using Handler = std::function<void(const void*)>;

    void Deliver(const Channel& channel, const void* message);
    Subscription Add(const Channel& channel, Handler handler);

    /// The subscriptions own the handlers.
    std::map<Channel, std::vector<std::weak_ptr<Handler>>> _channels;
};

} // namespace yard
