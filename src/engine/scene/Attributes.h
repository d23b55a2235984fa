#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"

namespace tarnwick {

class SceneLibrary;

// A fault in a scene file. Its message begins with the file and the line.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The attributes of one element of a scene, its styles included. The widget and its components each take what they
// know; one that nobody takes is a mistake in the file.
class Attributes {
public:
    struct Entry {
        std::string name;
        std::string value;
        // "file:line", owned by the library.
        std::string_view source;
        bool taken = false;
    };

    Attributes(const SceneLibrary& library, std::string_view source) : library(library), source(source) {}

    // Replaces an earlier entry of the same name.
    void Set(Entry entry);
    // Adds an entry, which nobody has to take, unless there is one of that name.
    void SetDefault(std::string_view name, std::string_view value);
    bool Has(std::string_view name) const;

    // Leaves `value` as it is, and returns false, when there is no such attribute.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const Entry* entry = Take(name);
        if (entry) Convert(*entry, value);
        return entry != nullptr;
    }

    // Reads one of the words as the enumerator at its position.
    template <class Enum>
    bool ReadChoice(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) {
        const Entry* entry = Take(name);
        if (entry) value = static_cast<Enum>(IndexOf(*entry, words));
        return entry != nullptr;
    }

    std::string_view Source() const { return source; }
    void CheckAllTaken() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    const Entry* Take(std::string_view name);
    int IndexOf(const Entry& entry, std::initializer_list<std::string_view> words) const;
    [[noreturn]] static void Reject(const Entry& entry, std::string_view expected);

    void Convert(const Entry& entry, std::string& value) const;
    void Convert(const Entry& entry, bool& value) const;
    void Convert(const Entry& entry, int& value) const;
    void Convert(const Entry& entry, float& value) const;
    void Convert(const Entry& entry, double& value) const;
    void Convert(const Entry& entry, std::vector<double>& values) const;
    // Separated by "|".
    void Convert(const Entry& entry, std::vector<std::string>& values) const;
    void Convert(const Entry& entry, Vec2& value) const;
    void Convert(const Entry& entry, Insets& value) const;
    void Convert(const Entry& entry, Color& value) const;
    void Convert(const Entry& entry, Sprite& value) const;
    void Convert(const Entry& entry, SpriteSheet& value) const;
    void Convert(const Entry& entry, AudioClip& value) const;

    const SceneLibrary& library;
    std::string_view source;
    std::vector<Entry> entries;
};

}  // namespace tarnwick
