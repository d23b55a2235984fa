/*
 * Turns the project's sheets and icons into PNG files and an index that tells, for each path and
 * frame, the file, sizes, trim and density. A picture's file is named by a hash of what it is
 * drawn from, so one that is already in the output or the cache is reused. Bake composes the
 * sprites, draws what both folders lack, brings cached files into the output, writes the index and
 * finally removes pictures no longer wanted. It gives the number of pictures drawn.
 */
#include "bake/Bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "bake/Files.h"
#include "bake/Icons.h"
#include "bake/Raster.h"
#include "bake/Sheets.h"

namespace tarnwick::bake {
namespace {

namespace fs = std::filesystem;

// Raise this when the same SVG would come out differently, so that old pictures are not reused.
constexpr int kRasterVersion = 1;

// A baked picture's file name holds its key and its trim, so a folder's listing is all the bookkeeping there is.
struct Baked {
    std::string file;
    Box trim;
};

using Shelf = std::map<std::string, Baked>;

// Whatever changes the drawing has to be part of the recipe, or an old picture would be reused.
// Padding gives the key its 16 hex digits, as ReadShelf expects.
std::string KeyOf(const Picture& picture) {
    const std::string recipe = fmt::format("{} {} {} {} {}", kRasterVersion, picture.width, picture.height,
                                           static_cast<int>(picture.finish), picture.svg);
    return fmt::format("{:016x}", std::hash<std::string>{}(recipe));
}

Shelf ReadShelf(const fs::path& folder) {
    Shelf shelf;
    for (const fs::path& file : FilesBelow(folder, {".png"})) {
        const std::string name = file.filename().string();
        Box trim;
        // The key is matched but not stored, so 4 counts the trim's numbers alone:
        // 0123456789abcdef_3_4_20_18.png gives x 3, y 4, width 20 and height 18. Files with other
        // names are passed over, so Bake does not remove them either.
        if (std::sscanf(name.c_str(), "%*16[0-9a-f]_%d_%d_%d_%d", &trim.x, &trim.y, &trim.width, &trim.height) == 4) {
            shelf[name.substr(0, name.find('_'))] = {name, trim};
        }
    }
    return shelf;
}

void DrawInto(const fs::path& folder, const std::string& key, const Sprite& sprite) {
    try {
        const auto [trim, png] = Rasterize(sprite.picture);
        WriteFile(folder / fmt::format("{}_{}_{}_{}_{}.png", key, trim.x, trim.y, trim.width, trim.height), png);
    } catch (const std::exception& error) {
        // Names the first path that uses the picture, so a sprite needs at least one slot.
        throw std::runtime_error(fmt::format("{}: {}", sprite.slots.front().path, error.what()));
    }
}

void DrawAll(const fs::path& folder, const std::vector<std::pair<std::string, const Sprite*>>& jobs) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency gives 0 when it cannot tell, hence the lower bound of one.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each worker takes the next index in one atomic step, so no job is drawn twice and a
            // slow picture holds up only its own worker.
            for (size_t i = next++; i < jobs.size(); i = next++) DrawInto(folder, jobs[i].first, *jobs[i].second);
        });
    }
    // Passes on a worker's exception. The remaining futures still wait for their threads when they
    // are destroyed, so `next` and `jobs` outlive all of them.
    for (auto& worker : workers) worker.get();
}

void Fetch(const fs::path& cached, const fs::path& file) {
    std::error_code cannotLink;
    fs::create_hard_link(cached, file, cannotLink);
    // Hard links work only within one file system; elsewhere the bytes are copied.
    if (cannotLink) WriteFile(file, ReadFile(cached));
}

std::string Index(const std::vector<Sprite>& sprites, const std::vector<std::string>& keys, const Shelf& shelf) {
    // Sorted by path and frame, so the index does not depend on the order of the sprites and can
    // be compared with the old one.
    std::map<std::pair<std::string, int>, std::string> lines;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& [picture, density, slots] = sprites[i];
        const auto& [file, trim] = shelf.at(keys[i]);
        for (const auto& [path, frame] : slots) {
            std::string line =
                fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:g}\n", path, frame, trim.width > 0 ? file : "-",
                            picture.width, picture.height, trim.x, trim.y, trim.width, trim.height, density);
            // Without this check, the second of two equal slots would be dropped silently.
            if (!lines.try_emplace({path, frame}, std::move(line)).second) {
                throw std::runtime_error(fmt::format("two sheets are called \"{}\"", path));
            }
        }
    }
    std::string index;
    for (const auto& [slot, line] : lines) index += line;
    return index;
}

}  // namespace

int Bake(const fs::path& project, const fs::path& output, const fs::path& cache) {
    std::vector<Sprite> sprites = ComposeSheets(project / "assets/art");
    std::ranges::move(ComposeIcons(project), std::back_inserter(sprites));

    // Without a cache the output is its own store, and nothing needs fetching.
    const fs::path& store = cache.empty() ? output : cache;
    fs::create_directories(output);
    fs::create_directories(store);
    const Shelf present = ReadShelf(output);

    std::vector<std::string> keys;
    // Keyed by picture, so one that several sprites share is drawn once. The pointers lead into
    // `sprites`, which must not change from here on.
    std::map<std::string, const Sprite*> missing;
    for (const Sprite& sprite : sprites) {
        keys.push_back(KeyOf(sprite.picture));
        if (!present.contains(keys.back())) missing.emplace(keys.back(), &sprite);
    }

    Shelf shelf = present;
    std::vector<std::pair<std::string, const Sprite*>> jobs;
    if (!missing.empty()) {
        const Shelf stored = ReadShelf(store);
        std::ranges::copy_if(missing, std::back_inserter(jobs), [&](auto& job) { return !stored.contains(job.first); });
        DrawAll(store, jobs);
        // Read again, because a new picture's trim is known only after drawing, and its file name
        // carries it.
        const Shelf drawn = ReadShelf(store);
        for (const auto& [key, sprite] : missing) {
            const Baked& baked = shelf[key] = drawn.at(key);
            if (store != output) Fetch(store / baked.file, output / baked.file);
        }
    }

    const std::string index = Index(sprites, keys, shelf);
    const fs::path indexFile = output / "index.tsv";
    // An unchanged index is not rewritten, so its time stamp stays as it was.
    if (!fs::exists(indexFile) || ReadFile(indexFile) != index) WriteFile(indexFile, index);

    // Removal comes last: if an earlier step throws, the files that the old index names are still
    // there.
    const std::set<std::string> wanted(keys.begin(), keys.end());
    for (const auto& [key, baked] : present) {
        if (!wanted.contains(key)) fs::remove(output / baked.file);
    }
    return static_cast<int>(jobs.size());
}

}  // namespace tarnwick::bake
