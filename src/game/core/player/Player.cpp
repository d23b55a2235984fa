/*
 * Converts the player's record to JSON text and back, and raises damaged counts to their least.
 * The repair looks up each field's name in kCountFields and lets the field's type decide, at
 * compile time, how it is raised.
 */
#include "game/core/player/Player.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "base/Json.h"

namespace tarnwick {
namespace {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
constexpr bool kIsMap = false;
// Maps that hold text, such as the timers, do not match, so RaiseToLeast passes over them.
template <class Key, class Value>
constexpr bool kIsMap<SerializedDictionary<Key, Value>> = std::is_arithmetic_v<Value>;

template <class T>
void RaiseToLeast(T& count, double least) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (count < least) count = static_cast<T>(least);
    } else if constexpr (kIsMap<T>) {
        // Setting a key that the map holds already moves none of its entries.
        for (const auto& [key, value] : std::as_const(count)) {
            if (value < least) count[key] = static_cast<std::remove_cvref_t<decltype(value)>>(least);
        }
    } else if constexpr (kIsList<T>) {
        // Each element goes through the same choice by type, which is how the amounts in a list of
        // maps are reached.
        for (auto& element : count) RaiseToLeast(element, least);
    }
}

template <class T>
void RepairIfCount(std::string_view name, T& field) {
    const auto* count = std::ranges::find(kCountFields, name, &CountField::name);
    if (count != std::ranges::end(kCountFields)) RaiseToLeast(field, count->least);
}

}  // namespace

void RepairDamagedCounts(Player& player) {
    std::string_view names = Player::kJsonNames;
    // The fold runs from left to right and takes one name for each field, so the names must stay
    // in the order of the fields.
    player.VisitJsonFields([&](auto&... fields) { (RepairIfCount(json::TakeName(names), fields), ...); });
}

std::string WritePlayer(const Player& player) { return ToJson(player); }

std::optional<Player> ReadPlayer(std::string_view document) { return TryFromJson<Player>(document); }

std::optional<Player> ReadOwnPlayer(std::string_view document) {
    return TryFromJson<Player>(document, DamagedMaps::Refuse);
}

}  // namespace tarnwick
