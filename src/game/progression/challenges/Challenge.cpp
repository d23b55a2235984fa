/*
 * Draws new challenges from a table indexed by type, and words their titles from the same table.
 * Types without an item use the drawn number as the amount. For the others it is a span of working
 * time, which Draw converts into a count of the chosen item.
 */
#include "game/progression/challenges/Challenge.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

using Skills = SkillsList::Skills;

// A type's title and the range its amount is drawn from, with both ends included.
struct Kind {
    // Takes the amount and the item's name.
    const char* title;
    int least;
    int most;
    // The range is then in seconds of making that item.
    bool hasItem = false;
};

// By the type's number.
constexpr Kind kKinds[] = {
    {"Complete all challenges", 5, 5},
    {"Collect {} of item: {}", 1800, 3599, true},
    {"Donate {} of item: {}", 18000, 35999, true},
    {"Kill {} monsters", 50, 99},
    {"Kill {} bosses", 5, 9},
    {"Successfully complete {} pet missions", 3, 5},
    {"Prestige {} time", 1, 1},
    {"Use {} guild energy", 3, 5},
};

bool CanBeAskedFor(const Item& item) {
    // The skill test is a range over the order of the Skills enum, so moving a skill there changes
    // what can be asked for. The level test keeps out items that the player cannot make yet.
    return item.skill >= Skills::Woodcutting && item.skill <= Skills::Crafting &&
           item.itemType == Item::ItemType::Default && item.upgradeLevel == 0 &&
           item.GetRequiredLevel() <= PlayerManager::instance->GetLevel(item.skill);
}

const Item* DrawItem() {
    // A copy, so that the erasing below leaves the database's own list whole.
    std::vector<const Item*> candidates = ItemDatabase::instance->itemList;
    std::erase_if(candidates, [](const Item* item) { return !CanBeAskedFor(*item); });
    return Random::Pick(candidates);
}

}  // namespace

Challenge Challenge::Draw(int id, ChallengeType type) {
    const Kind& kind = kKinds[static_cast<int>(type)];
    Challenge challenge{.challengeId = NumberText(id), .challengeType = type};
    challenge.requiredProgress = Random::Range(kind.least, kind.most + 1);
    if (!kind.hasItem) return challenge;

    challenge.challengeItem = DrawItem();
    const double cycle = ObjectManager::instance->GetResourceObject(*challenge.challengeItem)->GetTimeToComplete();
    // Turns seconds into items, rounded up. 1800 seconds at 7 seconds an item is 257.1, which
    // becomes 258.
    challenge.requiredProgress = SaturateToInt(std::ceil(challenge.requiredProgress / cycle));
    return challenge;
}

std::string Challenge::GetTitle() const {
    const std::string amount = Formatter::FormatNumberLong(requiredProgress);
    const auto index = static_cast<size_t>(challengeType);
    // The type's number comes from the record and may lie outside the table; the title is then the
    // bare amount.
    if (index >= std::size(kKinds)) return amount;
    // Both arguments are passed for every type. Titles with fewer placeholders work because fmt
    // ignores surplus arguments.
    return fmt::format(fmt::runtime(kKinds[index].title), amount, challengeItem ? challengeItem->name : "");
}

}  // namespace tarnwick
