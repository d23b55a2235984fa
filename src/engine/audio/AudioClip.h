#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// A cheap handle to a baked sound, or to none.
class AudioClip {
public:
    struct Data {
        std::string path;
        std::string file;
        float seconds = 0;
    };

    // None when there is no clip at that resource path.
    static AudioClip Find(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // In seconds.
    float Length() const { return data ? data->seconds : 0; }
    const std::string& Path() const { return data->path; }
    const std::string& File() const { return data->file; }

private:
    const Data* data = nullptr;
};

}  // namespace tarnwick
