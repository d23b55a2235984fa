/*
 * Keeps an element's attributes as text and converts each one when a reader asks for it. Read and
 * ReadChoice go through Take, which marks the entry, and then through a Convert overload or
 * IndexOf. CheckAllTaken must come after all the readers, since it throws for the first entry
 * still unmarked. Text that does not convert ends in a SceneError naming the entry's own source.
 */
#include "engine/scene/Attributes.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/scene/SceneLibrary.h"

namespace tarnwick {

// Keeps names unique. A replaced entry holds its place in the list but gets the new value, source
// and taken mark.
void Attributes::Set(Entry entry) {
    const auto earlier = std::ranges::find(entries, entry.name, &Entry::name);
    if (earlier == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *earlier = std::move(entry);
    }
}

void Attributes::SetDefault(std::string_view name, std::string_view value) {
    // The entry starts out as taken, so CheckAllTaken passes over it, and errors in it point to
    // the element's source.
    if (!Has(name)) entries.push_back({std::string(name), std::string(value), source, true});
}

bool Attributes::Has(std::string_view name) const {
    return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

// The pointer leads into the vector, so it must not be kept across a Set or SetDefault that may
// add an entry.
const Attributes::Entry* Attributes::Take(std::string_view name) {
    for (Entry& entry : entries) {
        if (entry.name != name) continue;
        entry.taken = true;
        return &entry;
    }
    return nullptr;
}

void Attributes::CheckAllTaken() const {
    for (const Entry& entry : entries) {
        if (!entry.taken) throw SceneError(fmt::format("{}: unknown attribute: {}", entry.source, entry.name));
    }
}

void Attributes::Fail(std::string_view message) const { throw SceneError(fmt::format("{}: {}", source, message)); }

void Attributes::Reject(const Entry& entry, std::string_view expected) {
    throw SceneError(fmt::format("{}: {}=\"{}\" is not {}", entry.source, entry.name, entry.value, expected));
}

int Attributes::IndexOf(const Entry& entry, std::initializer_list<std::string_view> words) const {
    const auto* word = std::ranges::find(words, entry.value);
    if (word == words.end()) Reject(entry, fmt::format("one of {}", fmt::join(words, ", ")));
    return static_cast<int>(word - words.begin());
}

void Attributes::Convert(const Entry& entry, std::string& value) const { value = entry.value; }
// The word's position is the value: "false" gives 0 and "true" gives 1. Another spelling, such as
// "True", is rejected.
void Attributes::Convert(const Entry& entry, bool& value) const { value = IndexOf(entry, {"false", "true"}); }

void Attributes::Convert(const Entry& entry, int& value) const {
    const auto number = ParseInt(entry.value);
    if (!number) Reject(entry, "a whole number");
    value = *number;
}

void Attributes::Convert(const Entry& entry, double& value) const {
    const auto number = ParseDouble(entry.value);
    if (!number) Reject(entry, "a number");
    value = *number;
}

void Attributes::Convert(const Entry& entry, float& value) const {
    // A double variable picks the overload for double, so both types share its parsing and its
    // error.
    double wide = 0;
    Convert(entry, wide);
    value = static_cast<float>(wide);
}

void Attributes::Convert(const Entry& entry, std::vector<double>& values) const {
    values.clear();
    for (const std::string& word : Words(entry.value)) {
        const auto number = ParseDouble(word);
        if (!number) Reject(entry, "a list of numbers");
        values.push_back(*number);
    }
}

void Attributes::Convert(const Entry& entry, std::vector<std::string>& values) const {
    values.clear();
    // Empty text means no items at all, not one empty item.
    if (entry.value.empty()) return;
    for (const std::string& piece : Split(entry.value, '|')) values.emplace_back(Trim(piece));
}

void Attributes::Convert(const Entry& entry, Vec2& value) const {
    std::vector<double> numbers;
    Convert(entry, numbers);
    if (numbers.empty() || numbers.size() > 2) Reject(entry, "one or two numbers");
    // With a single number, front and back are the same element: 5 alone gives 5, 5, while 5 and 8
    // give 5, 8.
    value = {static_cast<float>(numbers.front()), static_cast<float>(numbers.back())};
}

void Attributes::Convert(const Entry& entry, Insets& value) const {
    std::vector<double> numbers;
    Convert(entry, numbers);
    if (!Contains(std::initializer_list<size_t>{1, 2, 4}, numbers.size())) Reject(entry, "one, two or four numbers");
    // The index wraps around the count: 4 and 8 give 4, 8, 4, 8, and a single number serves all
    // four sides. Three are refused above, as the fourth side would wrap to the first number.
    const auto side = [&](size_t index) { return static_cast<float>(numbers[index % numbers.size()]); };
    value = {side(0), side(1), side(2), side(3)};
}

void Attributes::Convert(const Entry& entry, Color& value) const {
    const auto color = library.FindColor(entry.value);
    if (!color) Reject(entry, "a colour");
    value = *color;
}

// For these three, empty text stands for none.

void Attributes::Convert(const Entry& entry, Sprite& value) const {
    value = entry.value.empty() ? Sprite() : Sprite::Find(entry.value);
    // A name that finds nothing also yields an empty sprite, so only the text tells a mistake from
    // a wanted none.
    if (!value && !entry.value.empty()) Reject(entry, "a baked sprite");
}

void Attributes::Convert(const Entry& entry, SpriteSheet& value) const {
    value = entry.value.empty() ? SpriteSheet() : SpriteSheet::Find(entry.value);
    // A sheet is tested by its count, and zero means that none was found.
    if (value.Count() == 0 && !entry.value.empty()) Reject(entry, "a baked sheet");
}

void Attributes::Convert(const Entry& entry, AudioClip& value) const {
    value = entry.value.empty() ? AudioClip() : AudioClip::Find(entry.value);
    if (!value && !entry.value.empty()) Reject(entry, "a baked sound");
}

}  // namespace tarnwick
