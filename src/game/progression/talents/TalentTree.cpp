/*
 * Lays out one talent tree and keeps its lines coloured. Grow picks the talents of the tree,
 * PlaceTalents gives each a position in a single pass, and the lines and tiles are then made from
 * those positions. UpdateView recolours the lines alone, while the tiles update themselves. A
 * second call of Grow would add a second set to the first.
 */
#include "game/progression/talents/TalentTree.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/talents/TalentObject.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

// From one tile's middle to the next. The top row's middle tile stands at (0, -kPitch.y).
constexpr Vec2 kPitch{112, 124};
constexpr float kLineWidth = 6;

// A talent is listed after those that it needs, so their places are known by then.
std::map<const Talent*, Vec2> PlaceTalents(const std::vector<const Talent*>& talents) {
    const auto roots = std::ranges::count_if(talents, [](const Talent* each) { return each->requiredTalents.empty(); });
    // Centres the row on x = 0: three roots stand at -112, 0 and 112, two at -56 and 56.
    float nextRoot = -kPitch.x * static_cast<float>(roots - 1) / 2;

    std::map<const Talent*, Vec2> places;
    for (const Talent* talent : talents) {
        Vec2 place{0, -kPitch.y};
        if (talent->requiredTalents.empty()) place.x = std::exchange(nextRoot, nextRoot + kPitch.x);
        // The place is the mean x of the needed talents, one row below the lowest of them: (-112,
        // -124) and (0, 0) give (-56, 124).
        for (const Talent* required : talent->requiredTalents) {
            place.x += places[required].x / static_cast<float>(talent->requiredTalents.size());
            place.y = std::max(place.y, places[required].y + kPitch.y);
        }
        places[talent] = place;
    }
    return places;
}

}  // namespace

REGISTER_COMPONENT(TalentTree);

void TalentTree::Grow(Talent::Tree tree) {
    std::vector<const Talent*> talents = ItemDatabase::instance->talentList;
    std::erase_if(talents, [&](const Talent* talent) { return talent->tree != tree; });
    std::map<const Talent*, Vec2> places = PlaceTalents(talents);

    // Lines run from tile middle to tile middle, so they are made first, to lie beneath the tiles.
    for (const Talent* talent : talents) {
        const Vec2 end = places[talent];
        for (const Talent* required : talent->requiredTalents) {
            const Vec2 start = places[required];
            // Half a row above the lower tile, so a line that spans several rows turns in the last
            // gap.
            const float bend = end.y - kPitch.y / 2;
            AddLine(*required, start, {start.x, bend});
            AddLine(*required, {start.x, bend}, {end.x, bend});
            AddLine(*required, {end.x, bend}, end);
        }
    }
    for (const Talent* talent : talents) {
        TalentObject& tile = Instantiate<TalentObject>("TalentTile", object);
        tile.SetTalent(*talent);
        tile.object.SetOffset(places[talent]);
    }
}

void TalentTree::AddLine(const Talent& from, Vec2 start, Vec2 end) {
    Object& line = Instantiate("TalentLine", object);
    // The added width gives a vertical piece its thickness and fills the corner where two pieces
    // meet.
    line.SetWidth(std::abs(end.x - start.x) + kLineWidth);
    line.SetHeight(std::abs(end.y - start.y) + kLineWidth);
    line.SetOffset({(start.x + end.x) / 2, (start.y + end.y) / 2});
    lines.push_back({&line, &from});
}

void TalentTree::UpdateView() {
    for (const Line& line : lines) {
        const bool lit = PlayerManager::instance->GetTalentRank(line.from->id) > 0;
        line.object->SetBackground(lit ? InterfaceManager::uiYellow : InterfaceManager::uiDarkGray);
    }
}

}  // namespace tarnwick
