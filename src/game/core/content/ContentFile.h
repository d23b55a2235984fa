#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"

namespace tarnwick {

// A mistake in authored content. Its message starts with the file, the line and the entry.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table of a content file. Every getter throws ContentError for a value of the wrong kind, and for a missing key
// unless it is given a fallback. A copy keeps its file alive, so references can be resolved in a second pass.
class ContentEntry {
public:
    struct Source;
    explicit ContentEntry(std::shared_ptr<const Source> source) : source(std::move(source)) {}

    bool Has(std::string_view key) const;

    // Plain values
    std::string Text(std::string_view key) const;
    std::string Text(std::string_view key, std::string_view fallback) const;
    double Number(std::string_view key) const;
    double Number(std::string_view key, double fallback) const;
    int Int(std::string_view key) const;
    int Int(std::string_view key, int fallback) const;
    bool Flag(std::string_view key, bool fallback = false) const;

    // The enumerator whose value is the position of the key's text in `names`.
    template <typename Enum>
    Enum Choice(std::string_view key, std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(key, names));
    }
    template <typename Enum>
    Enum Choice(std::string_view key, std::span<const std::string_view> names, Enum fallback) const {
        return Has(key) ? Choice<Enum>(key, names) : fallback;
    }

    // Art and sound, which must have been baked
    Color Tint(std::string_view key, Color fallback) const;
    Sprite Picture(std::string_view key) const;
    AudioClip Clip(std::string_view key) const;

    // Lists, empty when the key is missing
    std::vector<std::string> Texts(std::string_view key) const;
    std::vector<double> Numbers(std::string_view key) const;
    std::vector<AudioClip> Clips(std::string_view key) const;
    std::vector<ContentEntry> Entries(std::string_view key) const;

    // Like Entries, but a key that a member lacks is taken from this entry: the shared defaults of a family.
    std::vector<ContentEntry> Members(std::string_view key) const;

    // Nested tables; Keys serves those whose keys are data, and keeps the written order.
    ContentEntry Table(std::string_view key) const;
    std::vector<std::string> Keys() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    int IndexIn(std::string_view key, std::span<const std::string_view> names) const;

    std::shared_ptr<const Source> source;
};

// A TOML file, or all those of a folder in order of name.
class ContentFiles {
public:
    explicit ContentFiles(const std::string& path);

    // The top-level table of each file.
    const std::vector<ContentEntry>& Roots() const { return roots; }

    // The `[[key]]` entries of all the files.
    std::vector<ContentEntry> Entries(std::string_view key) const;

    // Throws for the first key that no getter has asked for, which is usually a misspelling.
    void RefuseUnknownKeys() const;

private:
    std::vector<std::shared_ptr<const ContentEntry::Source>> sources;
    std::vector<ContentEntry> roots;
};

// Hands `read` each `[[key]]` entry of a file or folder below assets/content/, then refuses unknown keys.
void ReadContent(std::string_view path, std::string_view key, const std::function<void(const ContentEntry&)>& read);

// The full path of a file or folder below assets/content/.
std::string ContentPath(std::string_view path = "");

}  // namespace tarnwick
