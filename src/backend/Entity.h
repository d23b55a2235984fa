#pragma once

#include <map>
#include <string>

#include "base/Record.h"

namespace tarnwick::backend {

inline constexpr const char* kTitlePlayerType = "title_player_account";
inline constexpr const char* kMasterPlayerType = "master_player_account";
inline constexpr const char* kGroupType = "group";

// Names a player or a group. A player has two ids: groups know the title id, everything else the master id.
struct EntityKey {
    std::string Id;
    std::string Type;
    JSON_FIELDS(Id, Type)
};

inline EntityKey TitlePlayerKey(std::string titleId) { return {std::move(titleId), kTitlePlayerType}; }
inline EntityKey GroupKey(std::string groupId) { return {std::move(groupId), kGroupType}; }

// A player by both ids.
struct EntityWithLineage {
    EntityKey Key;
    std::map<std::string, EntityKey> Lineage;
    JSON_FIELDS(Key, Lineage)

    std::string MasterId() const {
        const auto master = Lineage.find(kMasterPlayerType);
        return master == Lineage.end() ? "" : master->second.Id;
    }
};

}  // namespace tarnwick::backend
