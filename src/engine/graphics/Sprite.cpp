/*
 * Looks up baked pictures by resource path. The first lookup reads the whole art index into a map,
 * and the handles given out point into that map.
 */
#include "engine/graphics/Sprite.h"

#include <map>

#include "base/Numbers.h"
#include "engine/AssetIndex.h"

namespace tarnwick {
namespace {

using Sheets = std::map<std::string, std::vector<SpriteData>, std::less<>>;

Sheets ReadSheets() {
    // The canvas takes two columns and the trim four, so the trim starts at column 5 and the
    // pixels per unit stand in column 9.
    enum Column { kPath, kFrame, kFile, kCanvas, kTrim = kCanvas + 2, kPixelsPerUnit = kTrim + 4, kColumns };
    Sheets sheets;
    for (const auto& row : ReadAssetIndex("art", kColumns)) {
        const auto number = [&](int column) { return static_cast<float>(ParseDouble(row[column]).value()); };
        const int frame = ParseInt(row[kFrame]).value();
        const Vec2 canvas{number(kCanvas), number(kCanvas + 1)};

        auto& frames = sheets[row[kPath]];
        // Rows may come in any order: if frame 2 is first, frames 0 and 1 are made too, with its
        // canvas and scale. Their own rows later set just the file and the trim.
        while (std::ssize(frames) <= frame) {
            frames.push_back({static_cast<int>(frames.size()), "", canvas, {}, number(kPixelsPerUnit)});
        }
        if (row[kFile] != "-") frames[frame].file = row[kFile];
        frames[frame].trim = {number(kTrim), number(kTrim + 1), number(kTrim + 2), number(kTrim + 3)};
    }
    return sheets;
}

}  // namespace

// An unknown path gives a sheet without frames, whose frame 0 is the empty sprite.
Sprite Sprite::Find(std::string_view path) { return SpriteSheet::Find(path)[0]; }

SpriteSheet SpriteSheet::Find(std::string_view path) {
    // Never changed once built, so pointers to its frames stay good.
    static const Sheets sheets = ReadSheets();
    SpriteSheet sheet;
    if (const auto found = sheets.find(path); found != sheets.end()) sheet.frames = &found->second;
    return sheet;
}

}  // namespace tarnwick
