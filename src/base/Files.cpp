/*
 * Wraps the system's file calls: finding assets, reading and replacing whole files, temporary
 * folders and the limit on open files. A failed write throws with the system's error code, while a
 * failed read gives nothing.
 */
#include "base/Files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tarnwick {
namespace {

[[noreturn]] void ThrowCannotWrite(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        // One call may take only part of the contents, or be interrupted by a signal before it
        // takes any. The loop carries on with what is left.
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string AssetPath(std::string_view relative) {
    // A program at game/bin/run finds game/assets, whatever the working directory is.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder / relative;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened like a file, so it is ruled out separately. An empty file
    // gives an empty text, not nothing.
    if (!file || std::filesystem::is_directory(path)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    // In the same folder as the target, since rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) ThrowCannotWrite(errno, path);

    // The order matters: the contents must be on disk before the new name points to them.
    const bool done = WriteAll(file, contents) && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    // Saved now, because close and unlink may change errno.
    const int error = errno;
    close(file);
    if (done) return;
    unlink(temporary.c_str());
    ThrowCannotWrite(error, path);
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tarnwick-XXXXXX") {
    if (!mkdtemp(path.data())) ThrowCannotWrite(errno, path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With the error code a failure is ignored. An exception that left the destructor would end
    // the program.
    std::filesystem::remove_all(path, ignored);
}

size_t OpenAsManyFilesAsAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur < files.rlim_max) {
        const rlim_t before = files.rlim_cur;
        files.rlim_cur = files.rlim_max;
        // When the raise is refused, the former limit still holds and is what the caller gets.
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) files.rlim_cur = before;
    }
    return files.rlim_cur;
}

}  // namespace tarnwick
