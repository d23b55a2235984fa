#pragma once

#include <map>
#include <string>

#include "backend/Wire.h"

// The texts that a player keeps at the backend.
namespace tarnwick::backend {

inline constexpr const char* kSaveDataKey = "SaveData";
inline constexpr const char* kBackupKey = "Backup";

inline constexpr const char* kPublicPermission = "Public";
inline constexpr const char* kPrivatePermission = "Private";

// Keys that are not named keep their texts.
struct UpdateUserDataRequest {
    static constexpr const char* kPath = "/Client/UpdateUserData";
    using Reply = EmptyResult;

    std::map<std::string, std::string> Data;
    std::string Permission = kPrivatePermission;
    JSON_FIELDS(Data, Permission)
};

struct UserDataRecord {
    std::string Value;
    JSON_FIELDS(Value)
};

struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;
    JSON_FIELDS(Data)

    // Null when nothing is stored under the key.
    const std::string* Find(const std::string& key) const {
        const auto record = Data.find(key);
        return record == Data.end() ? nullptr : &record->second.Value;
    }
};

// Of another player, only the public texts.
struct GetUserDataRequest {
    static constexpr const char* kPath = "/Client/GetUserData";
    using Reply = GetUserDataResult;

    std::string PlayFabId;
    JSON_FIELDS(PlayFabId)
};

}  // namespace tarnwick::backend
