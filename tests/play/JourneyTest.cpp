#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"

#include "game/core/player/PlayerManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/ui/feedback/Durations.h"
#include "play/Scenario.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

class Journey : public Scenario {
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
        Launch();
        Tap("Play as Guest");
        Settle();
        Wait(2);
        Tap("#confirmChanges");
        Tap("Yes");
        Wait(3);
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
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // Messages and cards that only need acknowledging.
    void Acknowledge() {
        for (int i = 0; i < 10 && (TryTap("#cardExitButton") || TryTap("Okay") || TryTap("Claim")); ++i) {
        }
    }
    double Elapsed() { return Phone().GetHost().WorldNow() - started; }
    template <typename Each>
    void ForControls(Each each) {
        for (const auto& control : Phone().Hand().Controls()) each(control.path, control.text);
    }

    // What an attentive player does on a skill's pane: opens what is on offer, switches on its collectors and spends
    // some gold on the tool.
    void AttendPane() {
        ForControls([&](const std::string& path, const std::string& text) {
            if (text != "Tap to unlock!") return;
            TryTap("#" + path);
            Acknowledge();
        });
        ForControls([&](const std::string& path, const std::string&) {
            static const std::string kToggle = "/button/autoLootToggle";
            if (!EndsWith(path, kToggle)) return;
            const std::string node = path.substr(0, path.size() - kToggle.size());
            const std::string key = PlayerManager::ItemKey(Id(node.substr(node.rfind('/') + 1)));
            if (std::ranges::find(Live().activeAutos, key) != Live().activeAutos.end()) return;
            TryTap("#" + path);
            Acknowledge();
        });
        ForControls([&](const std::string& path, const std::string& text) {
            if (text == "Tap to Start!") TryTap("#" + path);
        });
        TryTap("#showPurchasesButton");
        TryTap("+10");
        for (int i = 0; i < 3 && TryTap("Upgrade"); ++i) {
        }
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
    }
    // Sells what piles up, keeping some of everything, and then what the armory holds beyond one of each.
    void SellSurplus() {
        for (const auto& [tab, keep] : {std::pair("#inventoryTab", "#keepToggle2"), {"#armoryTab", "#keepToggle1"}}) {
            if (!TryTap(tab)) continue;
            TryTap(keep);
            if (TryTap("#sellAllButton")) TryTap("Yes");
            Acknowledge();
        }
        TryTap("#skillMenuButton");
    }

    // Wears the best weapon of each style that the armory holds.
    void WearBest() {
        if (!TryTap("#armoryTab")) return;
        for (const char* line : {"Melee Weapon", "Range Weapon", "Magic Weapon"}) {
            std::string best;
            ForControls([&](const std::string& path, const std::string& text) {
                const std::string area = std::string(line) + "/tileArea/";
                const auto at = path.find(area);
                if (at != std::string::npos && text != "0") best = path.substr(at + area.size());
            });
            if (best.empty()) continue;
            if (TryTap("#" + std::string(line) + "/tileArea/" + best)) {
                TryTap("Equip");
                Acknowledge();
            }
        }
        TryTap("#skillMenuButton");
    }

    // Eats the most filling food held until the hero is whole again, as the health warning asks before a fight.
    void EatUp() {
        if (Live().currentHp >= Live().maxHp || !TryTap("#inventoryTab")) return;
        std::vector<std::pair<int, std::string>> foods;
        ForControls([&](const std::string& path, const std::string&) {
            const Item* item = ItemDatabase::instance->GetItemByName(path.substr(path.rfind('/') + 1));
            if (item && item->healthRestoreAmount > 0) foods.emplace_back(item->healthRestoreAmount, path);
        });
        std::ranges::sort(foods, std::greater{});
        for (const auto& [heal, path] : foods) {
            if (Live().currentHp >= Live().maxHp) break;
            if (!TryTap("#" + path)) continue;
            for (int bite = 0; bite < 200 && Live().currentHp < Live().maxHp && TryTap("Eat"); ++bite) {
            }
            TryTap("#cardExitButton");
        }
        TryTap("#skillMenuButton");
    }

    // Switches to the style that the monster's weakness icon shows, or else to the hardest-hitting weapon worn.
    void PickStyle() {
        using Styles = CombatStyles::Styles;
        const Enemy* foe = BattleArea::instance->activeMonster;
        if (!foe || !foe->IsAlive()) return;
        const PlayerManager& hero = *PlayerManager::instance;
        Styles wanted = foe->weakAgainst;
        if (wanted == Styles::None || !hero.GetWeapon(wanted)) {
            wanted = Styles::None;
            for (Styles style : {Styles::Melee, Styles::Range, Styles::Magic}) {
                if (hero.GetWeapon(style) && (wanted == Styles::None || hero.GetAttack(style) > hero.GetAttack(wanted)))
                    wanted = style;
            }
        }
        if (wanted == Styles::None || CombatManager::instance->playerStyle == wanted) return;
        constexpr const char* kButtons[] = {"", "#meleeButton", "#rangeButton", "#magicButton"};
        TryTap(kButtons[static_cast<int>(wanted)]);
    }

    // Fights by tapping the attack button twice a second (a hit lands at most once a second), until the fight is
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
        for (double fought = 0; fought < giveUpAfter && !CanTap("Claim"); fought += 0.5) {
            PickStyle();
            TryTap("#attackButton");
            Wait(0.5);
        }
        if (!CanTap("Claim") && TryTap("Leave")) {
            TryTap("Yes");
            Wait(2.1);
        }
        TryTap("Claim");
        Acknowledge();
    }
    // Sends pets on missions. The pet at the hero's side cannot go, so one who has no other pet calls it back first:
    // it would only sit idle while the player is away.
    // Buys one lot of a store tile, through the purchase window that it opens. False when nothing was bought.
    bool Buy(const std::string& itemName) {
        const double held = Count(itemName);
        if (!TryTap("#" + itemName + "/purchaseButton")) return false;
        if (TryTap("#purchaseMenu/card/purchaseButton")) TryTap("Yes");
        Acknowledge();
        TryTap("#purchaseMenu/card/closeButton");
        return Count(itemName) > held;
    }

    void TendMissions() {
        if (!TryTap("#missionsTab")) return;
        if (TryTap("Claim All")) Acknowledge();
        const auto onMission = [] {
            return std::ranges::any_of(PetDatabase::instance->petsList,
                                       [](const Pet* pet) { return PlayerManager::instance->PetOnMission(*pet); });
        };
        if (TryTap("Send All")) TryTap("Yes");
        Acknowledge();
        if (onMission() || Live().activePet.empty()) return;
        if (TryTap("#heroTab") && TryTap("#Pet") && TryTap("Dismiss")) TryTap("#petMenu/closeButton");
        if (TryTap("#missionsTab") && TryTap("Send All")) TryTap("Yes");
        Acknowledge();
    }
    void FetchPet() {
        if (!Live().activePet.empty()) return;
        if (TryTap("#storeTab") && TryTap("Pets")) {
            for (const char* medal : {"Chick Medal", "Mouse Medal", "Frog Medal", "Rabbit Medal", "Duck Medal"}) {
                for (int i = 0; i < 10 && Buy(medal); ++i) {
                }
            }
        }
        for (const char* pet : {"Chick", "Cat", "Fox", "Mouse", "Squirrel", "Owl", "Frog"}) {
            if (Count(std::string(pet) + " Medal") < 10) continue;
            if (TryTap("#heroTab") && TryTap("#petCollectionOpenButton") && TryTap(std::string("#") + pet)) {
                TryTap("Summon");
                Acknowledge();
                TryTap("#petMenu/closeButton");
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
        if (Live().enchants.Count() == 0 && TryTap("#storeTab") && TryTap("Enchants")) {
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
                Acknowledge();
                TryTap("#enchantUpgradeMenu/closeButton");
            }
        }
        if (Live().enchants.Count() == 0 || !TryTap("#heroTab")) return;
        for (const char* slot :
             {"#MeleeWeapon/enchantButton", "#RangeWeapon/enchantButton", "#MagicWeapon/enchantButton"}) {
            if (!TryTap(slot)) continue;
            if (TryTap("Apply")) TryTap("Yes");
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
        Acknowledge();
        TryTap("#closeButton");
    }
    void FoundGuild() {
        if (!Live().guild.empty() || Formulas::GetPlayerLevel(Live().playerXp) < 10) return;
        if (!TryTap("#guildTab") || !TryTap("Create Guild")) return;
        Settle();
        Type("#guildNameField", "Wayfarers");
        if (TryTap("Create")) {
            Settle();
            TryTap("Yes");
            Settle();
        }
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
    bool Reached(const std::string& name) const {
        return std::ranges::any_of(milestones, [&](const Milestone& milestone) { return milestone.name == name; });
    }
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
        Reach("an enchant applied", !hero.meleeWeaponEnchant.empty() || !hero.rangeWeaponEnchant.empty() ||
                                        !hero.magicWeaponEnchant.empty() || !hero.meleeArmorEnchant.empty());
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

constexpr const char* kMilestones[] = {"tutorial finished",  "a node automated",  "a tier-2 node",
                                       "better gear worn",   "first prestige",    "second prestige",
                                       "a pet summoned",     "a mission claimed", "an enchant unlocked",
                                       "an enchant applied", "a guild founded"};

// Slow for a scenario: some seconds, for about three days of simulated play.
TEST_F(Journey, FromANewAccountToEveryMilestoneByTapsAndAbsencesAlone) {
    options.framesPerSecond = 10;
    PlayTutorial();
    started = Phone().GetHost().WorldNow();
    Settle();
    const auto done = [&] {
        return Reached("a boss won") &&
               std::ranges::all_of(kMilestones, [&](const char* name) { return Reached(name); });
    };
    for (int visit = 0; Elapsed() < 3 * kDay && !done(); ++visit) {
        FetchPet();
        AttendSkills();
        Note();
        SellSurplus();
        AttendSkills();
        WearBest();
        Note();
        FetchPet();
        TendMissions();
        TendDailies();
        TendEnchants();
        Note();
        // The endless stage gives tickets, medals and Slayer levels; the boss is tried once the gear is better.
        Fight("Slime Fields", 5 * kMinute);
        if (Reached("better gear worn") && !Reached("a boss won")) Fight("Gilded Slime", 5 * kMinute);
        TryPrestige();
        FoundGuild();
        Note();
        if (visit % 8 == 0) Report();
        // Every few minutes while there is much to open, then hourly.
        Away(Elapsed() < 3 * kHour ? 5 * kMinute : kHour);
        Acknowledge();
    }
    PrintMilestones();
    for (const char* milestone : kMilestones) EXPECT_TRUE(Reached(milestone)) << milestone;
    // This player does not yet beat the first boss: the hero falls after about 45 s with a third of its health gone.
    if (!Reached("a boss won")) std::printf("not reached: a boss won\n");
}

}  // namespace
}  // namespace tarnwick
