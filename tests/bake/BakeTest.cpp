/*
 * Bakes a tiny project in a temporary folder and checks the index, the number of pictures drawn,
 * the cache and the error messages. The fixture's constructor writes the rig, sheet, drawing, icon
 * set and content that a bake reads; tests then change single files through Write or WriteBlock
 * and bake again.
 */
#include "bake/Bake.h"

#include <gmock/gmock.h>

#include "bake/Files.h"
#include "base/Files.h"

namespace tarnwick::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A project with one block that rests, moves right and vanishes, and one icon.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        Write("assets/art/rigs.toml", R"(
            slide.joints.block = {}
            slide.clips = [{ frames = 3, block = { x = [0, 4, 0], opacity = [1, 1, 0] } }])");
        Write("assets/art/sheets/blocks.toml", R"([[group]]
            source = "blocks.svg"
            folders = ["Blocks/"]
            view = [0, 0, 10, 8]
            density = 2
            rig = "slide"
            sheets.Red = { draw = "block", paint = "#f00" })");
        WriteBlock(R"(fill="$paint")");
        Write("node_modules/@iconify-json/game-icons/icons.json",
              R"({"icons": {"dot": {"body": "<circle r=\"99\" cx=\"256\" cy=\"256\"/>"}}})");
        Write("assets/content/Items.toml", R"(sprite = "Icons/dot")");
    }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((project / file).parent_path());
        WriteFile(project / file, text);
    }

    // Replaces the whole drawing, which is how a test changes the block's colour without touching
    // its shape.
    void WriteBlock(const std::string& attributes) {
        Write("assets/art/blocks.svg", R"(<svg><rect id="block" data-joint="block" x="1" y="2" width="3" height="4" )" +
                                           attributes + "/></svg>");
    }

    // A bake that succeeds gives a text that no expectation matches, so a missing fault shows up
    // as a readable mismatch.
    std::string Failure() {
        try {
            Bake(project, output);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }

    // The order counts: project is made from folder, and output from project. All three are ready
    // before the constructor's body writes its files.
    TemporaryFolder folder;
    fs::path project = folder.Path();
    fs::path output = project / "out";
};

TEST_F(BakeTest, IndexesEveryFrameWithItsTrim) {
    Bake(project, output);
    // The view of 10 by 8 at density 2 gives 20 by 16. The block at 1,2 sized 3 by 4 becomes 2,4
    // and 6 by 8; moved by 4 it starts at (1 + 4) * 2 = 10. The vanished frame has no picture and
    // an empty trim.
    EXPECT_THAT(ReadFile(output / "index.tsv"),
                testing::MatchesRegex("Blocks/Red\t0\t\\w+.png\t20\t16\t2\t4\t6\t8\t2\n"
                                      "Blocks/Red\t1\t\\w+.png\t20\t16\t10\t4\t6\t8\t2\n"
                                      "Blocks/Red\t2\t-\t20\t16\t0\t0\t0\t0\t2\n"
                                      "Icons/dot\t0\t\\w+.png\t144\t144\t.*\t3\n"));
}

TEST_F(BakeTest, DrawsOnlyWhatChangedAndDropsWhatIsStale) {
    EXPECT_EQ(Bake(project, output), 4);
    EXPECT_EQ(Bake(project, output), 0);
    WriteBlock(R"(fill="#00f")");
    // The two visible frames of the block are drawn anew; the other two pictures do not depend on
    // it. Four files afterwards, not six, show that the old pair was removed.
    EXPECT_EQ(Bake(project, output), 2);
    EXPECT_EQ(FilesBelow(output, {".png"}).size(), 4u);
}

TEST_F(BakeTest, SecondCheckoutTakesEverythingFromTheCache) {
    EXPECT_EQ(Bake(project, output, project / "cache"), 4);
    // The output folder is new, so a count of 0 means the pictures came from the cache that the
    // first bake filled.
    EXPECT_EQ(Bake(project, project / "other", project / "cache"), 0);
    EXPECT_EQ(ReadFile(project / "other/index.tsv"), ReadFile(output / "index.tsv"));
    EXPECT_EQ(FilesBelow(project / "other", {".png"}).size(), 4u);
}

TEST_F(BakeTest, FaultsNameTheirFile) {
    Write("src/Shop.cpp", R"(Show("Icons/no-such");)");
    EXPECT_THAT(Failure(), HasSubstr("Shop.cpp: error: the set has no icon \"no-such\""));
    WriteBlock(R"(fill="$typo")");
    // The colour is named in the drawing, but the message points at the sheet that draws it, the
    // seventh line of blocks.toml. The fault in Shop.cpp still stands and must not hide this one.
    EXPECT_THAT(Failure(), HasSubstr("blocks.toml:7: no colour $typo"));
}

}  // namespace
}  // namespace tarnwick::bake
