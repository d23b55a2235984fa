/*
 * Plays the store by taps on a running game and judges purchases by the balances and the hero's
 * record afterwards. Balances and record fields are staged before the game starts; later changes
 * go through Grant, which reaches the running player. Many amounts match a price exactly or fall
 * one short of it, so that a single coin decides whether the purchase goes through. Where the day
 * decides what is on offer, the test fixes the date or stages the day's offer first.
 */
#include <algorithm>
#include <array>
#include <string>

#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/progression/store/StoreUpgrade.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

class Store : public Scenario {
protected:
    void OpenStore(const std::string& tab) {
        Start();
        Tap("#storeTab");
        Tap("#storeTabs/" + tab);
    }
    static std::string BuyButton(const std::string& offer) { return "#" + offer + "/purchaseButton"; }
    // The first tap opens the purchase window, the second confirms in it. Runestones, elixirs and
    // medals are bought by the first tap alone, so their tests use BuyButton directly.
    void BuyAndConfirm(const std::string& offer) {
        Tap(BuyButton(offer));
        Tap("#purchaseMenu/purchaseButton");
    }
    // A negative count takes items away. The short wait lets the game run on before the next tap
    // or check.
    void Grant(const std::string& name, double count) {
        PlayerManager::instance->AddItem(*ItemDatabase::instance->GetItemByName(name), count);
        Wait(0.1);
    }
};

TEST_F(Store, DailyPricesGrowUntilTheMoneyOrTheLimitRunsOutAndFallAtMidnight) {
    // Three prices that double, then 19,999, one short of the fourth price of 20,000: the hold
    // buys three and stops for lack of money.
    Give("Gold", 2500 + 5000 + 10'000 + 19'999);
    OpenStore("General");
    Hold(BuyButton("Water Runestone"), 2);
    EXPECT_EQ(std::tuple(Count("Water Runestone"), Count("Gold")), std::tuple(3, 19'999));
    EXPECT_FALSE(CanTap(BuyButton("Water Runestone")));

    // With this much gold, money no longer stops the hold, so the count of 3 is the daily limit.
    Grant("Gold", 1e9);
    Hold(BuyButton("Tiny XP Elixir"), 2);
    EXPECT_EQ(Count("Tiny XP Elixir"), 3);
    EXPECT_TRUE(Shows("Purchased"));

    Away(kDay);
    const double gold = Count("Gold");
    Tap(BuyButton("Tiny XP Elixir"));
    EXPECT_EQ(Count("Gold"), gold - 25'000);
}

TEST_F(Store, GoldIsExchangedAtTheRemoteRateTimesThePearlBoost) {
    Give("Platinum", 25);
    OpenStore("General");
    const double rate = CloudVariablesManager::instance->cloudVariables.platinumToGold10;
    BuyAndConfirm("Pouch of Gold");
    EXPECT_EQ(Count("Gold"), rate);
    Grant("Prestige Pearl", 37);
    BuyAndConfirm("Pouch of Gold");
    // The first pouch paid the rate once; the second, with 37 pearls held, paid it 37 times, and 1
    // + 37 = 38.
    EXPECT_EQ(std::tuple(Count("Gold"), Count("Platinum")), std::tuple(38 * rate, 5));
    EXPECT_FALSE(CanTap(BuyButton("Pouch of Gold")));
}

TEST_F(Store, AnEditedAmountScalesThePriceAndNonsenseChangesNothing) {
    Give("Platinum", 100);
    OpenStore("Enchants");
    // The order matters: 0.5 is raised to 1, 25 is accepted, and the last three must leave that 25
    // standing.
    for (const auto& [typed, shown] :
         {std::pair("0.5", "x1"), {"25", "x25"}, {"many", "x25"}, {"NaN", "x25"}, {"1e999", "x25"}}) {
        Tap("#Light Parchment/buyXButton");
        Type("#inputField", typed);
        Tap("Okay");
        EXPECT_TRUE(Shows(std::string(shown) + "\n(Edit)")) << typed;
    }

    // The price is tested again when the purchase is confirmed.
    Tap(BuyButton("Light Parchment"));
    // 25 parchments at 3 each cost 75. This leaves 74, so confirming buys nothing and the window
    // stays open; one more coin makes it exact.
    Grant("Platinum", -26);
    Tap("#purchaseMenu/purchaseButton");
    EXPECT_EQ(Count("Light Parchment"), 0);
    Grant("Platinum", 1);
    Tap("#purchaseMenu/purchaseButton");
    EXPECT_EQ(std::tuple(Count("Light Parchment"), Count("Platinum")), std::tuple(25, 0));
}

TEST_F(Store, AnOutfitIsSoldOnce) {
    Give("Platinum", 600);
    OpenStore("Platinum");
    BuyAndConfirm("Knight Outfit");
    EXPECT_THAT(Live().unlockedOutfits, testing::ElementsAre("0"));
    EXPECT_FALSE(CanTap(BuyButton("Knight Outfit")));
    EXPECT_TRUE(CanTap(BuyButton("Wizard Outfit")));
}

TEST_F(Store, PearlUpgradesDoubleInPriceAndWarnOfWhatTheyCost) {
    Give("Prestige Pearl", 400);
    // Level 2 reads as tier 3 further down, but level 99 reads as 11, so the tier shown has a
    // ceiling.
    record.prestigeFoodLevel = 99;
    OpenStore("Prestige");
    EXPECT_TRUE(ShowsPart("-Tier: 11"));
    BuyAndConfirm("Weapon Hoarder");
    // The first level took 100 of 400 without a question. The second costs 200 of 300, over half,
    // so the game asks first: No changes nothing, Yes leaves 100, too little for the third.
    BuyAndConfirm("Weapon Hoarder");
    Dismiss("This purchase will remove over 50% of your pearls. Are you sure you want to do that?", "No");
    EXPECT_EQ(std::tuple(Live().prestigeWeaponLevel, Count("Prestige Pearl")), std::tuple(1, 300));
    BuyAndConfirm("Weapon Hoarder");
    Tap("Yes");
    EXPECT_EQ(std::tuple(Live().prestigeWeaponLevel, Count("Prestige Pearl")), std::tuple(2, 100));
    EXPECT_TRUE(ShowsPart("-Tier: 3\n-Next tier: 4"));
    EXPECT_FALSE(CanTap(BuyButton("Weapon Hoarder")));

    Grant("Prestige Pearl", 1'500'000 - 100);
    BuyAndConfirm("Pearl Potency");
    Dismiss("This purchase will decrease your current pearl boost by 500K%. Are you sure you want to do that?", "Yes");
    EXPECT_EQ(std::tuple(Live().prestigePearlLevel, Count("Prestige Pearl")), std::tuple(1, 500'000));
}

TEST_F(Store, ThePurchaseWindowTellsWhatAnUpgradeDoesNowAndAfter) {
    Give("Prestige Pearl", 4000);
    // The fifth level costs 100 doubled four times, 1600. That is 40% of 4000, so no warning comes
    // between the confirmation and the purchase.
    record.prestigeWeaponLevel = 4;
    OpenStore("Prestige");
    // Counts afresh at each call: the shelf's text, a second one while the purchase window is
    // open, and none once the level has risen.
    const auto shown = [this] {
        return std::ranges::count_if(
            Texts(), [](const std::string& text) { return text.ends_with("prestige.\n-Tier: 5\n-Next tier: 6"); });
    };
    EXPECT_EQ(shown(), 1);
    Tap(BuyButton("Weapon Hoarder"));
    EXPECT_EQ(shown(), 2);
    Tap("#purchaseMenu/purchaseButton");
    EXPECT_EQ(Live().prestigeWeaponLevel, 5);
    EXPECT_EQ(shown(), 0);
}

// No shelf holds these now, but the content may name them.
TEST_F(Store, APlatinumUpgradeRaisesItsLevelUpToTheMaximum) {
    record.autoTapperLevel = 5;
    // One short of the price of 600, so the first attempt leaves level 5 and its 9/sec. With 1001
    // more there are 1600: one purchase leaves 1000, and the next is refused at the maximum, level
    // 6.
    Give("Platinum", 599);
    Start();
    ShopItem offer{.name = "Auto-Tapper Speed",
                   .purchaseSection = ShopItem::PurchaseSection::Upgrade,
                   .currency = ItemDatabase::instance->platinum};
    offer.Refresh();
    offer.PurchaseItem(nullptr);
    EXPECT_EQ(StoreUpgrade::Of(offer)->DescribeEffect(), "\n-Speed: 9/sec\n-Next Speed: 10/sec");
    Grant("Platinum", 1001);
    offer.PurchaseItem(nullptr);
    offer.PurchaseItem(nullptr);
    EXPECT_EQ(std::tuple(Live().autoTapperLevel, Count("Platinum")), std::tuple(6, 1000));
}

TEST_F(Store, MedalsTakeTurnsAndSkinsAreOfferedForOwnedPets) {
    options.host.now = DateTime::From(2027, 1, 1, 12);
    Give("Gold", 2000);
    // The medal bought below makes 150, shown as 50/200: the first 100 no longer count towards the
    // next goal.
    Give("Mouse Medal", 149);
    Give("Bear Medal", 1000);
    OpenStore("Pets");
    EXPECT_FALSE(ShowsPart("Bear Medal")) << "the day's epic medal is of no use, and has no substitute";
    EXPECT_FALSE(ShowsPart("Wolf Medal"));
    Tap(BuyButton("Mouse Medal"));
    EXPECT_TRUE(Shows("50/200"));

    const std::string skin = "Mouse" + PetDatabase::instance->GetPetByName("Mouse")->skins[1].id;
    EXPECT_FALSE(ShowsPart("Fox Skin"));
    EXPECT_FALSE(CanTap(BuyButton(skin)));
    Grant("Platinum", 10'000);
    BuyAndConfirm(skin);
    EXPECT_EQ(Live().petSkins.size(), 1u);
    EXPECT_FALSE(CanTap(BuyButton(skin)));

    Away(kDay);
    EXPECT_TRUE(Shows("Frog Medal (Daily)"));
    EXPECT_FALSE(Shows("Mouse Medal (Daily)"));
}

// Each medal bought today adds half of its own first price: a common medal and the day's uncommon one, whose prices
// differ, grow by different amounts.
TEST_F(Store, ADailyMedalCostsHalfAsMuchAgainForEachOneBoughtToday) {
    options.host.now = DateTime::From(2027, 1, 1, 12);
    // The prices run 2000, 3000, 4000 and 5000, and the 4999 left over is one short of the fourth.
    Give("Gold", 2000 + 3000 + 4000 + 4999);
    OpenStore("Pets");
    for (const double left : {11'999.0, 8999.0, 4999.0}) {
        Tap(BuyButton("Mouse Medal"));
        EXPECT_EQ(Count("Gold"), left);
    }
    EXPECT_EQ(Count("Mouse Medal"), 3);
    EXPECT_FALSE(CanTap(BuyButton("Mouse Medal")));

    const std::array<std::string, 5> uncommon = {"Cat", "Squirrel", "Hedgehog", "Turtle", "Crab"};
    const auto today =
        std::ranges::find_if(uncommon, [&](const std::string& pet) { return Shows(pet + " Medal (Daily)"); });
    ASSERT_NE(today, uncommon.end()) << "no uncommon medal on the shelf today";
    const std::string medal = *today + " Medal";
    // Tops the 4999 up to 25,000, the sum of this medal's first two prices. The first is still
    // 10,000 despite three Mouse Medals bought today; the second adds half of that, 5000.
    Grant("Gold", 10'000 + 15'000 - 4999);
    Tap(BuyButton(medal));
    EXPECT_EQ(Count("Gold"), 15'000);
    Tap(BuyButton(medal));
    EXPECT_EQ(Count("Gold"), 0);
    EXPECT_EQ(Count(medal), 2);
}

TEST_F(Store, TodaysEnchantIsUnlockedForMaterialsAndThenLeavesTheShelf) {
    record.dailyEnchants = {Enchant::Looting};
    OpenStore("Enchants");
    EXPECT_FALSE(Shows("Accurate"));
    EXPECT_TRUE(Shows("View"));
    // The shelf reads View until the materials are there, then Unlock.
    for (const Item* material : ItemDatabase::instance->GetEnchantById(Enchant::Looting)->enchantRequiredMaterials) {
        Grant(material->name, 1000);
    }
    Wait(1);
    Tap("Unlock");
    Tap("#upgradeEnchantButton");
    Tap("Yes");
    EXPECT_EQ(Live().enchants.Get(Enchant::Looting), 1);
    EXPECT_FALSE(Shows("Daily Enchants"));
}

TEST_F(Store, AnAutoTapperIsBoughtFromItsStageAndRunsAtOnce) {
    Give("Platinum", 99);
    // The same key marks the stage as unlocked and its auto-tapper as bought and active, so this
    // list also serves as the expected value below.
    record.unlockedElements = {PlayerManager::StageKey(StageDatabase::instance->stageList.front()->stageId)};
    Start();
    Tap("#previousSkillButton");
    Tap("#Slime Fields/autoLootToggle");
    EXPECT_TRUE(Shows("Auto taps Slayer tasks in the Slime Fields."));
    EXPECT_FALSE(CanTap("#purchaseButton"));
    Tap("#closeButton");

    Grant("Platinum", 1);
    Tap("#Slime Fields/autoLootToggle");
    Tap("#purchaseButton");
    EXPECT_EQ(Count("Platinum"), 0);
    EXPECT_EQ(Live().unlockedAutos, record.unlockedElements);
    EXPECT_EQ(Live().activeAutos, record.unlockedElements);
}

TEST_F(Store, TheCurrencyTilesLeadToTheirShelves) {
    Start();
    Tap("#inventoryTab");
    Tap("#Platinum");
    EXPECT_TRUE(Shows("Elixirs"));
    Tap("#inventoryTab");
    Tap("#Gold");
    EXPECT_TRUE(Shows("Pouch of Gold"));
}

}  // namespace
}  // namespace tarnwick
