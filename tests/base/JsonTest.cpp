/*
 * Writes and reads a small sample type and checks the exact text, what is tolerated, what is
 * refused, and how dictionaries stored as parallel key and value arrays behave when damaged.
 * Sample supplies the members and defaults for most tests, and ToJson and FromJson are run against
 * each other.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick {
namespace {

// The defaults differ from zero where a test must tell a kept default from a value that was read.
// JSON_FIELDS sets the order of writing.
struct Sample {
    std::string name = "Player";
    int level = 1;
    double gold = 0;
    std::optional<bool> online;
    std::vector<StringList> rows;
    SerializedDictionary<int, int> kills;

    JSON_FIELDS(name, level, gold, online, rows, kills)
};

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
    const Sample sample{"a\":", 3, 0.1, std::nullopt, {{{"x"}}, {}}, {{9, 1}, {2, 5}}};
    const std::string text = ToJson(sample);
    // The empty optional is left out altogether, and the dictionary keeps its order of insertion:
    // 9 before 2.
    EXPECT_EQ(text, R"({"name":"a\":","level":3,"gold":0.1,"rows":[{"list":["x"]},{"list":[]}],)"
                    R"("kills":{"m_keys":[9,2],"m_values":[1,5]}})");
    EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
}

TEST(Json, KeepsDefaultsAndIgnoresUnknownMembers) {
    // 4.0 is whole and so fits an int, whereas 1.5 is refused below. A null leaves the default in
    // place.
    const auto sample = FromJson<Sample>(R"({"level":4.0,"name":null,"other":[1]})");
    EXPECT_EQ(sample.name, "Player");
    EXPECT_EQ(sample.level, 4);
}

TEST(Json, RefusesBrokenDocuments) {
    // The depth counts even under a member that is otherwise ignored. The string must outlive the
    // loop, which holds a bare pointer into it.
    const std::string deep = R"({"other":)" + std::string(9999, '[') + std::string(9999, ']') + "}";
    for (const char* text : {"", "[]", R"({"level":1)", R"({"level":"1"})", R"({"level":1.5})", R"({"level":3e10})",
                             R"({"gold":1e999})", R"({"rows":[5]})", deep.c_str()}) {
        EXPECT_FALSE(TryFromJson<Sample>(text)) << text;
    }
}

TEST(Json, BracketsInATextAreNoNesting) {
    // The name begins with a backslash and a quote, both escaped when written. A reader that took
    // that quote for the end of the text would count a hundred open brackets.
    const std::string name = "\\\"" + std::string(100, '[');
    EXPECT_EQ(FromJson<Sample>(ToJson(Sample{.name = name})).name, name);
}

TEST(Json, AlwaysWritesWhatItCanRead) {
    // A stray byte that is not UTF-8, infinity and NaN have no JSON form, so the writer has to
    // replace them with something readable.
    EXPECT_TRUE(TryFromJson<Sample>(ToJson(Sample{.name = "\xff\n", .gold = INFINITY})));
    EXPECT_TRUE(TryFromJson<Sample>(ToJson(Sample{.gold = NAN})));
}

TEST(SerializedDictionary, FoldsDuplicatesAndDropsMismatchedArrays) {
    const char* empty = R"({"m_keys":[],"m_values":[]})";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"m_keys":["a","b","a"],"m_values":[1,2,3]})", R"({"m_keys":["a","b"],"m_values":[3,2]})"},
        {R"({"m_keys":["a","b"],"m_values":[1]})", empty},
        {R"({"m_keys":["a"]})", empty}};
    for (const auto& [text, written] : cases) EXPECT_EQ(ToJson(FromJson<StringDoubleDictionary>(text)), written);
}

TEST(SerializedDictionary, CanRefuseMismatchedArraysWhereverTheyStand) {
    // By default a damaged map reads as empty and the document stands. With Refuse the same damage
    // rejects the document, however deeply the map is nested.
    for (const char* text : {R"({"kills":{"m_keys":[9,2],"m_values":[1]}})", R"({"kills":{"m_values":[1]}})"}) {
        EXPECT_TRUE(TryFromJson<Sample>(text)) << text;
        EXPECT_FALSE(TryFromJson<Sample>(text, DamagedMaps::Refuse)) << text;
    }
    using Nested = std::vector<std::map<std::string, SerializedDictionary<int, int>>>;
    EXPECT_FALSE(TryFromJson<Nested>(R"([{"a":{"m_keys":[1]}}])", DamagedMaps::Refuse));
    // A map left out, or given whole, is no damage.
    for (const char* text : {R"({"gold":1})", R"({"kills":{}})", R"({"kills":{"m_keys":[9],"m_values":[1]}})"}) {
        EXPECT_TRUE(TryFromJson<Sample>(text, DamagedMaps::Refuse)) << text;
    }
}

}  // namespace
}  // namespace tarnwick
