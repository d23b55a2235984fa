/*
 * Connects a stage card to its stage, its difficulty toggles and the start of a fight. A tap on
 * the start button goes through LoadFightCheck, which may show a message or the health warning,
 * and then through LoadFight, which checks again before CombatManager gets the card and an opening
 * style. The selected difficulty is an index shared by the toggles, the level requirements and the
 * stage's difficulty list. The drop lists for the information card are built from it when asked
 * for.
 */
#include "game/activities/combat/StageObject.h"

#include <fmt/core.h>

#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/HealthWarningMenu.h"
#include "game/activities/enemies/EnemyRules.h"
#include "game/core/AppSettings.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

using Styles = CombatStyles::Styles;

constexpr const char* kNoHealth =
    "You can't fight now, you don't have any health! Eat some food to restore your health!";
// Indexed by the stage's tier, less one.
constexpr const char* kDusts[] = {"Ashen dust", "Viridian dust", "Cerulean dust", "Vermilion dust", "Aurum dust"};

const Stage& FindStage(const std::string& id, const Object& card) {
    const Stage* stage = StageDatabase::instance->GetStageById(id);
    // Fail must not return here, because the pointer is dereferenced next.
    if (!stage) card.Fail("there is no stage " + id);
    return *stage;
}

Styles OpeningStyle() {
    const PlayerManager& hero = *PlayerManager::instance;
    const auto last = static_cast<Styles>(hero.player.lastUsedCombatStyle);
    // The last used style goes first, then a fixed order. If Magic was last but just a range
    // weapon is worn, Magic and Melee are passed over and Range is chosen. The last style may come
    // up twice, which changes nothing.
    for (const Styles style : {last, Styles::Melee, Styles::Range, Styles::Magic}) {
        if (hero.GetWeapon(style)) return style;
    }
    return Styles::None;
}

std::string ListDrops(const std::vector<std::string>& drops) {
    std::string text = "Stage drops: ";
    // The first entry is known by its address, not its text, so equal entries are still separated.
    // Gold and Platinum give "-Gold,", then "-Platinum" on the next line.
    for (const std::string& drop : drops) text += (&drop == &drops.front() ? "\n-" : ",\n-") + drop;
    return text;
}

std::string MonsterDrops(int tier) {
    std::vector<std::string> drops{"Gold", "Platinum", "Slayer tickets"};
    if (tier < EnemyRules::HighestItemTier()) drops.push_back(fmt::format("Tier {} resources", tier));
    drops.insert(drops.end(), {"Common pet medals", "Uncommon pet medals", "Rare pet medals"});
    return ListDrops(drops);
}

// The dust follows the stage's own tier, while resources and armor follow the tier of the chosen
// difficulty.
std::string BossDrops(int stageTier, int tier) {
    std::vector<std::string> drops{"Gold", "Platinum"};
    // Stage tier 3 reads index 2, "Cerulean dust"; tier 6 is past the five names and adds none.
    // Tiers start at 1.
    if (stageTier <= std::ssize(kDusts)) drops.push_back(kDusts[stageTier - 1]);
    // Being below the highest tier also keeps the low chance entry, one tier up, within the range
    // of item tiers.
    if (tier < EnemyRules::HighestItemTier()) {
        drops.insert(drops.end(), {fmt::format("Tier {} resources", tier), fmt::format("Tier {} armor", tier),
                                   fmt::format("Tier {} armor (low chance)", tier + 1)});
    } else {
        drops.push_back("Armor caches");
    }
    drops.push_back("Epic pet medals");
    return ListDrops(drops);
}

}  // namespace

// The stage is a reference, so it has to be found here, before Awake or any other method uses it.
StageObject::StageObject() : stage(FindStage(Setting<std::string>("stage"), object)) {}

void StageObject::Awake() {
    objectTitle.SetText(stage.stageName);
    objectImage.SetSprite(stage.stageIcon);
    startButton.OnClick(this, &StageObject::LoadFightCheck);
    // The description is built at the tap, so it matches the difficulty selected at that moment.
    informationButton.OnClick(this, [this] { CardMenu::instance->ShowStageInformation(stage, GetStageDescription()); });
    for (int i = 0; i < std::ssize(difficultyToggleList); ++i) {
        // The index is captured by value, as the loop variable is gone when a toggle changes.
        difficultyToggleList[i]->OnChange(this, [this, i](bool on) { ChangeDifficulty(on, i); });
    }
}

void StageObject::ChangeDifficulty(bool toggleOn, int value) {
    if (toggleOn) selectedDifficulty = value;
}

std::string StageObject::Key() const { return PlayerManager::StageKey(stage.stageId); }

void StageObject::UpdateView() {
    const double level = PlayerManager::instance->player.slayerLevel;
    for (int i = 0; i < std::ssize(difficultyToggleList); ++i) {
        // Toggles above the slayer level are hidden, but selectedDifficulty is left alone.
        difficultyToggleList[i]->SetActive(level >= Formulas::GetStageLevelRequirement(stage.stageTier, i));
    }
}

void StageObject::LoadFightCheck() {
    const PlayerManager& hero = *PlayerManager::instance;
    if (hero.inCombat) {
        // The order of the cases matters. With the warning enabled, a hero at 0 of 100 health gets
        // the warning menu, and the no health message is reached here just when the warning is
        // off.
        InformationPrompt::instance->ShowMessage(
            "You are already fighting something! Finish that fight before starting another one!");
    } else if (hero.player.currentHp < hero.player.maxHp && AppSettings::healthWarningEnabled) {
        HealthWarningMenu::instance->ShowScreen(true, this);
    } else if (hero.player.currentHp > 0) {
        LoadFight();
    } else {
        InformationPrompt::instance->ShowMessage(kNoHealth);
    }
}

bool StageObject::MayFight() {
    // LoadFight can be called without LoadFightCheck, so a fight under way and missing health are
    // both ruled out again here.
    if (!CombatManager::instance->IsIdle()) return false;
    if (PlayerManager::instance->player.currentHp > 0) return true;
    InformationPrompt::instance->ShowMessage(kNoHealth, false);
    return false;
}

void StageObject::LoadFight() {
    if (MayFight()) CombatManager::instance->LoadStage(*this, OpeningStyle());
}

std::string StageObject::GetStageDescription() const {
    switch (stage.enemyGroup.enemyGroupType) {
        case EnemyGroup::EnemyGroupType::SLAYER_MONSTER: return MonsterDrops(Difficulty().tier);
        case EnemyGroup::EnemyGroupType::SLAYER_BOSS: return BossDrops(stage.stageTier, Difficulty().tier);
        case EnemyGroup::EnemyGroupType::GUILD_BOSS: break;
    }
    return "Resets weekly. All guild members are rewarded guild coins based on final boss level at time of reset.\n\n" +
           ListDrops({"Guild coins", "Common pet medals", "Uncommon pet medals", "Rare pet medals", "Epic pet medals"});
}

}  // namespace tarnwick
