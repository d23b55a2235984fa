#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::bake {

std::string ReadFile(const std::filesystem::path& file);

// Never leaves half a file behind, even while another bake writes the same one.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The files below a folder that have one of the extensions, sorted; none when the folder is missing.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              const std::vector<std::string>& extensions);

}  // namespace tarnwick::bake
