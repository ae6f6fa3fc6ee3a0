#pragma once

#include <functional>
#include <vector>

// Listeners to one kind of user-interface event, called in the order they were added.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void removeAllListeners() { listeners.clear(); }
    std::size_t listenerCount() const { return listeners.size(); }
    // Calls the listeners there are now; a listener that adds or removes listeners changes
    // the next invocation, not this one.
    void invoke(Args... args) const {
        const std::vector<Listener> current = listeners;
        for (const Listener& listener : current) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};
