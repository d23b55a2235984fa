#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/content/ContentFile.h"

namespace tarnwick {

// Owns one kind of definition by id. Addresses never move, so they can be handed out while loading goes on.
template <typename Definition, typename Id = std::string>
class Definitions {
public:
    // Blames the entry when the id is taken.
    Definition& Add(const Id& id, Definition definition, const ContentEntry& entry) {
        const auto [place, added] = byId.try_emplace(id, std::move(definition));
        if (!added) entry.Fail("an earlier entry has the same id");
        return place->second;
    }

    const Definition* Find(const Id& id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : &found->second;
    }

    Definition& Edit(const Id& id) { return byId.at(id); }

private:
    std::unordered_map<Id, Definition> byId;
};

// The first definition of a list whose field has the value, or null.
template <typename Definition, typename Field, typename Value>
const Definition* FindBy(const std::vector<const Definition*>& list, Field Definition::*field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : *found;
}

}  // namespace tarnwick
