/*
 * Makes room in textures for new pictures and frees it again. Add gives a large picture a texture
 * of its own and places the others side by side on shelves, horizontal strips of shared pages.
 * Tidy empties the shared pages when there is more than one and drops large pictures that have
 * gone unused; Get makes them again on demand.
 */
#include "engine/graphics/Atlas.h"

namespace tarnwick {
namespace {

constexpr int kPageSize = 2048;
// Compared with the padded size, so a picture may be up to 478 pixels a side.
constexpr int kLargestShared = 480;
constexpr int kShelfStep = 8;
// A large picture is dropped after this many frames out of sight.
constexpr int kIdleFrames = 120;

}  // namespace

Atlas::Entry& Atlas::Add(Key key, const Picture& picture) {
    Entry& entry = entries[key];
    // The entry stays, with a null texture, so an empty picture is not made again at every Get.
    if (picture.bitmap.pixels.empty()) return entry;

    const Bitmap padded = picture.bitmap.Padded();
    const Vec2 size{static_cast<float>(picture.bitmap.width), static_cast<float>(picture.bitmap.height)};
    Texture* texture = nullptr;
    Vec2 textureSize{kPageSize, kPageSize};
    int x = 0, y = 0;
    if (padded.width > kLargestShared || padded.height > kLargestShared) {
        entry.ownTexture = renderer.CreateTexture(padded.width, padded.height);
        texture = entry.ownTexture.get();
        textureSize = size + Vec2{2, 2};
    } else {
        Shelf& shelf = ShelfFor(padded.width, padded.height);
        texture = shelf.page;
        x = shelf.used;
        y = shelf.top;
        shelf.used += padded.width;
    }
    texture->Upload(x, y, padded);

    // Skips the one pixel of padding: a picture 600 wide in its own texture of 602 starts at 1/602
    // and spans 600/602.
    const Rect uv{static_cast<float>(x + 1) / textureSize.x, static_cast<float>(y + 1) / textureSize.y,
                  size.x / textureSize.x, size.y / textureSize.y};
    entry.region = {texture, uv, size, picture.bearing};
    return entry;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounds up to a multiple of the step, so that near heights meet on one shelf: 21 becomes 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        // Wastes at most a quarter of the height asked for: a picture of 40 may go on a shelf of
        // 40 or 48, but not 56.
        const bool snug = shelf.height >= height && shelf.height <= height + height / 4;
        if (snug && shelf.used + width <= kPageSize) return shelf;
    }
    if (pages.empty() || lastPageUsed + height > kPageSize) {
        pages.push_back(renderer.CreateTexture(kPageSize, kPageSize));
        lastPageUsed = 0;
    }
    shelves.push_back({pages.back().get(), lastPageUsed, height});
    lastPageUsed += height;
    return shelves.back();
}

void Atlas::Tidy() {
    // Drawing from two pages by turns costs a call at every turn, so a full page is packed afresh with what is in use.
    if (pages.size() > 1 && frame - lastRepack > kIdleFrames) {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.ownTexture; });
        // Shelves and shared entries hold plain pointers to pages, so both go before the pages are
        // cut down to the first.
        shelves.clear();
        pages.resize(1);
        lastPageUsed = 0;
        lastRepack = frame;
    }
    // Looks only at every 120th frame, so a large picture goes 121 to 240 frames after its last
    // use.
    if (++frame % kIdleFrames != 0) return;
    std::erase_if(entries, [&](const auto& entry) {
        return entry.second.ownTexture && frame - entry.second.lastUsed > kIdleFrames;
    });
}

}  // namespace tarnwick
