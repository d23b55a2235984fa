#pragma once

#include <filesystem>

namespace tarnwick::bake {

// Brings the output folder's pictures and index.tsv up to date with the project's art, and returns how many pictures
// had to be drawn. The cache folder, when not empty, keeps pictures for other checkouts. Throws at a faulty source.
int Bake(const std::filesystem::path& project, const std::filesystem::path& output,
         const std::filesystem::path& cache = {});

}  // namespace tarnwick::bake
