/*
 * Runs a bake from the command line, with the cache folder taken from the environment; the exit
 * code is 2 for wrong arguments and 1 when the bake throws.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bake/Bake.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tarnwick-bake <source folder> <output folder>\n", stderr);
        return 2;
    }
    try {
        const char* cache = std::getenv("TARNWICK_BAKE_CACHE");
        const int drawn = tarnwick::bake::Bake(argv[1], argv[2], cache ? cache : "");
        // Stays silent when nothing was drawn.
        if (drawn > 0) std::printf("Baked %d pictures\n", drawn);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarnwick-bake: error: %s\n", error.what());
        return 1;
    }
}
