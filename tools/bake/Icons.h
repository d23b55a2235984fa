#pragma once

#include <filesystem>
#include <vector>

#include "bake/Picture.h"

namespace tarnwick::bake {

// The icons of the installed set that the project's content, scenes and code name, in the house style.
std::vector<Sprite> ComposeIcons(const std::filesystem::path& project);

}  // namespace tarnwick::bake
