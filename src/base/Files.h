#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Where a file of the game's assets is: AssetPath("content/Settings.toml").
std::string AssetPath(std::string_view relative);

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file so that a crash leaves either the old or the new contents. Only its owner can read it.
// Throws std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Raises the soft limit of the files that this process may open to what the system allows it, which is often far
// more, and gives the limit that holds then. Each network connection takes a file.
size_t OpenAsManyFilesAsAllowed();

// A new empty folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace tarnwick
