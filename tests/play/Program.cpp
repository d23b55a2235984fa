/*
 * Runs a program as a child with one end of a socket pair as both its input and its output, and
 * trades newline-ended text with it over the other end. Reading goes through a buffered stream,
 * writing straight to that stream's descriptor.
 */
#include "play/Program.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tarnwick {

Program::Program(std::vector<std::string> arguments) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&process, words.front(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // With this copy still open, ReadLine would never see the end of the stream when the child
    // exits.
    close(ends[1]);
    if (failure) throw std::runtime_error("cannot start " + arguments.front());
    line = fdopen(ends[0], "r");
}

Program::~Program() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    std::fclose(line);
}

void Program::WriteLine(const std::string& text) {
    const std::string whole = text + '\n';
    // Without MSG_NOSIGNAL, writing to an ended program would raise SIGPIPE, which by default
    // kills the tests.
    if (send(fileno(line), whole.data(), whole.size(), MSG_NOSIGNAL) != std::ssize(whole)) {
        throw std::runtime_error("the program takes no more input");
    }
}

std::string Program::ReadLine() {
    std::string text;
    for (int byte; (byte = std::fgetc(line)) != '\n'; text += static_cast<char>(byte)) {
        if (byte == EOF) throw std::runtime_error("the program has ended");
    }
    return text;
}

}  // namespace tarnwick
