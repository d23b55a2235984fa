#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tarnwick {

// One of the project's programs as a process of its own, spoken to line by line. It is killed when this goes.
class Program {
public:
    // The first is the program's path.
    explicit Program(std::vector<std::string> arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void WriteLine(const std::string& line);
    // Throws when the program has ended.
    std::string ReadLine();

private:
    int process = 0;
    FILE* line = nullptr;
};

}  // namespace tarnwick
