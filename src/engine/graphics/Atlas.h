#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace tarnwick {

// Packs letters, shapes and sprites, at the size at which they are drawn, into shared textures, so that a whole
// screen takes a handful of draw calls.
class Atlas {
public:
    // Names one picture: what it is made from, and how.
    struct Key {
        const void* source;
        uint64_t variant;

        bool operator==(const Key&) const = default;
    };

    struct Picture {
        Bitmap bitmap;
        // Passed on to the region.
        Vec2 bearing;
    };

    struct Region {
        // Null for an empty picture.
        const Texture* texture = nullptr;
        Rect uv;
        // In pixels.
        Vec2 size;
        Vec2 bearing;
    };

    explicit Atlas(Renderer& renderer) : renderer(renderer) {}

    // `make` returns the Picture, and is called only when the key is new.
    template <class Make>
    const Region& Get(Key key, Make make) {
        const auto found = entries.find(key);
        Entry& entry = found != entries.end() ? found->second : Add(key, make());
        entry.lastUsed = frame;
        return entry.region;
    }

    // Between frames: forgets what is no longer worth its memory.
    void Tidy();

private:
    struct Entry {
        Region region;
        // Only for a picture too large to share one.
        std::unique_ptr<Texture> ownTexture;
        long long lastUsed = 0;
    };

    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used = 0;
    };

    struct Hash {
        size_t operator()(const Key& key) const { return std::hash<const void*>()(key.source) * 31 + key.variant; }
    };

    Entry& Add(Key key, const Picture& picture);
    Shelf& ShelfFor(int width, int height);

    Renderer& renderer;
    std::unordered_map<Key, Entry, Hash> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int lastPageUsed = 0;
    long long frame = 0;
    long long lastRepack = 0;
};

}  // namespace tarnwick
