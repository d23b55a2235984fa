#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Weak.h"

namespace tarnwick {

// Calls `handler`, which is either a member function of `owner` or any other callable.
template <class Owner, class Handler, class... Arguments>
void CallHandler(Owner* owner, const Handler& handler, Arguments&&... arguments) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        (owner->*handler)(std::forward<Arguments>(arguments)...);
    } else {
        handler(std::forward<Arguments>(arguments)...);
    }
}

// A list of listeners, each of which ends with the component that owns it.
template <class... Arguments>
class Event {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, [=](Arguments... arguments) { CallHandler(owner, handler, arguments...); }});
    }

    void Remove(const Tracked* owner) {
        std::erase_if(listeners, [=](const Listener& listener) { return listener.owner == owner; });
    }

    // Runs the listeners that there are now, whatever they add or remove.
    void Fire(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) listener.call(arguments...);
        }
    }

private:
    struct Listener {
        Weak<const Tracked> owner;
        std::function<void(Arguments...)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace tarnwick
