#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/Record.h"
#include "base/SerializedDictionary.h"

// Records to JSON and back. A value is a bool, an int, an int64_t, a float, a double, a string, an enumeration (as its
// number), a DateTime (as ISO text), RawJson, a record with JSON_FIELDS, or a vector, an optional (a member that is
// left out when empty), a string-keyed std::map (an object) or a SerializedDictionary of values.
namespace tarnwick {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
std::string ToJson(const T& value);

// How a map is read whose two arrays are not both there or differ in length: as it was before the read, or as an
// error, where a record read without the map's entries would later be stored without them.
enum class DamagedMaps { Skip, Refuse };

// Members that are absent or null keep their defaults and unknown ones are ignored. Throws JsonError for broken JSON
// or a value of the wrong type.
template <class T>
T FromJson(std::string_view text, DamagedMaps maps = DamagedMaps::Skip);

template <class T>
std::optional<T> TryFromJson(std::string_view text, DamagedMaps maps = DamagedMaps::Skip);

namespace json {

template <class T>
concept Record = requires {
    T::kJsonNames;
};

// Takes the first name off a list as JSON_FIELDS stores it.
std::string_view TakeName(std::string_view& names);

class Writer {
public:
    std::string text;

    void Write(bool value);
    void Write(int value);
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    void Write(DateTime value);
    void Write(const RawJson& value);

    template <class T>
    requires std::is_enum_v<T>
    void Write(T value) { Write(static_cast<int>(value)); }

    template <Record T>
    void Write(const T& record) {
        Open('{');
        std::string_view names = T::kJsonNames;
        record.VisitJsonFields([&](const auto&... fields) { (Member(TakeName(names), fields), ...); });
        text += '}';
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Open('[');
        for (const auto& element : list) Write(element);
        text += ']';
    }

    template <class T>
    void Write(const std::map<std::string, T>& map) {
        Open('{');
        for (const auto& [key, value] : map) Member(key, value);
        text += '}';
    }

    template <class Key, class Value>
    void Write(const SerializedDictionary<Key, Value>& dictionary) {
        Open('{');
        Name("m_keys");
        Open('[');
        for (const auto& entry : dictionary) Write(entry.first);
        text += ']';
        Name("m_values");
        Open('[');
        for (const auto& entry : dictionary) Write(entry.second);
        text += "]}";
    }

private:
    template <class T>
    void Member(std::string_view name, const T& value) {
        Name(name);
        Write(value);
    }

    template <class T>
    void Member(std::string_view name, const std::optional<T>& value) {
        if (value) Member(name, *value);
    }

    void Separate();
    void Open(char bracket);
    void Name(std::string_view name);
    void Quoted(std::string_view value);
};

// One value of a parsed document. It hides the parser, whose header is too heavy to share.
class Reader {
public:
    using Visit = std::function<void(const Reader&)>;
    static void Parse(std::string_view text, DamagedMaps maps, const Visit& visit);

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(DateTime& value) const;
    void Read(RawJson& value) const;

    template <class T>
    requires std::is_enum_v<T>
    void Read(T& value) const {
        int number = 0;
        Read(number);
        value = static_cast<T>(number);
    }

    template <Record T>
    void Read(T& record) const {
        std::string_view names = T::kJsonNames;
        record.VisitJsonFields([&](auto&... fields) { (ReadMember(TakeName(names), fields), ...); });
    }

    template <class T>
    void Read(std::optional<T>& value) const {
        Read(value.emplace());
    }

    template <class T>
    void Read(std::vector<T>& list) const {
        list.clear();
        ForEachElement([&](const Reader& element) { element.Read(list.emplace_back()); });
    }

    template <class T>
    void Read(std::map<std::string, T>& map) const {
        map.clear();
        ForEachMember([&](const Reader& member) { member.Read(map[std::string(member.name)]); });
    }

    template <class Key, class Value>
    void Read(SerializedDictionary<Key, Value>& dictionary) const {
        std::optional<std::vector<Key>> keys;
        std::optional<std::vector<Value>> values;
        ReadMember("m_keys", keys);
        ReadMember("m_values", values);
        if (!keys || !values || keys->size() != values->size()) {
            Expect(maps == DamagedMaps::Skip || (!keys && !values), "a map whose keys and values pair up");
            return;
        }
        dictionary.Clear();
        for (size_t i = 0; i < keys->size(); ++i) dictionary[(*keys)[i]] = (*values)[i];
    }

private:
    Reader(const void* node, std::string_view name, DamagedMaps maps) : node(node), name(name), maps(maps) {}

    template <class T>
    void ReadMember(std::string_view member, T& value) const {
        if (const void* found = FindMember(member)) Reader(found, member, maps).Read(value);
    }

    const void* FindMember(std::string_view member) const;
    void ForEachElement(const Visit& visit) const;
    void ForEachMember(const Visit& visit) const;
    void Expect(bool holds, std::string_view kind) const;

    const void* node;
    std::string_view name;
    DamagedMaps maps;
};

}  // namespace json

template <class T>
std::string ToJson(const T& value) {
    json::Writer writer;
    writer.Write(value);
    return std::move(writer.text);
}

template <class T>
T FromJson(std::string_view text, DamagedMaps maps) {
    T value{};
    json::Reader::Parse(text, maps, [&](const json::Reader& root) { root.Read(value); });
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text, DamagedMaps maps) {
    try {
        return FromJson<T>(text, maps);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace tarnwick
