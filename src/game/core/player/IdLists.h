#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Strings.h"

// Edits of the record's lists of ids and keys.
namespace tarnwick {

inline void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Contains(ids, id)) ids.push_back(id);
}

// False when the id was not there.
inline bool RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace tarnwick
