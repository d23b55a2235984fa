#include "game/activities/skilling/ResourceObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Enchant.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/windows/MainWindow.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::Contains;

class Skilling : public Scenario {
protected:
    std::string Key(const std::string& itemName) { return "Item_" + Id(itemName); }
    void Unlock(const std::string& itemName) { record.unlockedElements.push_back(Key(itemName)); }
    static ResourceObject& Node(const std::string& itemName) {
        return *ObjectManager::instance->GetResourceObject(*ItemDatabase::instance->GetItemByName(itemName));
    }
    void SetToolLevel(Skills skill, double level) {
        record.tools[ItemDatabase::instance->GetToolOfSkill(skill)->toolId] = level;
    }

    // The node was in the middle of a cycle when the record was saved, that long ago.
    void LeaveRunning(const std::string& itemName, double secondsAgo, bool automated = true) {
        Unlock(itemName);
        record.saveTime = TimeText(-secondsAgo);
        record.timers[Key(itemName)] = record.saveTime;
        if (!automated) return;
        record.unlockedAutos.push_back(Key(itemName));
        record.activeAutos.push_back(Key(itemName));
    }

    // The panes in the order of the skills, the first shown at the start.
    void ShowPaneOf(Skills skill) {
        for (int pane = static_cast<int>(Skills::Woodcutting); pane < static_cast<int>(skill); ++pane) {
            Tap("#nextSkillButton");
        }
    }
};

TEST_F(Skilling, AHarvestGoesFromTheTapToTheStoredSave) {
    Unlock("Normal Log");
    Start();
    EXPECT_TRUE(Shows("Requires level 10"));
    Tap("Tap to Start!");
    Wait(4);
    EXPECT_TRUE(Shows("00:00:05"));

    Restart(2);
    Wait(3);
    EXPECT_EQ(Count("Normal Log"), 0);
    Wait(2);
    EXPECT_EQ(Count("Normal Log"), 1);
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), Contains("Sounds/collectItem"));
    EXPECT_TRUE(Shows("Tap to Start!"));

    Wait(kMinute);
    EXPECT_EQ(Saved().inventory.Get(Id("Normal Log")), 1);
    EXPECT_EQ(PlayerManager::instance->GetExp(Skills::Woodcutting), 75);
}

TEST_F(Skilling, ToolLevelsUnlockTheCollectorWhichCanBeSwitchedOff) {
    Unlock("Normal Log");
    Give("Gold", 3025);
    Start();
    Tap("#Normal Log/autoLootToggle");
    Dismiss("This auto-collector is unlocked at Axe level 10.");

    Tap("#showPurchasesButton");
    EXPECT_FALSE(CanTap("+100"));
    Tap("+10");
    EXPECT_EQ(Count("Gold"), 0);
    Wait(30);
    EXPECT_EQ(Count("Normal Log"), 3);

    Tap("#Normal Log/autoLootToggle");
    Wait(30);
    EXPECT_EQ(Count("Normal Log"), 4);
    Restart(kHour);
    EXPECT_EQ(Count("Normal Log"), 4);
}

TEST_F(Skilling, WorkersMultiplyYieldAndInputsAndComeFromOnePool) {
    Unlock("Magic Crystal");
    Give("White Crystal", 25);
    SetToolLevel(Skills::Crafting, 1000);
    Start();
    ShowPaneOf(Skills::Crafting);
    Tap("#Magic Crystal/autoLootToggle");
    Wait(1);
    const double made = Count("Magic Crystal");

    Hold("#Magic Crystal/increaseWorkerButton", 2);
    EXPECT_TRUE(Shows("0/10"));
    Tap("#Magic Crystal/button");
    Wait(1.1);
    EXPECT_EQ(Count("Magic Crystal"), made + 11);
    EXPECT_EQ(Count("White Crystal"), 25 - made - 11);

    Tap("#workersButton");
    Tap("Yes");
    EXPECT_TRUE(Shows("10/10"));
}

TEST_F(Skilling, ANegativeAssignmentInTheRecordFreesNoWorkers) {
    record.workers[Id("Normal Log")] = -1000;
    SetToolLevel(Skills::Woodcutting, 1000);
    Start();
    EXPECT_TRUE(Shows("10/10"));
}

TEST_F(Skilling, StartAllStartsEveryUnlockedNodeThatHasItsInputs) {
    for (const char* name : {"Normal Log", "Magic Crystal", "Staff"}) Unlock(name);
    Give("White Crystal", 1);
    Start();
    Tap("Skills");
    Wait(0.3);
    Tap("Start All");
    EXPECT_EQ(Live().timers.Count(), 2);
    EXPECT_FALSE(Live().timers.Contains(Key("Staff")));
    EXPECT_TRUE(PlayerManager::instance->HasSkillElementToUnlock(Skills::Mining));
}

TEST_F(Skilling, RushTapsShortenTheSavedCycle) {
    Unlock("Normal Log");
    record.talents[Talent::NodeRush] = 2;
    Start();
    for (int tap = 0; tap < 3; ++tap) {
        Tap("#Normal Log/button");
        Wait(0.1);
    }
    Restart(7);
    EXPECT_EQ(Count("Normal Log"), 1);
}

TEST_F(Skilling, TheTimeAwayIsCappedAndAManualNodeFinishesOnce) {
    LeaveRunning("Normal Log", 30 * kDay);
    LeaveRunning("White Crystal", 30 * kDay, false);
    record.boosts[Id("Tiny Item Elixir")] = 0;
    Start();
    EXPECT_EQ(Count("Normal Log"), 1442);
    EXPECT_EQ(Count("White Crystal"), 1);
}

TEST_F(Skilling, AChainCatchesUpInOrderAndPaysForWhatItMakes) {
    for (const char* name : {"Staff", "Magic Crystal", "White Crystal"}) LeaveRunning(name, 100);
    Give("Normal Log", 4);
    record.workers[Id("Magic Crystal")] = 4;
    Start();
    // 12 crystals are mined; they pay for two cycles of five; four logs allow four staffs.
    EXPECT_EQ(Count("White Crystal"), 2);
    EXPECT_EQ(Count("Magic Crystal"), 6);
    EXPECT_EQ(Count("Staff"), 4);
    EXPECT_EQ(Count("Normal Log"), 0);
}

TEST_F(Skilling, ACycleWhoseInputsAreGoneAtItsEndPaysNothing) {
    for (const char* name : {"Normal Plank", "Staff"}) Unlock(name);
    Give("Normal Log", 1);
    Give("Magic Crystal", 1);
    Start();
    // Both start on the one log; the planks finish first and take it.
    Tap("#Normal Plank/button");
    ShowPaneOf(Skills::Crafting);
    Tap("#Staff/button");
    Wait(12);
    EXPECT_EQ(Count("Normal Plank"), 1);
    EXPECT_EQ(Count("Staff"), 0);
    EXPECT_EQ(Count("Normal Log"), 0);
    EXPECT_EQ(Count("Magic Crystal"), 1);
    EXPECT_EQ(PlayerManager::instance->GetExp(Skills::Crafting), 0);
    EXPECT_TRUE(Shows("Missing Resources"));

    // A log sold while the staff is being made pays for nothing either.
    PlayerManager::instance->AddItem(*ItemDatabase::instance->GetItemByName("Normal Log"), 1);
    Wait(1);
    Tap("#Staff/button");
    Tap("Items");
    Tap("#Normal Log");
    Tap("All");
    Tap("#cardSellButton");
    Tap("#cardExitButton");
    Wait(11);
    EXPECT_EQ(Count("Staff"), 0);
    EXPECT_EQ(Count("Magic Crystal"), 1);
    EXPECT_FALSE(Live().timers.Contains(Key("Staff")));
}

TEST_F(Skilling, TheTimeAwayPaysOnlyForTheBatchesThatTheInputsCover) {
    // With three workers a batch is four planks from four logs.
    LeaveRunning("Normal Plank", kHour);
    record.workers[Id("Normal Plank")] = 3;
    Give("Normal Log", 2);
    Start();
    EXPECT_EQ(Count("Normal Plank"), 0);
    EXPECT_EQ(Count("Normal Log"), 2);
    EXPECT_EQ(PlayerManager::instance->GetExp(Skills::Woodcutting), 0);
    EXPECT_TRUE(Shows("Tap to Start!"));
    EXPECT_FALSE(Live().timers.Contains(Key("Normal Plank")));

    // Six logs start a batch; an hour later they have paid for one, and the two left start none.
    PlayerManager::instance->AddItem(*ItemDatabase::instance->GetItemByName("Normal Log"), 4);
    Wait(0.1);
    Restart(kHour);
    EXPECT_EQ(Count("Normal Plank"), 4);
    EXPECT_EQ(Count("Normal Log"), 2);
    EXPECT_FALSE(Live().timers.Contains(Key("Normal Plank")));
}

// With three workers a batch is four planks from four logs. Three logs cover the first batch: the node is Ready, and a
// tap starts nothing while the counter shows the shortage in red.
TEST_F(Skilling, InputsForOneBatchButNotEveryWorkersShowReadyAndStartNothing) {
    Unlock("Normal Plank");
    record.workers[Id("Normal Plank")] = 3;
    Give("Normal Log", 3);
    Start();
    const Text& counter = *Node("Normal Plank").object.Find("requiredItemCounter")->FindFirst<Text>();
    EXPECT_TRUE(Shows("Tap to Start!"));
    EXPECT_EQ(counter.GetText(), "3/4");
    EXPECT_NE(counter.GetColor(), Color::White());

    Tap("#Normal Plank/button");
    Wait(11);
    EXPECT_FALSE(Live().timers.Contains(Key("Normal Plank")));
    EXPECT_EQ(Count("Normal Plank"), 0);
    EXPECT_EQ(Count("Normal Log"), 3);
}

// The axe unlocks the collector, which starts one-second cycles. A worker asks for a second log, which is not held, but
// the cycle that runs can still be rushed to its end, which pays for nothing.
TEST_F(Skilling, AWorkerAddedDuringACycleLeavesItsRushTaps) {
    Unlock("Normal Plank");
    Give("Normal Log", 1);
    SetToolLevel(Skills::Woodcutting, 1000);
    record.talents[Talent::NodeRush] = 2;
    Start();
    ASSERT_TRUE(Live().timers.Contains(Key("Normal Plank")));
    Tap("#Normal Plank/increaseWorkerButton");
    ASSERT_TRUE(CanTap("#Normal Plank/button"));
    Tap("#Normal Plank/button");
    Wait(0.05);
    EXPECT_LT(Time::Now(), 1) << "the first cycle could not yet have ended by itself";
    EXPECT_FALSE(Live().timers.Contains(Key("Normal Plank")));
    EXPECT_EQ(Count("Normal Log"), 1);
}

TEST_F(Skilling, ABoosterCoversOnlyTheCyclesThatItLasted) {
    LeaveRunning("Normal Log", 1000);
    LeaveRunning("White Crystal", 1000, false);
    record.boosts[Id("Tiny Item Elixir")] = 30;
    record.boosts[Id("Tiny XP Elixir")] = 5000;
    Start();
    EXPECT_EQ(Count("Normal Log"), 4 * 2 + 98);
    EXPECT_EQ(Count("White Crystal"), 2);
    // 102 cycles, of which the elixir doubles 101: 203 times the 75 of a tier-1 log.
    EXPECT_EQ(PlayerManager::instance->GetExp(Skills::Woodcutting), 15225);
}

TEST_F(Skilling, TheEnchantAndTheTalentEachAddAShareOfTheToolsReduction) {
    Unlock("Willow Log");
    SetLevel(Skills::Woodcutting, 20);
    SetToolLevel(Skills::Woodcutting, 1000);
    record.talents[Talent::ToolSpeed] = 4;
    record.meleeArmor = Id("Copper Platebody");
    record.meleeArmorEnchant = Enchant::Hastening;
    record.enchants[Enchant::Hastening] = 5;
    Start();
    Wait(1.1);
    Tap("#Willow Log/button");
    // The tool takes 10 s off the 40, the enchant a fifth of that, and the talent's four ranks as much as the tool.
    const Item& willow = *ItemDatabase::instance->GetItemByName("Willow Log");
    EXPECT_NEAR(ObjectManager::instance->GetResourceObject(willow)->GetTimeToComplete(), 40 - 22, 0.01);
}

TEST_F(Skilling, NodesFinishingTogetherGiveOneHarvestSoundASecond) {
    // The tool takes 1,000 s off each, so that every one of them runs for a second.
    for (const char* log : {"Normal Log", "Oak Log", "Willow Log", "Maple Log", "Teak Log", "Mahogany Log"}) {
        LeaveRunning(log, 0);
    }
    SetLevel(Skills::Woodcutting, 1000);
    SetToolLevel(Skills::Woodcutting, 100000);
    Start();
    Phone().GetHost().TakePlayedClips();
    Wait(3);
    const auto heard = Phone().GetHost().TakePlayedClips();
    const auto harvests = std::ranges::count(heard, std::string("Sounds/collectItem"));
    EXPECT_GE(harvests, 2);
    EXPECT_LE(harvests, 4);
}

TEST_F(Skilling, HoldingAWorkerButtonRepeatsItsTapAfterHalfASecond) {
    Unlock("Normal Log");
    SetToolLevel(Skills::Woodcutting, 4000);
    Start();
    // Besides its own tap, one at 0.5 s and every 0.1 s after.
    for (const auto& [seconds, assigned] : {std::pair{0.3, 1}, {0.95, 7}}) {
        Hold("#Normal Log/increaseWorkerButton", seconds);
        EXPECT_EQ(PlayerManager::instance->GetWorkers(*ItemDatabase::instance->GetItemByName("Normal Log")), assigned)
            << seconds;
    }
}

// A finger's room for each worker button, within the node's height, beside a card that keeps its room for a long name
// and for two inputs.
TEST_F(Skilling, TheWorkerButtonsAreFingerSizedAtEveryHeight) {
    Unlock("Normal Plank");
    Give("Normal Log", 10);
    SetToolLevel(Skills::Woodcutting, 4000);
    options.host.pixels = {400, 640};
    Start();
    Object& node = Node("Normal Plank").object;
    for (const float height : {640.f, 900.f}) {
        SCOPED_TRACE(height);
        Phone().GetHost().Resize({400, height});
        Wait(0.1);
        const Rect row = node.ScreenRect();
        for (const char* id : {"increaseWorkerButton", "decreaseWorkerButton"}) {
            const Rect button = node.Find(id)->ScreenRect();
            EXPECT_GE(button.width, 40) << id;
            EXPECT_GE(button.height, 40) << id;
            EXPECT_GE(button.y, row.y) << id;
            EXPECT_LE(button.Bottom(), row.Bottom()) << id;
        }
        EXPECT_GE(node.Find("objectTitle")->ScreenRect().width, 120);
        EXPECT_GE(node.Find("requiredItemCounter")->ScreenRect().width, 160);
    }
}

TEST_F(Skilling, BulkUpgradesStopShortOfTheToolCap) {
    const double cap = GameSettings::Get().maxToolLevel;
    Give("Gold", 1e300);
    SetToolLevel(Skills::Woodcutting, cap - 50);
    Start();
    Tap("#showPurchasesButton");
    EXPECT_TRUE(CanTap("+10"));
    EXPECT_FALSE(CanTap("+100"));
    for (int step = 0; step < 5; ++step) Tap("+10");
    EXPECT_FALSE(CanTap("+10"));
    EXPECT_EQ(PlayerManager::instance->GetToolLevel(*ItemDatabase::instance->GetToolOfSkill(Skills::Woodcutting)), cap);
    EXPECT_TRUE(Shows("Maxed"));
}

TEST_F(Skilling, ACapeShardNodeTakesNoWorkersAndGoesWithItsLastUse) {
    Unlock("Woodcutting Shard");
    record.temporaryElements[Id("Woodcutting Shard")] = 1;
    SetToolLevel(Skills::Woodcutting, 1000);
    Start();
    Tap("#Woodcutting Shard/infoButton");
    Dismiss(
        "You found enough recipes to craft 1 of this cape shard. Cape shards will continue crafting if you prestige.");
    EXPECT_FALSE(CanTap("#Woodcutting Shard/increaseWorkerButton"));
    EXPECT_FALSE(CanTap("#Woodcutting Shard/autoLootToggle"));

    // A day, less what the tool takes off.
    Tap("#Woodcutting Shard/button");
    const Item& shard = *ItemDatabase::instance->GetItemByName("Woodcutting Shard");
    EXPECT_NEAR(ObjectManager::instance->GetResourceObject(shard)->GetTimeToComplete(), kDay - 10, 0.01);
    Restart(kDay);
    EXPECT_EQ(Count("Woodcutting Shard"), 1);
    EXPECT_EQ(Live().temporaryElements.Get(Id("Woodcutting Shard")), 0);
    EXPECT_FALSE(Shows("Woodcutting Shard"));
}

TEST_F(Skilling, ALockedAutoTapperOffersItsPurchaseWithTheButtonSound) {
    Give("Platinum", 99);
    record.unlockedElements = {PlayerManager::StageKey(StageDatabase::instance->stageList.front()->stageId)};
    Start();
    Tap("#previousSkillButton");
    Phone().GetHost().TakePlayedClips();
    Tap("#Slime Fields/autoLootToggle");
    EXPECT_TRUE(Shows("Auto taps Slayer tasks in the Slime Fields."));
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), Contains("Sounds/buttonToggle"));
}

struct Harvest {
    const char* item;
    double level;
    int elixirSeconds;
    // Worked out by hand from 75 experience a tier: the elixir doubles the skill's share and not the hero's.
    double skillExperience;
    double heroExperience;
};

constexpr Harvest kHarvests[] = {
    {"Normal Log", 1, 0, 75, 75},
    {"Normal Log", 1, 600, 150, 75},
    {"Mahogany Log", 160, 0, 450, 450},
    {"Mahogany Log", 160, 600, 900, 450},
};

void PrintTo(const Harvest& harvest, std::ostream* out) {
    *out << harvest.item << (harvest.elixirSeconds > 0 ? " with an elixir" : "");
}

class HarvestExperience : public Skilling, public testing::WithParamInterface<Harvest> {};

TEST_P(HarvestExperience, ComesFromTheTierAndTheElixir) {
    const Harvest& harvest = GetParam();
    SCOPED_TRACE(harvest.item);
    Unlock(harvest.item);
    // The collector is bought but off, so that a tap makes one cycle; the tool makes it last a second.
    record.unlockedAutos.push_back(Key(harvest.item));
    SetLevel(Skills::Woodcutting, harvest.level);
    SetToolLevel(Skills::Woodcutting, 100000);
    if (harvest.elixirSeconds > 0) record.boosts[Id("Tiny XP Elixir")] = harvest.elixirSeconds;
    Start();
    const double skillBefore = PlayerManager::instance->GetExp(Skills::Woodcutting);
    const double heroBefore = Live().playerXp;
    Tap("#" + std::string(harvest.item) + "/button");
    Wait(1.5);
    EXPECT_EQ(Count(harvest.item), 1);
    EXPECT_EQ(PlayerManager::instance->GetExp(Skills::Woodcutting) - skillBefore, harvest.skillExperience);
    EXPECT_EQ(Live().playerXp - heroBefore, harvest.heroExperience);
}

INSTANTIATE_TEST_SUITE_P(LowAndHighTiers, HarvestExperience, testing::ValuesIn(kHarvests));

using MainScreen = Scenario;

TEST_F(MainScreen, ATabOpensItsPaneOverTheSkillsAndClosesIt) {
    Start();
    for (const char* wayBack : {"#storeTab", "#skillMenuButton"}) {
        Tap("#storeTab");
        EXPECT_FALSE(Shows("Woodcutting: 1"));
        Tap(wayBack);
        EXPECT_TRUE(Shows("Woodcutting: 1"));
        EXPECT_FALSE(Shows("Start All"));
    }
}

TEST_F(MainScreen, PickingASkillInTheMenuClosesTheMenuOverItsPane) {
    Start();
    Tap("#skillMenuButton");
    Wait(1);
    EXPECT_TRUE(Shows("Start All"));
    Tap("#skillMenu/Mining");
    Wait(1);
    EXPECT_TRUE(Shows("Mining: 1"));
    EXPECT_FALSE(Shows("Start All"));
    Tap("#skillMenuButton");
    Wait(1);
    EXPECT_TRUE(Shows("Start All"));
}

// The side bar's buttons keep to the top of the skill's backdrop, whose ground stays in view at either height.
TEST_F(MainScreen, TheSideBarLeavesTheGroundOfTheBackdropInView) {
    options.host.pixels = {400, 640};
    StartLateGame();
    Object& playArea = *MainWindow::instance->object.Parent();
    for (const float height : {640.f, 900.f}) {
        SCOPED_TRACE(height);
        Phone().GetHost().Resize({400, height});
        Wait(0.1);
        const Rect backdrop = playArea.Find("woodcuttingPane")->Find("parallax")->ScreenRect();
        int shown = 0;
        for (const Object* button : playArea.Find("buttonBar")->Children()) {
            if (!button->IsActive()) continue;
            ++shown;
            const Rect place = button->ScreenRect();
            EXPECT_GE(place.x, 0) << button->Id();
            EXPECT_LE(place.Bottom(), backdrop.y + backdrop.height / 2) << button->Id();
        }
        EXPECT_GE(shown, 5);
    }
}

// A late player's pane has the workers card above its nodes and still shows three of them whole at the shortest height.
TEST_F(MainScreen, ThreeWholeNodesShowUnderTheWorkersAtTheShortestHeight) {
    options.host.pixels = {400, 640};
    StartLateGame();
    Object& pane = *MainWindow::instance->object.Parent()->Find("woodcuttingPane");
    ASSERT_TRUE(pane.Find("workersButton")->IsActive());
    const Object& nodes = *pane.Find("resourceObjectSpawnArea");
    const Rect list = nodes.Parent()->ScreenRect();
    int whole = 0;
    // The first nodes that take room, a hidden one (a shard's, between its uses) taking none.
    for (const Object* node : nodes.Children()) {
        const Rect place = node->ScreenRect();
        if (!node->IsActive() || place.Empty()) continue;
        if (place.y < list.y || place.Bottom() > list.Bottom()) break;
        ++whole;
    }
    EXPECT_GE(whole, 3);
}

TEST_F(MainScreen, TheExperienceBarAimsAtTheBestLevelOrTheNextByTheSetting) {
    const double experience = Formulas::GetXpRequiredForSkillLevel(40);
    record.woodcuttingXp = experience;
    record.highestWoodcuttingLevel = 60;
    Start();
    const auto missing = [&](double level) {
        return Formatter::FormatNumber(Formulas::GetXpRequiredForSkillLevel(level) - experience);
    };
    EXPECT_TRUE(Shows(missing(60) + " XP to 60 Woodcutting"));

    Tap("#settingsButton");
    Tap("Highest");
    Tap("#closeButton");
    EXPECT_TRUE(Shows(missing(41)));
    EXPECT_FALSE(ShowsPart("XP to"));
}

TEST_F(MainScreen, SettingsSilenceTheGameAndOutlastARestart) {
    Start();
    Tap("#settingsButton");
    Tap("#toggleSoundButton");
    Tap("#toggleMusicButton");
    Tap("#toggleLargeNumbersButton");
    Phone().GetHost().TakePlayedClips();
    Tap("Credits");
    EXPECT_TRUE(ShowsPart("game-icons.net"));

    Restart();
    Tap("#settingsButton");
    EXPECT_TRUE(Shows("Scientific"));
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), testing::IsEmpty());
    Tap("#toggleMusicButton");
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), testing::ElementsAre(testing::StartsWith("Music/background")));
}

}  // namespace
}  // namespace tarnwick
