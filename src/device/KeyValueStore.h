#pragma once

#include <map>
#include <string>

#include "base/Record.h"

namespace tarnwick::device {

// The device's small store of settings. Changes stay in memory until `Save` replaces the file in one step.
class KeyValueStore {
public:
    // A damaged file counts as empty: it holds nothing that the player cannot set again.
    explicit KeyValueStore(const std::string& dataFolder);

    bool HasKey(const std::string& key) const;
    // An entry of the other type counts as absent.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    // False when the file could not be written; the changes are then kept for the next try.
    bool Save();
    // Forgets what was not saved, as the end of the process does.
    void Reload();

private:
    struct Entries {
        std::map<std::string, std::string> texts;
        std::map<std::string, int> numbers;

        JSON_FIELDS(texts, numbers)
        bool operator==(const Entries&) const = default;
    };

    std::string file;
    Entries entries;
    Entries savedEntries;
};

}  // namespace tarnwick::device
