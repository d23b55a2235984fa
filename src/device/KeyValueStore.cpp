/*
 * Keeps texts and whole numbers in memory beside a copy of what the file last held. Setters change
 * only the working entries; Save compares the two and writes when they differ, and Reload sets
 * both from the file.
 */
#include "device/KeyValueStore.h"

#include <system_error>

#include "base/Files.h"
#include "base/Json.h"

namespace tarnwick::device {
namespace {

template <class Value>
Value Get(const std::map<std::string, Value>& map, const std::string& key, const Value& fallback) {
    const auto entry = map.find(key);
    return entry == map.end() ? fallback : entry->second;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& dataFolder) : file(dataFolder + "/settings.json") { Reload(); }

bool KeyValueStore::HasKey(const std::string& key) const {
    return entries.texts.contains(key) || entries.numbers.contains(key);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(entries.texts, key, fallback);
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const { return Get(entries.numbers, key, fallback); }

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    // A key lives in one of the two maps at a time, so setting a text drops a number of the same
    // name, and SetInt does the reverse.
    entries.numbers.erase(key);
    entries.texts[key] = value;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    entries.texts.erase(key);
    entries.numbers[key] = value;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    entries.texts.erase(key);
    entries.numbers.erase(key);
}

bool KeyValueStore::Save() {
    // Nothing has changed since the last save or load, so the disk is left alone.
    if (entries == savedEntries) return true;
    try {
        WriteFileAtomically(file, ToJson(entries));
    } catch (const std::system_error&) {
        return false;
    }
    // Reached only after the write succeeded. After a failure the two still differ, and the next
    // Save tries again.
    savedEntries = entries;
    return true;
}

void KeyValueStore::Reload() {
    // An absent file reads as empty text, which is not valid JSON, so it ends in empty entries
    // just as a damaged one does.
    entries = savedEntries = TryFromJson<Entries>(ReadFile(file).value_or("")).value_or(Entries{});
}

}  // namespace tarnwick::device
