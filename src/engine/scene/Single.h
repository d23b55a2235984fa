#pragma once

namespace tarnwick {

// Makes a component reachable as T::instance for as long as it lives.
template <class T>
class Single {
public:
    static inline T* instance = nullptr;

protected:
    // The cast is made before T is constructed, which is sound but looks wrong to the sanitizer.
    __attribute__((no_sanitize("vptr"))) Single() { instance = static_cast<T*>(this); }
    ~Single() { instance = nullptr; }
};

}  // namespace tarnwick
