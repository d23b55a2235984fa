/*
 * Runs a shell command with its input and output in temporary files, and gives the output if the
 * command exits with 0 in time. Start launches it as the leader of a process group, which lets
 * Succeeds kill it together with its children while polling for its end.
 */
#include "server/ShellCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "base/Files.h"

namespace tarnwick::server {
namespace {

// Within the time for which a client waits.
constexpr std::chrono::seconds kTimeLimit{8};
constexpr std::chrono::milliseconds kPollInterval{5};

// The command gets a process group of its own, and neither the server's sockets nor its blocked signals.
std::optional<pid_t> Start(const std::string& command, const std::string& inputFile, const std::string& outputFile) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);

    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    // This tells whether sh started. A command that sh cannot find still counts as started, and
    // fails later by its exit status of 127.
    const int error = posix_spawn(&child, "/bin/sh", &files, &attributes, const_cast<char**>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool Succeeds(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int status = -1;
    // After a kill the loop goes on until waitpid has collected the child, so no zombie is left,
    // and the status is then not 0. Should waitpid fail, the initial -1 stands and counts as
    // failure.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) kill(-child, SIGKILL);
        std::this_thread::sleep_for(kPollInterval);
    }
    return status == 0;
}

}  // namespace

std::optional<std::string> RunShellCommand(const std::string& command, const std::string& input) {
    const TemporaryFolder folder;
    const std::string inputFile = folder.Path() + "/input";
    const std::string outputFile = folder.Path() + "/output";
    // With files in place of pipes, neither side blocks when the command ignores its input or
    // prints a lot.
    WriteFileAtomically(inputFile, input);
    const auto child = Start(command, inputFile, outputFile);
    return child && Succeeds(*child) ? ReadFile(outputFile) : std::nullopt;
}

}  // namespace tarnwick::server
