#pragma once

#include <filesystem>
#include <vector>

#include "bake/Picture.h"

namespace tarnwick::bake {

// Every frame of our own art, as the tables in the art folder's sheets/ describe it.
std::vector<Sprite> ComposeSheets(const std::filesystem::path& artFolder);

}  // namespace tarnwick::bake
