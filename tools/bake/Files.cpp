/*
 * Reads and writes whole files as raw bytes and lists the files of a folder tree.
 */
#include "bake/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tarnwick::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // The draft lies beside the target so that the rename stays within one file system; the
    // process id keeps the drafts of parallel bakes apart.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), getpid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the test below also catches a full disk before the old
    // file is replaced.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::vector<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (std::ranges::count(extensions, entry.path().extension().string()) > 0) files.push_back(entry.path());
    }
    // Directory order is unspecified.
    std::ranges::sort(files);
    return files;
}

}  // namespace tarnwick::bake
