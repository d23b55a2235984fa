#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "base/Record.h"

namespace tarnwick {

// A map that keeps its entries in the order in which they were added, and is stored as the two JSON arrays "m_keys"
// and "m_values".
template <class Key, class Value>
class SerializedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Entry> initial) : entries(initial) {}

    bool Contains(const Key& key) const { return entries.contains(key); }
    int Count() const { return static_cast<int>(entries.size()); }

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds the key when it is absent.
    Value& operator[](const Key& key) { return entries[key]; }
    void Remove(const Key& key) { entries.erase(key); }
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const SerializedDictionary&) const = default;

private:
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<Entry>, std::vector<Entry>> entries;
};

using StringFloatDictionary = SerializedDictionary<std::string, float>;
using StringDoubleDictionary = SerializedDictionary<std::string, double>;

// One row of a record that keeps its values as texts at fixed positions.
struct StringList {
    std::vector<std::string> list;

    JSON_FIELDS(list)
    bool operator==(const StringList&) const = default;
};

}  // namespace tarnwick
