/*
 * Exercises the content reader on small TOML texts written to a temporary folder. Load reads a
 * two-level file the way a content loader would, filling gems, and ErrorOf runs it again to turn a
 * ContentError into its message. The tests then compare the gems or look for the file, line and
 * entry in that message.
 */
#include "game/core/content/ContentFile.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "game/core/content/Definitions.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Gem {
    int cut;
    std::vector<std::string> parts;
};

class ContentFileTest : public testing::Test {
protected:
    void Load(const std::string& text) {
        constexpr std::string_view kShapes[] = {"Round", "Square"};
        WriteFileAtomically(folder.Path() + "/Gems.toml", text);
        const ContentFiles files(folder.Path());
        for (const ContentEntry& family : files.Entries("family")) {
            for (const ContentEntry& entry : family.Members("gems")) {
                Gem& gem = gems.Add(entry.Text("name"), {entry.Int("cut")}, entry);
                // The results of these reads are dropped. They are made so that bad values are
                // reported and the keys count as known when RefuseUnknownKeys runs.
                entry.Choice("shape", kShapes, 0);
                entry.Tint("color", {});
                entry.Clips("sounds");
                if (entry.Has("sprite")) entry.Picture("sprite");
                if (!entry.Has("parts")) continue;
                // Keys come back in file order, z before a, not sorted. Reading each one as a
                // number then rejects a value such as 'x'.
                gem.parts = entry.Table("parts").Keys();
                for (const std::string& part : gem.parts) entry.Table("parts").Number(part);
            }
        }
        // Has to come after the loops, because a key counts as unknown when nothing has read it by
        // then.
        files.RefuseUnknownKeys();
    }

    std::string ErrorOf(const std::string& text) {
        // Without this reset, the Ruby of an earlier case would still be there and the next case
        // would fail as a duplicate.
        gems = {};
        try {
            Load(text);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    TemporaryFolder folder;
    Definitions<Gem> gems;
};

TEST_F(ContentFileTest, MembersTakeTheirFamilysDefaultsAndKeysKeepTheirOrder) {
    Load(
        "[[family]]\ncut = 3\ngems = [{ name = 'Ruby', parts = { z = 1, a = 2.5 } }, { name = 'Opal', cut = 5 }]\n"
        "[[family]]\ncut = 1\ngems = [{ name = 'Jet', cut = 2 }]");
    EXPECT_EQ(gems.Find("Ruby")->cut, 3);
    EXPECT_EQ(gems.Find("Opal")->cut, 5);
    EXPECT_THAT(gems.Find("Ruby")->parts, ElementsAre("z", "a"));
}

TEST_F(ContentFileTest, AMistakeNamesItsFileLineAndEntry) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "'cut' is missing"},
        {", cut = 1.5", "'cut' must be a whole number"},
        {", cut = true", "'cut' must be a whole number"},
        {", cut = 1, cutt = 2", "unknown key 'cutt'"},
        {", cut = 1, shape = 'Oval'", "'shape' is \"Oval\", not one of Round, Square"},
        {", cut = 1, color = 'red'", "'color' must be a colour"},
        {", cut = 1, sprite = 'Nowhere/ruby'", "there is no sprite \"Nowhere/ruby\""},
        {", cut = 1, sounds = ['Nowhere/clink']", "there is no clip \"Nowhere/clink\""},
        {", cut = 1, parts = { a = 'x' }", "'a' must be a number"},
        {", cut = 1 }, { name = 'Ruby', cut = 2", "an earlier entry has the same id"}};
    for (const auto& [keys, problem] : cases) {
        // The entry starts on the third line of the text, hence Gems.toml:3. The duplicate case
        // closes the first entry and opens a second on that same line.
        EXPECT_THAT(ErrorOf("[[family]]\ngems = [\n{ name = 'Ruby'" + keys + " }]"),
                    HasSubstr("Gems.toml:3: \"Ruby\": " + problem));
    }
    // No family is found here, so the loops do nothing and the misspelt table is caught by the
    // final check for unknown keys.
    EXPECT_THAT(ErrorOf("\n[[famly]]"), HasSubstr("Gems.toml:2: unknown key 'famly'"));
    EXPECT_THAT(ErrorOf("\n[[family"), HasSubstr("Gems.toml:2: "));
}

}  // namespace
}  // namespace tarnwick
