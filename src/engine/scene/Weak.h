#pragma once

#include <memory>

namespace tarnwick {

// Something that weak handles can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }

    void Expire() { *alive = false; }
    bool Expired() const { return !*alive; }

private:
    template <class T>
    friend class Weak;

    const std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// Remembers an object or a component, and is null from the moment that one is destroyed. T may be incomplete.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& target) : Weak(&target) {}
    Weak(T* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace tarnwick
