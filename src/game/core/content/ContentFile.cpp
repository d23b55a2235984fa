/*
 * Reads authored TOML files and reports mistakes with file, line and entry. Each file becomes a
 * Document, and each table in it a Source that entries share. The getters look keys up through
 * Find, which marks what it finds as asked for. RefuseUnknownKeys then walks the files and throws
 * for a key without a mark, so it must run after all the reading is done.
 */
#include "game/core/content/ContentFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "base/Files.h"

namespace tarnwick {

namespace {

// Owns the parsed tree. Sources point into it with raw pointers, so the tree must not change once
// entries exist.
struct Document {
    std::string name;
    toml::table root;
    // Holds the addresses of nodes rather than key texts, so the same key in two entries is
    // tracked separately.
    std::unordered_set<const toml::node*> asked;
};

}  // namespace

// The table lies inside the document, and the shared pointer beside it keeps it alive. The label
// is empty for the top level of a file, and defaults is null except for entries made by Members.
struct ContentEntry::Source {
    std::shared_ptr<Document> document;
    const toml::table* table;
    std::string label;
    std::shared_ptr<const Source> defaults;
};

namespace {

using Source = ContentEntry::Source;

[[noreturn]] void FailAt(const Source& source, const toml::node& node, std::string_view problem) {
    // For example: items/swords.toml:12: "Oak": 'price' is missing.
    const std::string entry = source.label.empty() ? "" : source.label + ": ";
    throw ContentError(fmt::format("{}:{}: {}{}", source.document->name, node.source().begin.line, entry, problem));
}

// A default counts as known even where every member overrides it, so the whole chain is marked.
const toml::node* Find(const Source& source, std::string_view key) {
    // Looked up before the own value so that the recursion marks every level. With 2 in the
    // defaults and 5 in the member, the result is 5 and both count as asked for.
    const toml::node* inherited = source.defaults ? Find(*source.defaults, key) : nullptr;
    const toml::node* own = source.table->get(key);
    if (!own) return inherited;
    source.document->asked.insert(own);
    return own;
}

const toml::node& Require(const Source& source, std::string_view key) {
    const toml::node* node = Find(source, key);
    // A missing key has no line of its own, so the error points to the table.
    if (!node) FailAt(source, *source.table, fmt::format("'{}' is missing", key));
    return *node;
}

template <typename T>
T Value(const Source& source, const toml::node& node, std::string_view key, std::string_view kind) {
    const auto value = node.value<T>();
    // value<T>() converts between kinds, so true could pass as the number 1 and 1 as a flag. The
    // second test refuses both, while a whole number is still accepted where a double is wanted.
    if (!value || node.is_boolean() != std::is_same_v<T, bool>) {
        FailAt(source, node, fmt::format("'{}' must be {}", key, kind));
    }
    return *value;
}

template <typename Convert>
auto List(const Source& source, std::string_view key, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const toml::node&>> list;
    const toml::node* node = Find(source, key);
    if (!node) return list;
    if (!node->is_array()) FailAt(source, *node, fmt::format("'{}' must be a list", key));
    for (const toml::node& element : *node->as_array()) list.push_back(convert(element));
    return list;
}

// A nested table goes by its own name or id, and otherwise by that of the entry around it.
Source Nested(const Source& parent, const toml::node& node, std::string_view key) {
    const toml::table* table = node.as_table();
    if (!table) FailAt(parent, node, fmt::format("'{}' must hold tables", key));
    // Read directly and not through Find, so a name used only for labels is still refused as
    // unknown unless a getter asks for it.
    const std::string name = (*table)["name"].value_or((*table)["id"].value_or(std::string()));
    if (!name.empty()) return {parent.document, table, fmt::format("\"{}\"", name)};
    return {parent.document, table, parent.label.empty() ? std::string(key) : parent.label};
}

void RefuseUnknownKeysOf(const Source& source) {
    // A table iterates in the order of its keys, so of several unknown keys the one reported need
    // not be the first in the file.
    for (const auto& [key, node] : *source.table) {
        // Tested before going deeper, so an unread table is reported by its own key and not by
        // something inside it.
        if (!source.document->asked.contains(&node)) FailAt(source, node, fmt::format("unknown key '{}'", key.str()));
        if (node.is_table()) RefuseUnknownKeysOf(Nested(source, node, key));
        if (!node.is_array_of_tables()) continue;
        for (const toml::node& element : *node.as_array()) RefuseUnknownKeysOf(Nested(source, element, key));
    }
}

std::vector<std::filesystem::path> FilesAt(const std::filesystem::path& path) {
    // A path that does not exist is also returned as it is, and Parse then reports it as a
    // ContentError.
    if (!std::filesystem::is_directory(path)) return {path};
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(path)) {
        if (file.path().extension() == ".toml") files.push_back(file.path());
    }
    // Directory iteration has no fixed order; sorting makes the order of entries the same on every
    // machine. Subfolders are not searched.
    std::ranges::sort(files);
    return files;
}

std::shared_ptr<Document> Parse(const std::filesystem::path& file) {
    // Keeps just the last folder and the file name, such as items/swords.toml, to keep messages
    // short.
    const std::string name = (file.parent_path().filename() / file.filename()).string();
    try {
        return std::make_shared<Document>(name, toml::parse_file(file.string()));
    } catch (const toml::parse_error& error) {
        throw ContentError(fmt::format("{}:{}: {}", name, error.source().begin.line, error.description()));
    }
}

AudioClip FindClip(const ContentEntry& entry, const std::string& path) {
    const AudioClip clip = AudioClip::Find(path);
    if (!clip) entry.Fail(fmt::format("there is no clip \"{}\"", path));
    return clip;
}

}  // namespace

// Asking is enough to mark the key as known, even if its value is never read.
bool ContentEntry::Has(std::string_view key) const { return Find(*source, key) != nullptr; }

std::string ContentEntry::Text(std::string_view key) const {
    return Value<std::string>(*source, Require(*source, key), key, "a text");
}

std::string ContentEntry::Text(std::string_view key, std::string_view fallback) const {
    // The fallback serves only a missing key. A value of the wrong kind still throws, and the
    // other getters with a fallback work the same way.
    return Has(key) ? Text(key) : std::string(fallback);
}

double ContentEntry::Number(std::string_view key) const {
    return Value<double>(*source, Require(*source, key), key, "a number");
}

double ContentEntry::Number(std::string_view key, double fallback) const { return Has(key) ? Number(key) : fallback; }

int ContentEntry::Int(std::string_view key) const {
    return Value<int>(*source, Require(*source, key), key, "a whole number");
}

int ContentEntry::Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }

bool ContentEntry::Flag(std::string_view key, bool fallback) const {
    return Has(key) ? Value<bool>(*source, Require(*source, key), key, "true or false") : fallback;
}

int ContentEntry::IndexIn(std::string_view key, std::span<const std::string_view> names) const {
    const std::string text = Text(key);
    // The match is exact, including case. Choice casts the position to its enum, so the names must
    // stand in the order of the enumerators: "Range" in None, Melee, Range, Magic gives 2.
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Fail(fmt::format("'{}' is \"{}\", not one of {}", key, text, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

Color ContentEntry::Tint(std::string_view key, Color fallback) const {
    if (!Has(key)) return fallback;
    const std::optional<Color> color = Color::Parse(Text(key));
    // A colour that is present but malformed is an error and does not turn into the fallback.
    if (!color) Fail(fmt::format("'{}' must be a colour written \"#rrggbb\"", key));
    return *color;
}

Sprite ContentEntry::Picture(std::string_view key) const {
    const std::string path = Text(key);
    const Sprite sprite = Sprite::Find(path);
    if (!sprite) Fail(fmt::format("there is no sprite \"{}\"", path));
    return sprite;
}

AudioClip ContentEntry::Clip(std::string_view key) const { return FindClip(*this, Text(key)); }

std::vector<std::string> ContentEntry::Texts(std::string_view key) const {
    return List(*source, key, [&](const toml::node& node) { return Value<std::string>(*source, node, key, "texts"); });
}

std::vector<double> ContentEntry::Numbers(std::string_view key) const {
    return List(*source, key, [&](const toml::node& node) { return Value<double>(*source, node, key, "numbers"); });
}

std::vector<AudioClip> ContentEntry::Clips(std::string_view key) const {
    std::vector<AudioClip> clips;
    for (const std::string& path : Texts(key)) clips.push_back(FindClip(*this, path));
    return clips;
}

std::vector<ContentEntry> ContentEntry::Entries(std::string_view key) const {
    return List(*source, key, [&](const toml::node& node) {
        // These entries get no defaults, unlike those of Members.
        return ContentEntry(std::make_shared<Source>(Nested(*source, node, key)));
    });
}

std::vector<ContentEntry> ContentEntry::Members(std::string_view key) const {
    return List(*source, key, [&](const toml::node& node) {
        auto member = std::make_shared<Source>(Nested(*source, node, key));
        // Links to this entry's own source, so defaults it inherited itself are passed on too.
        // Everything here is inherited, including a name that the member lacks.
        member->defaults = source;
        return ContentEntry(member);
    });
}

ContentEntry ContentEntry::Table(std::string_view key) const {
    // The nested table starts without defaults, even when this entry has some.
    return ContentEntry(std::make_shared<Source>(Nested(*source, Require(*source, key), key)));
}

std::vector<std::string> ContentEntry::Keys() const {
    std::vector<const toml::key*> keys;
    for (const auto& pair : *source->table) keys.push_back(&pair.first);
    // The table is sorted by key, so the written order is recovered from the source positions.
    // Keys are not marked as asked for here, and inherited ones are not listed.
    std::ranges::sort(keys, [](auto* a, auto* b) { return a->source().begin < b->source().begin; });
    std::vector<std::string> names;
    for (const toml::key* key : keys) names.emplace_back(key->str());
    return names;
}

void ContentEntry::Fail(std::string_view problem) const { FailAt(*source, *source->table, problem); }

ContentFiles::ContentFiles(const std::string& path) {
    for (const std::filesystem::path& file : FilesAt(path)) {
        const auto document = Parse(file);
        // The label stays empty, so errors at the top level name only the file and line. The same
        // Source goes into both lists: sources for the check on unknown keys, roots for reading.
        sources.push_back(std::make_shared<Source>(document, &document->root));
        roots.emplace_back(sources.back());
    }
}

std::vector<ContentEntry> ContentFiles::Entries(std::string_view key) const {
    std::vector<ContentEntry> entries;
    // Entries come file by file, and in written order within each. A file without the key adds
    // none.
    for (const ContentEntry& root : roots) std::ranges::move(root.Entries(key), std::back_inserter(entries));
    return entries;
}

void ContentFiles::RefuseUnknownKeys() const {
    for (const auto& source : sources) RefuseUnknownKeysOf(*source);
}

void ReadContent(std::string_view path, std::string_view key, const std::function<void(const ContentEntry&)>& read) {
    const ContentFiles files(ContentPath(path));
    for (const ContentEntry& entry : files.Entries(key)) read(entry);
    // Runs as soon as the last entry is read, so `read` must ask for every key it knows during its
    // call; an entry kept for later does not excuse the keys it has yet to read. Other top-level
    // keys in these files are refused too.
    files.RefuseUnknownKeys();
}

std::string ContentPath(std::string_view path) { return AssetPath(fmt::format("content/{}", path)); }

}  // namespace tarnwick
