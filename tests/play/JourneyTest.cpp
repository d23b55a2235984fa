#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/content/Talent.h"
#include "game/core/content/Tool.h"

#include "game/core/player/PlayerManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/windows/MainWindow.h"
#include "play/Scenario.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

// Indexed by the style.
constexpr const char* kDamageTalents[] = {"", Talent::MeleeDamage, Talent::RangeDamage, Talent::MagicDamage};
// The hero screen's slots, indexed by the slot type.
constexpr const char* kSlotIds[] = {"",           "MeleeWeapon",   "MeleeArmor",  "MeleeArmorTwo", "RangeWeapon",
                                    "RangeArmor", "RangeArmorTwo", "MagicWeapon", "MagicArmor",    "MagicArmorTwo",
                                    "Pet",        "Cape"};

std::string TalentName(const std::string& id) {
    for (const Talent* talent : ItemDatabase::instance->talentList) {
        if (talent->id == id) return talent->name;
    }
    return "";
}

class Journey : public NewHero {
protected:
    bool TryTap(const std::string& target) {
        try {
            Tap(target);
            return true;
        } catch (const DriveError&) {
            return false;
        }
    }
    void PlayTutorial() {
        started = Phone().GetHost().WorldNow();
        CreateHero();
        const int last = std::ssize(kTutorialTaps);
        for (int tries = 0; !Live().introductionFinished; ++tries) {
            ASSERT_LT(tries, 3000) << "stranded in the tutorial";
            const int step = TutorialManager::instance->CurrentStep();
            ASSERT_LT(step, last);
            const std::string target = kTutorialTaps[step];
            if (!target.empty()) TryTap(target);
            if (TutorialManager::instance->CurrentStep() == step) Wait(0.3);
        }
    }
    // A tab's button closes its pane when it is open already, so the open one is closed first.
    bool OpenTab(const std::string& tab) {
        if (MainWindow::instance->OpenPane() != MainWindow::kNone) TryTap("#skillMenuButton");
        return TryTap(tab);
    }
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // Messages and cards that only need acknowledging. A question left open is declined.
    void Acknowledge() {
        for (int i = 0; i < 10 && (TryTap("#cardExitButton") || TryTap("Okay") || TryTap("Claim") ||
                                   TryTap("#confirmationPrompt/card/noButton"));
             ++i) {
        }
    }
    double Elapsed() { return Phone().GetHost().WorldNow() - started; }
    template <typename Each>
    void ForControls(Each each) {
        for (const auto& control : Phone().Hand().Controls()) each(control.path, control.text);
    }

    // What an attentive player does on a skill's pane: opens what is on offer and switches on its collectors. The
    // nodes without a collector are started all at once from the skill menu.
    void AttendPane() {
        ForControls([&](const std::string& path, const std::string& text) {
            if (text != "Tap to unlock!") return;
            TryTap("#" + path);
            Note();
            Acknowledge();
        });
        ForControls([&](const std::string& path, const std::string&) {
            static const std::string kToggle = "/button/autoLootToggle";
            if (!EndsWith(path, kToggle)) return;
            const std::string node = path.substr(0, path.size() - kToggle.size());
            const std::string key = PlayerManager::ItemKey(Id(node.substr(node.rfind('/') + 1)));
            if (std::ranges::find(Live().activeAutos, key) != Live().activeAutos.end()) return;
            TryTap("#" + path);
            Note();
            Acknowledge();
        });
    }
    // Opens the skill's pane, from wherever the player is.
    void ShowSkill(const std::string& skill) {
        if (!CanTap("#skillMenu/" + skill)) TryTap("#skillMenuButton");
        if (!CanTap("#skillMenu/" + skill)) TryTap("#skillMenuButton");
        TryTap("#skillMenu/" + skill);
    }
    void AttendSkills() {
        ShowSkill("Woodcutting");
        for (int pane = 0; pane < 9; ++pane) {
            AttendPane();
            TryTap("#nextSkillButton");
        }
        if (!CanTap("#startAllButton")) TryTap("#skillMenuButton");
        TryTap("#startAllButton");
        UpgradeTools();
    }
    // Spends the gold on tools a level at a time, always on the tool of the skill that lags furthest behind: its next
    // levels cost the least experience, and its collectors come within reach in turn.
    void UpgradeTools() {
        PlayerManager& hero = *PlayerManager::instance;
        for (int bought = 0; bought < 100; ++bought) {
            const Tool* lowest = nullptr;
            for (const Tool* tool : ItemDatabase::instance->toolList) {
                if (!lowest || hero.GetLevel(tool->skill) < hero.GetLevel(lowest->skill)) lowest = tool;
            }
            if (!lowest) return;
            const double level = hero.GetToolLevel(*lowest);
            ShowSkill(SkillsList::GetName(lowest->skill));
            if (!TryTap("Upgrade") || hero.GetToolLevel(*lowest) <= level) return;
        }
    }
    // Sells what piles up, keeping some of everything, and then what the armory holds beyond one of each.
    void SellSurplus() {
        for (const auto& [tab, keep] : {std::pair("#inventoryTab", "#keepToggle2"), {"#armoryTab", "#keepToggle1"}}) {
            if (!OpenTab(tab)) continue;
            TryTap(keep);
            if (TryTap("#sellAllButton")) TryTap("Yes");
            Acknowledge();
        }
        TryTap("#skillMenuButton");
    }

    // Wears the best weapon of each style that the armory holds, where it hits harder than the one worn. An enchant on
    // the slot comes off with the old weapon; it is applied again from the hero's screen.
    void WearBest() {
        if (!OpenTab("#armoryTab")) return;
        using Styles = CombatStyles::Styles;
        bool equipped = false;
        for (const auto& [line, style] : {std::pair("Melee Weapon", Styles::Melee),
                                          {"Range Weapon", Styles::Range},
                                          {"Magic Weapon", Styles::Magic}}) {
            std::string best;
            ForControls([&](const std::string& path, const std::string& text) {
                const std::string area = std::string(line) + "/tileArea/";
                const auto at = path.find(area);
                if (at != std::string::npos && text != "0") best = path.substr(at + area.size());
            });
            const Item* held = ItemDatabase::instance->GetItemByName(best);
            const Item* worn = PlayerManager::instance->GetWeapon(style);
            if (!held || (worn && held->GetAttackStat() <= worn->GetAttackStat())) continue;
            if (TryTap("#" + std::string(line) + "/tileArea/" + best) && TryTap("Equip")) {
                TryTap("Yes");
                equipped = true;
            }
            Acknowledge();
            TryTap("#cardExitButton");
        }
        // And looks at the hero holding it.
        if (equipped && OpenTab("#heroTab")) Note();
        TryTap("#skillMenuButton");
    }

    // Eats the most filling food held until the hero is whole again, as the health warning asks before a fight, and
    // then one meal that gives temporary health on top, since nothing can be eaten once the fight has begun.
    void EatUp() {
        const auto whole = [&] { return Live().currentHp >= Live().maxHp; };
        if (!OpenTab("#inventoryTab")) return;
        struct Food {
            int heal = 0;
            int overheal = 0;
            std::string path;
        };
        std::vector<Food> foods;
        ForControls([&](const std::string& path, const std::string&) {
            const Item* item = ItemDatabase::instance->GetItemByName(path.substr(path.rfind('/') + 1));
            if (item && item->healthRestoreAmount > 0)
                foods.push_back({item->healthRestoreAmount, item->healthOverhealAmount, path});
        });
        const auto eat = [&](const std::string& path, int bites) {
            if (!TryTap("#" + path)) return;
            for (int bite = 0; bite < bites && (bites == 1 || !whole()) && TryTap("Eat"); ++bite) {
            }
            TryTap("#cardExitButton");
        };
        std::ranges::sort(foods, std::greater{}, &Food::heal);
        for (const Food& food : foods) {
            if (whole()) break;
            eat(food.path, 200);
        }
        std::ranges::sort(foods, std::greater{}, &Food::overheal);
        if (!foods.empty() && foods.front().overheal > Live().tempHp) eat(foods.front().path, 1);
        TryTap("#skillMenuButton");
    }

    // The damage talent's share counts as a player reads it on the talent: a quarter more for each rank.
    static double Strength(CombatStyles::Styles style) {
        const PlayerManager& hero = *PlayerManager::instance;
        if (!hero.GetWeapon(style)) return 0;
        return hero.GetAttack(style) * (1 + Talent::kSharePerRank * hero.GetTalentRank(kDamageTalents[Index(style)]));
    }
    static int Index(CombatStyles::Styles style) { return static_cast<int>(style); }
    static CombatStyles::Styles StrongestStyle() {
        using Styles = CombatStyles::Styles;
        Styles best = Styles::None;
        for (Styles style : {Styles::Melee, Styles::Range, Styles::Magic}) {
            if (Strength(style) > 0 && (best == Styles::None || Strength(style) > Strength(best))) best = style;
        }
        return best;
    }

    // Switches to the style that the monster's weakness icon shows, or else to the hardest-hitting weapon worn.
    void PickStyle() {
        using Styles = CombatStyles::Styles;
        const Enemy* foe = BattleArea::instance->activeMonster;
        if (!foe || !foe->IsAlive()) return;
        Styles wanted = StrongestStyle();
        const Styles weak = foe->weakAgainst;
        if (weak != Styles::None && Strength(weak) * 3 > Strength(wanted)) wanted = weak;
        if (wanted == Styles::None || CombatManager::instance->playerStyle == wanted) return;
        constexpr const char* kButtons[] = {"", "#meleeButton", "#rangeButton", "#magicButton"};
        TryTap(kButtons[Index(wanted)]);
    }

    // Puts every talent prism into the damage of one style, the one that hit hardest when the first was spent, and once
    // that is full, into the talents that keep the hero standing.
    void SpendTalents() {
        using Styles = CombatStyles::Styles;
        if (Count("Talent Prism") <= 0 || StrongestStyle() == Styles::None) return;
        if (!OpenTab("#heroTab") || !TryTap("#talentsButton")) return;
        TryTap("Combatant");
        Styles chosen = StrongestStyle();
        for (Styles style : {Styles::Melee, Styles::Range, Styles::Magic}) {
            if (PlayerManager::instance->GetTalentRank(kDamageTalents[Index(style)]) > 0) chosen = style;
        }
        const std::string damage = TalentName(kDamageTalents[Index(chosen)]);
        for (int bought = 0; bought < 20; ++bought) {
            bool tapped = false;
            for (const std::string& name :
                 {damage, TalentName(Talent::FoodHealing), TalentName(Talent::HealAfterWin)}) {
                if (!TryTap("#" + name)) continue;
                if (TryTap("#purchaseMenu/card/purchaseButton")) {
                    TryTap("Yes");
                    tapped = true;
                }
                Acknowledge();
                TryTap("#purchaseMenu/card/closeButton");
                if (tapped) break;
            }
            if (!tapped) break;
        }
        TryTap("#talentsMenu/closeButton");
        TryTap("#skillMenuButton");
    }

    // Fights by tapping the attack button five times a second (a hit lands at most once a second), until the fight is
    // over or the hero gives up.
    void Fight(const std::string& stage, double giveUpAfter) {
        EatUp();
        if (Live().currentHp <= 0) return;
        ShowSkill("Slayer");
        // A ticket a day is free, and more are sold for gold; a boss takes some.
        TryTap("#slayerPane/resourceWindow/detailsSection/upgradeButton");
        for (const char* list : {"Tasks", "Bosses"}) {
            if (!CanTap("#" + stage) && !CanTap("#" + stage + "/startButton")) TryTap(list);
        }
        if (!CanTap("#" + stage + "/startButton") && TryTap("#" + stage)) {
            TryTap("Yes");
            Acknowledge();
        }
        if (!TryTap("#" + stage + "/startButton")) return;
        TryTap("Enter Anyway");
        Wait(2.1);
        // The abilities of the enchants worn are used once the style of the fight is chosen.
        bool abilitiesUsed = false;
        for (double fought = 0; fought < giveUpAfter && !CanTap("Claim"); fought += 0.2) {
            PickStyle();
            TryTap("#attackButton");
            if (!abilitiesUsed && fought >= 1) {
                abilitiesUsed = true;
                for (const char* ability : {"#meleeAbilityButton", "#rangeAbilityButton", "#magicAbilityButton"})
                    TryTap(ability);
            }
            Wait(0.2);
        }
        if (!CanTap("Claim") && TryTap("Leave")) {
            TryTap("Yes");
            Wait(2.1);
        }
        Note();
        TryTap("Claim");
        Acknowledge();
    }
    // Buys one lot of a store tile, through the purchase window that it opens. False when nothing was bought.
    bool Buy(const std::string& itemName) {
        const double held = Count(itemName);
        if (!TryTap("#" + itemName + "/purchaseButton")) return false;
        if (TryTap("#purchaseMenu/card/purchaseButton")) TryTap("Yes");
        Acknowledge();
        TryTap("#purchaseMenu/card/closeButton");
        return Count(itemName) > held;
    }

    // Brings home the pets whose missions are over.
    void ClaimMissions() {
        if (!OpenTab("#missionsTab") || !TryTap("Claim All")) return;
        Note();
        Acknowledge();
    }
    // Sends pets on missions before the player goes away. The pet at the hero's side cannot go, so one who has no
    // other pet calls it back first: it would only sit idle, and it is summoned again for the next fight.
    void SendOnMissions() {
        if (!OpenTab("#missionsTab")) return;
        const auto onMission = [] {
            return std::ranges::any_of(PetDatabase::instance->petsList,
                                       [](const Pet* pet) { return PlayerManager::instance->PetOnMission(*pet); });
        };
        if (TryTap("Send All")) TryTap("Yes");
        Acknowledge();
        if (onMission() || Live().activePet.empty()) return;
        if (OpenTab("#heroTab") && TryTap("#Pet") && TryTap("Dismiss")) TryTap("#petMenu/closeButton");
        if (OpenTab("#missionsTab") && TryTap("Send All")) TryTap("Yes");
        Acknowledge();
    }
    void FetchPet() {
        if (!Live().activePet.empty()) return;
        if (OpenTab("#storeTab") && TryTap("Pets")) {
            for (const char* medal : {"Chick Medal", "Mouse Medal", "Frog Medal", "Rabbit Medal", "Duck Medal"}) {
                for (int i = 0; i < 10 && Buy(medal); ++i) {
                }
            }
        }
        for (const char* pet : {"Chick", "Cat", "Fox", "Mouse", "Squirrel", "Owl", "Frog"}) {
            if (Count(std::string(pet) + " Medal") < 10) continue;
            if (OpenTab("#heroTab") && TryTap("#petCollectionOpenButton") && TryTap(std::string("#") + pet)) {
                TryTap("Summon");
                Acknowledge();
                TryTap("#petMenu/closeButton");
                // The hero's screen shows the pet at its side.
                Note();
            }
            return;
        }
    }
    // The free spin of the wheel and the day's challenges, which pay out platinum among other things.
    void TendDailies() {
        ShowSkill("Woodcutting");
        if (TryTap("#spinMenuButton")) {
            if (TryTap("Spin! (1)")) Wait(6.5);
            Acknowledge();
            TryTap("#spinMenu/card/closeButton");
        }
        if (TryTap("#challengesButton")) {
            for (int row = 1; row <= 5; ++row) {
                if (TryTap("#challenge" + std::to_string(row) + "/claimButton")) Acknowledge();
            }
            if (TryTap("#mainChallenge/claimButton")) Acknowledge();
            TryTap("#challengesMenu/card/closeButton");
        }
        TryTap("#skillMenuButton");
    }

    // Buys, with platinum, what one of the day's weapon enchants needs, unlocks it and applies it to a weapon worn.
    void TendEnchants() {
        if (Live().enchants.Count() == 0 && OpenTab("#storeTab") && TryTap("Enchants")) {
            for (const std::string& id : Live().dailyEnchants) {
                const Enchant* enchant = ItemDatabase::instance->GetEnchantById(id);
                if (!enchant || enchant->enchantType != Enchant::EnchantType::Weapon) continue;
                for (const Item* material : enchant->enchantRequiredMaterials) {
                    for (int i = 0; i < 3 && Count(material->name) < enchant->GetMaterialAmountToUpgrade(*material) &&
                                    Buy(material->name);
                         ++i) {
                    }
                }
                break;
            }
            if (TryTap("Unlock")) {
                if (TryTap("#upgradeEnchantButton")) TryTap("Yes");
                Note();
                Acknowledge();
                TryTap("#enchantUpgradeMenu/closeButton");
            }
        }
        if (Live().enchants.Count() == 0 || !OpenTab("#heroTab")) return;
        // The store may have sold an enchant for armour as well as one for a weapon. A slot's button shows when an
        // enchant fits the piece worn there.
        using Slot = Item::SlotType;
        for (const Slot slot :
             {Slot::MeleeWeapon, Slot::RangeWeapon, Slot::MagicWeapon, Slot::MeleeArmor, Slot::MeleeArmorTwo,
              Slot::RangeArmor, Slot::RangeArmorTwo, Slot::MagicArmor, Slot::MagicArmorTwo}) {
            if (PlayerManager::instance->GetAppliedEnchant(slot) ||
                !TryTap(fmt::format("#{}/enchantButton", kSlotIds[static_cast<int>(slot)]))) {
                continue;
            }
            if (TryTap("Apply")) TryTap("Yes");
            Note();
            Acknowledge();
            TryTap("#closeButton");
        }
        TryTap("#skillMenuButton");
    }
    void TryPrestige() {
        const Player& hero = Live();
        if (hero.prestiges >= 2 || (hero.prestiges == 1 && hero.totalLevel < hero.highestTotalLevel)) return;
        if (!TryTap("#prestigeButton")) return;
        if (TryTap("#singleButton") && TryTap("Yes")) Wait(4.5);
        Note();
        Acknowledge();
        TryTap("#closeButton");
    }
    void FoundGuild() {
        if (!Live().guild.empty() || Formulas::GetPlayerLevel(Live().playerXp) < 10) return;
        if (!OpenTab("#guildTab") || !TryTap("Create Guild")) return;
        Settle();
        Type("#guildNameField", "Wayfarers");
        if (TryTap("Create")) {
            Settle();
            TryTap("Yes");
            Settle();
        }
        Note();
        Acknowledge();
    }

    struct Milestone {
        std::string name;
        double seconds;
    };
    void Reach(const std::string& name, bool reached) {
        if (!reached) return;
        for (const Milestone& milestone : milestones) {
            if (milestone.name == name) return;
        }
        milestones.push_back({name, Elapsed()});
        if (const char* folder = std::getenv("TARNWICK_JOURNEY_SHOTS")) {
            Phone().Shot(fmt::format("{}/{:02}-{}.png", folder, milestones.size(), name));
        }
    }
    double ReachedAt(const std::string& name) const {
        for (const Milestone& milestone : milestones) {
            if (milestone.name == name) return milestone.seconds;
        }
        return std::numeric_limits<double>::infinity();
    }
    bool Reached(const std::string& name) const {
        return std::ranges::any_of(milestones, [&](const Milestone& milestone) { return milestone.name == name; });
    }
    // Called where a milestone may just have been reached, so that its shot shows the screen where it happened.
    void Note() {
        const Player& hero = Live();
        Reach("tutorial finished", hero.introductionFinished);
        Reach("a node automated", hero.activeAutos.size() >= 2);
        Reach("a tier-2 node", std::ranges::any_of(hero.unlockedElements, [](const std::string& key) {
                  const Item* item = ItemDatabase::instance->GetItemById(key.substr(key.find('_') + 1));
                  return item && item->itemTier >= 2;
              }));
        Reach("better gear worn",
              std::ranges::any_of(
                  std::array{hero.meleeWeapon, hero.rangeWeapon, hero.magicWeapon}, [](const std::string& worn) {
                      const Item* item = ItemDatabase::instance->GetItemById(worn.substr(0, worn.find('+')));
                      return item && item->itemTier >= 2;
                  }));
        Reach("a boss won", hero.bossesKilled >= 1);
        Reach("first prestige", hero.prestiges >= 1);
        Reach("second prestige", hero.prestiges >= 2);
        Reach("a pet summoned", !hero.activePet.empty());
        Reach("a mission claimed", hero.missionsCompleted >= 1);
        Reach("an enchant unlocked", hero.enchants.Count() > 0);
        Reach("an enchant applied",
              std::ranges::any_of(
                  std::array{&hero.meleeWeaponEnchant, &hero.rangeWeaponEnchant, &hero.magicWeaponEnchant,
                             &hero.meleeArmorEnchant, &hero.meleeArmorTwoEnchant, &hero.rangeArmorEnchant,
                             &hero.rangeArmorTwoEnchant, &hero.magicArmorEnchant, &hero.magicArmorTwoEnchant},
                  [](const std::string* applied) { return !applied->empty(); }));
        Reach("a guild founded", !hero.guild.empty());
    }

    void Report() {
        std::printf("%8.0f s  gold %.0f  total %.0f  levels", Elapsed(), Count("Gold"), Live().totalLevel);
        for (Skills skill : SkillsList::kAllSkills) std::printf(" %.0f", PlayerManager::instance->GetLevel(skill));
        std::printf("  hero xp %.0f  pearls %.0f  platinum %.0f  hp %d/%d  kills %.0f  chick %.0f\n", Live().playerXp,
                    Count("Prestige Pearl"), Count("Platinum"), Live().currentHp, Live().maxHp, Live().monstersKilled,
                    Count("Chick Medal"));
        std::printf("          enchants %d  tickets %.0f  bosses %.0f\n", static_cast<int>(Live().enchants.Count()),
                    Count("Slayer Ticket"), Live().bossesKilled);
    }
    void PrintMilestones() {
        std::printf("\n%-22s %12s\n", "milestone", "reached at");
        for (const Milestone& milestone : milestones) {
            std::printf("%-22s %7.0f min  %s\n", milestone.name.c_str(), milestone.seconds / kMinute,
                        Durations::Clock(SaturateToInt(milestone.seconds)).c_str());
            RecordProperty(milestone.name, SaturateToInt(milestone.seconds));
        }
    }

    DateTime started;
    std::vector<Milestone> milestones;
};

constexpr const char* kMilestones[] = {"tutorial finished",   "a node automated",   "a tier-2 node",
                                       "better gear worn",    "a boss won",         "first prestige",
                                       "second prestige",     "a pet summoned",     "a mission claimed",
                                       "an enchant unlocked", "an enchant applied", "a guild founded"};

// Slow for a scenario: some seconds, for up to three days of simulated play.
TEST_F(Journey, FromANewAccountToEveryMilestoneByTapsAndAbsencesAlone) {
    options.framesPerSecond = 10;
    PlayTutorial();
    Note();
    Settle();
    const auto done = [&] { return std::ranges::all_of(kMilestones, [&](const char* name) { return Reached(name); }); };
    for (int visit = 0; Elapsed() < 3 * kDay && !done(); ++visit) {
        ClaimMissions();
        FetchPet();
        AttendSkills();
        Note();
        SellSurplus();
        AttendSkills();
        WearBest();
        Note();
        FetchPet();
        TendDailies();
        TendEnchants();
        Note();
        // The endless stage gives tickets, medals and Slayer levels; the boss is tried once the gear is better.
        Fight("Slime Fields", 5 * kMinute);
        if (Reached("better gear worn") && !Reached("a boss won")) Fight("Gilded Slime", 5 * kMinute);
        TryPrestige();
        FoundGuild();
        SpendTalents();
        // The pet fights beside the hero, and goes on a mission while the player is away.
        SendOnMissions();
        Note();
        if (visit % 8 == 0) Report();
        // Every few minutes while there is much to open, then hourly.
        Away(Elapsed() < 3 * kHour ? 5 * kMinute : kHour);
        Acknowledge();
    }
    PrintMilestones();
    for (const char* milestone : kMilestones) EXPECT_TRUE(Reached(milestone)) << milestone;
    // The first boss is meant to fall within two days of play.
    EXPECT_LT(ReachedAt("a boss won"), 2 * kDay);
}

}  // namespace
}  // namespace tarnwick
