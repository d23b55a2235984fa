/*
 * Checks the stored form of the player record: what WritePlayer() puts out, what ReadPlayer()
 * takes back, and how RepairDamagedCounts() lifts values that fell too low. Records are mostly
 * compared through their written text, which covers all the stored members at once. The count
 * table kCountFields is checked against a new record, so its names and least values cannot drift
 * from the stored form.
 */
#include "game/core/player/Player.h"

#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <string>

#include "base/Json.h"

namespace tarnwick {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Player, ANewRecordHasTheStoredForm) {
    const std::string document = WritePlayer({});
    EXPECT_THAT(document, StartsWith(R"({"username":"Player","email":"","guild":"","online":false,"saveTime":"",)"));
    EXPECT_THAT(document, HasSubstr(R"("currentHp":1000,"maxHp":1000,"tempHp":0,"shieldHp":0,"playerXp":0)"));
    EXPECT_THAT(document, HasSubstr(R"("outfit":-1,"hat":-1,"unlockedOutfits":[],"unlockedHats":[],)"));
    // A map is stored as two parallel lists, keys and values, and an empty map keeps both.
    EXPECT_THAT(document, EndsWith(R"("workers":{"m_keys":[],"m_values":[]}})"));
    // RawJson leaves each value unparsed, so only top-level members are counted. Adding or
    // removing a stored member changes this number.
    EXPECT_EQ((FromJson<std::map<std::string, RawJson>>(document).size()), 146u);
}

TEST(Player, SurvivesBeingWrittenAndReadBack) {
    Player player;
    // The fraction .125 is exact in binary, so a difference after reading comes from the writing
    // and not from the literal.
    player.slayerXp = 1234567890.125;
    player.inventory = {{"45+2", 3}, {"0", 1e21}};
    player.bossKills = {{7, 2}};
    player.missions = {{{"0", "1", ""}}, {}};
    player.missionRewards = {{{"276", 36}}};

    const std::string document = WritePlayer(player);
    EXPECT_THAT(document, HasSubstr(R"("bossKills":{"m_keys":[7],"m_values":[2]})"));
    EXPECT_THAT(document, HasSubstr(R"("missions":[{"list":["0","1",""]},{"list":[]}])"));
    const std::optional<Player> read = ReadPlayer(document);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->inventory, player.inventory);
    // Writing the read record again compares the members that have no check of their own.
    EXPECT_EQ(WritePlayer(*read), document);
}

TEST(Player, AbsentMembersKeepTheirDefaultsAndForeignOnesAreIgnored) {
    // The 900 is not taken over: meleeAttack comes back as 0, while playerXp is read.
    const std::optional<Player> read = ReadPlayer(R"({"playerXp":5,"meleeAttack":900,"unheardOf":[1]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playerXp, 5);
    EXPECT_EQ(read->missionElements, 5);
    EXPECT_EQ(read->spins, 1);
    EXPECT_EQ(read->meleeAttack, 0);
}

TEST(Player, ABrokenDocumentGivesNoRecord) {
    // Covers empty text, valid JSON that is no object, text cut off inside a string, and a member
    // of the wrong type, which rejects the whole document.
    for (const char* document : {"", "null", "[]", "7", R"({"username":"Ro)", R"({"playerXp":"many"})"}) {
        EXPECT_FALSE(ReadPlayer(document)) << document;
    }
}

// Each listed count is a number, a map of numbers or a list of such maps in the stored form, and a new record holds
// at least its least.
TEST(Player, EveryCountNamesANumberOrAMapOfNumbersOfTheRecord) {
    const auto members = FromJson<std::map<std::string, RawJson>>(WritePlayer({}));
    for (const CountField& count : kCountFields) {
        const auto member = members.find(std::string(count.name));
        // Has to stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(member, members.end()) << count.name;
        const std::string& text = member->second.text;
        EXPECT_THAT(text, testing::AnyOf(testing::MatchesRegex("[0-9]+"), StartsWith(R"({"m_keys")"), StartsWith("[")))
            << count.name;
        if (std::isdigit(static_cast<unsigned char>(text[0]))) {
            // Only plain numbers have a value to compare; maps and lists begin with a bracket and
            // are skipped.
            EXPECT_GE(std::stod(text), count.least) << count.name;
        }
    }
}

// Most counts start at zero; the mission slots, the offline timer and the highest total level never fall below
// what a new record holds.
TEST(Player, ACountBelowItsLeastIsReadAsThatLeastAndNothingElseChanges) {
    Player damaged;
    damaged.tools = {{"0", -5}, {"1", 15}};
    damaged.workers = {{"1201", -3}, {"1101", 2}};
    damaged.talents = {{"4", -5}};
    damaged.missionRewards = {{{"276", -36}, {"0", 2}}};
    damaged.bossKills = {{7, -2}};
    damaged.inventory = {{"0", -1e9}};
    damaged.woodcuttingXp = -75;
    damaged.spins = -3;
    damaged.missionElements = 0;
    damaged.offlineTimerLevel = -4;
    damaged.highestTotalLevel = 0.5;
    damaged.usernameChanges = -1;
    damaged.monstersKilled = -0.5;
    // Not counts: a part of the look, which -1 leaves out, and a choice.
    damaged.hat = -1;
    damaged.gender = -2;
    damaged.lastUsedCombatStyle = -1;
    damaged.woodcuttingLevel = -8;

    // Starting from the damaged copy means that whatever is not reassigned below is expected to
    // stay as it was, the negative look and choice included.
    Player expected = damaged;
    expected.tools = {{"0", 0}, {"1", 15}};
    // An entry below its least stays in the map with the value 0; it is not removed.
    expected.workers = {{"1201", 0}, {"1101", 2}};
    expected.talents = {{"4", 0}};
    expected.missionRewards = {{{"276", 0}, {"0", 2}}};
    expected.bossKills = {{7, 0}};
    expected.inventory = {{"0", 0}};
    expected.woodcuttingXp = expected.monstersKilled = 0;
    // The least is not the default: a new record has one spin, yet -3 is lifted only to 0.
    expected.spins = expected.usernameChanges = 0;
    expected.missionElements = 5;
    expected.offlineTimerLevel = 1;
    expected.highestTotalLevel = 1;

    RepairDamagedCounts(damaged);
    EXPECT_EQ(WritePlayer(damaged), WritePlayer(expected));
}

}  // namespace
}  // namespace tarnwick
