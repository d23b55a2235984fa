#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The rows of the tab-separated index that the bake leaves in an asset folder. Throws std::runtime_error when it is
// missing, or a row has not that many columns.
std::vector<std::vector<std::string>> ReadAssetIndex(std::string_view folder, size_t columns);

}  // namespace tarnwick
