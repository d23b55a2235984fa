/*
 * Checks talents in two ways: by taps in the talents pane, for prices, prerequisites, reset and
 * last ranks, and by measuring what one rank changes in the running game. For the second, a table
 * ties each talent to a measuring method and to the change expected of it. The parameterised test
 * takes one talent, measures, adds a rank and measures again in the same game. A measuring method
 * therefore has to set up its own starting point, because its second run meets whatever the first
 * left behind.
 */
#include "base/Random.h"
#include "base/Strings.h"
#include "game/activities/combat/AbilityButton.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/missions/MissionManager.h"
#include "game/hero/missions/MissionObject.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "play/Fight.h"

namespace tarnwick {
namespace {

using Talents = Scenario;

TEST_F(Talents, AreUnlockedPricedAndResetTreeByTree) {
    SetHeroLevel(12);
    Give("Talent Prism", 9);
    Give("Platinum", 150);
    Start();
    Tap("#heroTab");
    Tap("Talents");

    Tap("Abundance");
    EXPECT_TRUE(Shows("Skiller: Abundance"));
    EXPECT_FALSE(CanTap("#purchaseButton")) << "it needs Focus";
    Tap("#closeButton");
    for (const char* name : {"Focus", "Abundance", "Lucky Find"}) {
        Tap(name);
        Tap("#purchaseButton");
    }
    // A rank's price is its position among the ranks bought in that tree, whichever talent it goes
    // to. Three prisms remain, one short of the fourth rank; the Merchant tree starts again at
    // one.
    EXPECT_EQ(Count("Talent Prism"), 9 - 1 - 2 - 3);
    Tap("Focus");
    EXPECT_FALSE(CanTap("#purchaseButton")) << "the tree's fourth rank costs four";
    Tap("#closeButton");

    Tap("Merchant");
    Tap("Haggler");
    Tap("#purchaseButton");
    EXPECT_EQ(Count("Talent Prism"), 2);
    EXPECT_EQ(Live().talents.Count(), 4);

    Tap("Reset");
    Tap("Yes");
    // The reset costs 100 platinum. It leaves 12 prisms, not the 2 + 7 = 9 that a refund of the
    // spent ones would give: the balance equals the hero's level, set to 12 above.
    EXPECT_EQ(std::tuple(Live().talents.Count(), Count("Talent Prism"), Count("Platinum")), std::tuple(0, 12, 50));
    EXPECT_FALSE(CanTap("#resetButton"));
}

TEST_F(Talents, EachHasATileOfItsOwnAndStopsAtItsLastRank) {
    SetHeroLevel(500);
    Give("Talent Prism", 500);
    // Written to the record before the start, so the game begins with all ranks taken. The 500
    // prisms are there so that a shut purchase button points to the last rank, not to an empty
    // purse.
    for (const Talent* talent : ItemDatabase::instance->talentList) record.talents[talent->id] = talent->maxRank;
    Start();
    Tap("#heroTab");
    Tap("Talents");
    for (const Talent* talent : ItemDatabase::instance->talentList) {
        const std::string tree(Talent::kTreeNames[static_cast<int>(talent->tree)]);
        Tap(tree);
        Tap(talent->name);
        EXPECT_TRUE(Shows(tree + ": " + talent->name));
        EXPECT_FALSE(CanTap("#purchaseButton"));
        Tap("#closeButton");
    }
}

// Measures, in the running game, each quantity that a talent changes.
class TalentQuantities : public Fight {
public:
    using Styles = CombatStyles::Styles;

    TalentQuantities() {
        // Some measurements wait for minutes of game time; fewer frames per second keep the number
        // of simulated frames down.
        options.framesPerSecond = 10;
        record.unlockedElements.push_back(PlayerManager::ItemKey(Id("Normal Log")));
        record.workers[Id("Normal Log")] = 3;
        record.rangeWeapon = Id("Bow");
        record.enchants[kBalancedAttack] = 1;
        record.meleeWeaponEnchant = kBalancedAttack;
        Give("Slayer Ticket", 100);
    }

    // The second click comes in the same frame as the first and meets the timer that the first has
    // started. The result is the stored end time minus the present, in seconds, which the talent
    // shortens by one.
    double TimeLeftAfterTap() {
        Node().ResetObject();
        Node().button.Click();
        Node().button.Click();
        return GameManager::Parse(*Hero().GetItemTimer(Named("Normal Log"))) - GameManager::instance->GetUtcNow();
    }
    template <bool kAway>
    double CycleExperience() {
        return GainOf(Live().woodcuttingXp, [&] { RunCycle(kAway); });
    }
    template <bool kAway>
    double CycleYield() {
        return GainOf("Normal Log", [&] { RunCycle(kAway); });
    }
    // Answers 0 or 1. The table expects a step of 1, so no cache may turn up without the talent
    // and at least one must with it. The huge axe level fits many cycles into the wait.
    double FindsCaches() {
        SetAxeLevel(1'000'000);
        Wait(500);
        return Count("Resource Cache") + Count("Material Cache") > 0;
    }
    // Measures the seconds that the tool takes off the base time, since the talent raises that
    // saving by a quarter and not the speed of the whole cycle.
    double TimeSavedByTool() {
        SetAxeLevel(8);
        return Named("Normal Log").GetTimer() - Node().GetTimeToComplete();
    }

    double TicketPrice() { return Hero().GetSlayerTicketCost(100); }
    double Dust() { return Named("Iron Sword").GetScrapAmount(100); }
    double ToolPrice() { return Formulas::GetCostToUpgradeTool(100, 10); }
    double StorePrice() {
        return FindBy(ItemDatabase::instance->shopItemList, &ShopItem::name, "Resource Cache")->GetPrice();
    }
    double Pearls() { return PrestigeManager::GetPearlsFromPrestiging(1); }
    double SaleValue() { return Hero().GetSaleValue(Named("Normal Log"), 1000); }
    double OfflineHours() { return Hero().GetOfflineTimer() / kHour; }
    double BossTickets() {
        return FindBy(StageDatabase::instance->stageList, &Stage::stageName, "Elementals")
            ->enemyGroup.difficulties[0]
            .GetTickets();
    }
    // Starting from zero health, what the hero has after the meal is the healing itself. A fresh
    // trout is added each time because eating uses one up.
    double Healing() {
        Hero().player.currentHp = 0;
        Hero().AddItem(Named("Cooked Trout"), 1);
        Named("Cooked Trout").EatItem();
        return Live().currentHp;
    }

    // 2000 separate drops at a chance of 40 give about 800 ore, and about 1000 at 50. The count is
    // random, hence the wider tolerance in the table. DropAmount uses a chance of 100 and a fixed
    // 1000 to keep luck out.
    double Drops() { return LootOf(std::vector(2000, PooledItem{&Named("Iron Ore"), 40, 1, 1})); }
    double DropAmount() { return LootOf({{&Named("Iron Ore"), 100, 1000, 1000}}); }
    double SlayerExperience() {
        Engage().xp = 1000;
        return GainOf(Live().slayerXp, [&] { Slay(); });
    }
    template <Styles kStyle>
    double Damage() {
        Enemy& foe = Engage();
        CombatManager::instance->playerStyle = kStyle;
        // Far more health than 50 hits can take, so the foe outlives the measurement and its lost
        // health is the total damage.
        foe.currentHp = foe.maxHp = 1e9;
        for (int hit = 0; hit < 50; ++hit) {
            // Seeding by the number of the hit gives both measurements the same rolls, which
            // leaves the talent as the difference.
            Random::Seed(hit);
            Hero().DoDamage();
        }
        return foe.maxHp - foe.currentHp;
    }
    double HealthAfterWin() {
        // The second measurement may find the pane and its boss list open already, so each is
        // opened only if it is not on show.
        if (!Shows("Bosses")) OpenSlayerPane();
        if (!Shows("Gilded Slime")) Tap("Bosses");
        Hero().player.currentHp = Live().maxHp;
        Enter("Gilded Slime");
        Foe().Die();
        // Set after the foe's death but before the wait in which the healing arrives; 400 + 600
        // then gives 1000. Full health would leave no room for it.
        Hero().player.currentHp = 400;
        Wait(kDying + kFade);
        Tap("#claimLootButton");
        return Live().currentHp;
    }
    double AbilityUses() {
        Engage().currentHp = 1e9;
        AbilityButton& ability = *SceneRoot().FindFirst<AbilityButton>();
        Button& button = *ability.object.FindFirst<Button>();
        ability.Initialize();
        int uses = 0;
        // The wait before each check gives the button time to become ready or to shut for good.
        // The limit of five ends the loop if it never shuts.
        for (Wait(1); uses < 5 && button.IsInteractable(); Wait(1), ++uses) button.Click();
        return uses;
    }

    double MissionRewards() {
        // The same seed before both measurements, so that they start from the same sequence of
        // random numbers.
        Random::Seed(1);
        double total = 0;
        for (int i = 0; i < 50; ++i) {
            for (const auto& [id, count] : Mission(0).missionRewards) {
                if (Contains(MissionManager::instance->pools.mainMissionRewards,
                             ItemDatabase::instance->GetItemById(id)))
                    total += count;
            }
        }
        return total;
    }
    double MissionMinutesLeft() {
        MissionObject& card = *SceneRoot().FindFirst<MissionObject>();
        Mission mission(card.missionId);
        mission.missionLength = 600;
        // Gives the card a mission of known length before starting it, so the second measurement
        // does not carry on with the one already running.
        card.ReplaceMission(mission);
        MissionManager::StartMission(card, {});
        return card.GetMission().GetTimeSpan() / kMinute;
    }
    double PetDamage() { return Pet::WithDamageTalent(Pet::GetMaximumDamage()); }
    double PetAttackRate() { return Pet::GetAttacksPerSecond(); }

private:
    static constexpr const char* kBalancedAttack = "11";

    static const Item& Named(const std::string& name) { return *ItemDatabase::instance->GetItemByName(name); }
    static ResourceObject& Node() { return *ObjectManager::instance->GetResourceObject(Named("Normal Log")); }

    // The reference is read again after the action, so it must refer to a field of the running
    // game's record; a copy would show no gain.
    static double GainOf(const double& value, const Action& act) {
        const double before = value;
        act();
        return value - before;
    }
    double GainOf(const std::string& itemName, const Action& act) {
        const double before = Count(itemName);
        act();
        return Count(itemName) - before;
    }
    void RunCycle(bool away) {
        Node().StartTimer(false);
        away ? Away(30) : Wait(11);
    }
    static void SetAxeLevel(double level) {
        Hero().player.tools[ItemDatabase::instance->GetToolOfSkill(Skills::Woodcutting)->toolId] = level;
        // The level is written straight into the player's tools, so the node has to be told to
        // work out its time anew.
        Node().RefreshObject();
    }
    Enemy& Engage() {
        // A fight still in progress from an earlier measurement is reused, since the stage cannot
        // be entered from within it. Callers then overwrite what they need on the foe.
        if (Hero().inCombat) return Foe();
        OpenSlayerPane();
        Enter("Slime Fields");
        return Foe();
    }
    double LootOf(std::vector<PooledItem> drops) {
        Engage().drops = std::move(drops);
        return GainOf("Iron Ore", [&] { Slay(); });
    }
};

// With one rank the quantity is `factor` times what it was, plus `step`.
struct Effect {
    const char* talent;
    double (TalentQuantities::*measure)();
    double factor;
    double step = 0;
    // As a share of the result.
    double tolerance = 0.01;
};

using Q = TalentQuantities;

// Rows are found by talent id, so their order is free, but there must be exactly one for each
// talent in the content.
const Effect kEffects[] = {
    {Talent::NodeRush, &Q::TimeLeftAfterTap, 1, -1},
    {Talent::ActiveSkillXp, &Q::CycleExperience<false>, 1.25},
    {Talent::OfflineSkillXp, &Q::CycleExperience<true>, 1.25},
    {Talent::ActiveYield, &Q::CycleYield<false>, 1.25},
    {Talent::OfflineYield, &Q::CycleYield<true>, 1.25},
    {Talent::CacheFinds, &Q::FindsCaches, 1, 1},
    {Talent::ToolSpeed, &Q::TimeSavedByTool, 1.25},
    {Talent::TicketDiscount, &Q::TicketPrice, 0.75},
    {Talent::DropChance, &Q::Drops, 1.25, 0, 0.1},
    {Talent::DropAmount, &Q::DropAmount, 1.25},
    {Talent::ScrapDust, &Q::Dust, 1.25},
    {Talent::ToolDiscount, &Q::ToolPrice, 0.75},
    {Talent::StoreDiscount, &Q::StorePrice, 0.75},
    {Talent::PrestigePearls, &Q::Pearls, 1.25},
    {Talent::SellPrice, &Q::SaleValue, 1.25},
    {Talent::FoodHealing, &Q::Healing, 1.25},
    {Talent::HealAfterWin, &Q::HealthAfterWin, 1, 600},
    {Talent::SlayerXp, &Q::SlayerExperience, 1.25},
    {Talent::BossDiscount, &Q::BossTickets, 0.75},
    {Talent::MeleeDamage, &Q::Damage<Q::Styles::Melee>, 1.25},
    {Talent::RangeDamage, &Q::Damage<Q::Styles::Range>, 1.25},
    {Talent::MagicDamage, &Q::Damage<Q::Styles::Magic>, 1.25},
    {Talent::ExtraAbilityUse, &Q::AbilityUses, 2},
    {Talent::OfflineTime, &Q::OfflineHours, 1, 4},
    {Talent::MissionRewards, &Q::MissionRewards, 3, 0, 0.1},
    {Talent::MissionSpeed, &Q::MissionMinutesLeft, 0.95},
    {Talent::PetDamage, &Q::PetDamage, 1.25},
    {Talent::PetAttackRate, &Q::PetAttackRate, 1, 1},
};

// The parameter is a position in the content's list of talents.
class TalentEffects : public TalentQuantities, public testing::WithParamInterface<int> {};

TEST_P(TalentEffects, OneRankChangesItsQuantity) {
    Start();
    // The suite's range comes from the table, as the content is not loaded when tests are
    // registered. Equal sizes make sure that no talent is left out and no position lies past the
    // end.
    ASSERT_EQ(ItemDatabase::instance->talentList.size(), std::size(kEffects));
    const Talent& talent = *ItemDatabase::instance->talentList[GetParam()];
    SCOPED_TRACE(talent.name);
    const Effect* effect = std::ranges::find(kEffects, talent.id, &Effect::talent);
    ASSERT_NE(effect, std::end(kEffects));

    const double without = (this->*effect->measure)();
    Hero().AddTalent(talent.id);
    const double with = (this->*effect->measure)();
    // Without this, a talent that does nothing could pass whenever the expected change is smaller
    // than the tolerance.
    EXPECT_NE(with, without);
    // For example, 800 drops without the talent predict 800 * 1.25 + 0 = 1000; if 1000 are then
    // measured, the tolerance of 0.1 allows a difference of 100.
    EXPECT_NEAR(with, without * effect->factor + effect->step, with * effect->tolerance);
}

INSTANTIATE_TEST_SUITE_P(All, TalentEffects, testing::Range<int>(0, std::size(kEffects)));

}  // namespace
}  // namespace tarnwick
