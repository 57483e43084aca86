/*
 * Keeps weak references to handlers by message type and key, and delivers by walking a channel's
 * list.
 */
#include "engine/inject/MessageBus.h"

namespace yard {

void MessageBus::Deliver(const Channel& channel, const void* message) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    // Walks a copy, since a handler may subscribe and change the list.
    for (const auto& subscriber : std::vector(found->second)) {
        if (const auto handler = subscriber.lock()) Guarded([&] { (*handler)(message); });
    }
}

Subscription MessageBus::Add(const Channel& channel, Handler handler) {
    auto& subscribers = _channels[channel];
    // Dead entries are swept here, when the channel next gains a subscriber.
    std::erase_if(subscribers, [](const auto& subscriber) { return subscriber.expired(); });
    auto shared = std::make_shared<Handler>(std::move(handler));
    subscribers.push_back(shared);
    // The empty callback exists to own the handler, which expires together with the subscription.
    return Subscription([owned = std::move(shared)] {});
}

} // namespace yard
