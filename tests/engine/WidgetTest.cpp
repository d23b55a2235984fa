/*
 * Checks layout, drawing and input of the widgets on a canvas 400 units wide and, unless a test
 * says otherwise, 800 high. Tests load markup, then compare rectangles, sample pixels from saved
 * shots, or act as a user. The hand taps by name and refuses what a user could not reach, while
 * Post feeds raw pointer and key events past those checks. Changes made from a test take effect
 * with the next frame, hence the many calls of Run(0).
 */
#include "engine/SceneFixture.h"

#include <fmt/core.h>

namespace tarnwick {

// Lets GoogleTest print a failed comparison as "90,385 300x30" instead of raw bytes. It has to
// stand outside the unnamed namespace, since argument-dependent lookup would not find it there.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = InputEvent::Kind;
using Widgets = SceneFixture;

TEST_F(Widgets, AreLaidOutAsTheSceneSays) {
    // The row's x is 10 + 60 + 20 = 90 and its width 400 - 90 - 10 = 300. Boxes that are inactive
    // or scaled to nothing take neither height nor gap. Three grid cells of at least 90 fit and
    // stretch to (400 - 2 * 20) / 3 = 120, so the fifth starts at 140,60. The growing scroll gets
    // the 750 left over, not its content's 2000.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Row padding="10" gap="20"><Box width="60"/><Box id="x" grow="1" height="30"/></Row>)", {90, 385, 300, 30}},
        {R"(<Column gap="5"><Box height="50" active="false"/><Box height="50" scale="0"/><Box id="x" height="25%"/></Column>)",
         {0, 0, 400, 200}},
        {R"(<Grid cell="90 40" gap="20"><Box/><Box/><Box/><Box/><Box id="x"/></Grid>)", {140, 60, 120, 40}},
        {R"(<Box><Box id="x" anchor="bottom-right" margin="4" square="16"/></Box>)", {380, 780, 16, 16}},
        {R"(<Box align="center"><Column id="x" width="100" padding="5"><Box height="20"/><Box height="30"/></Column></Box>)",
         {150, 370, 100, 60}},
        {R"(<Box align="center"><Column width="fill"><Box height="50"/><Scroll id="x" grow="1"><Box height="2000"/></Scroll></Column></Box>)",
         {0, 50, 400, 750}}};
    for (const auto& [markup, expected] : cases) {
        Load(markup);
        EXPECT_EQ(Find("x").ScreenRect(), expected) << markup;
    }
}

TEST_F(Widgets, WhatChangedWhileHiddenIsLaidOutWhenShown) {
    Load(
        R"(<Column><Column id="pane"><Text id="text" wrap="true">short</Text></Column><Box id="below" height="9"/></Column>)");
    // The box below starts where the text ends, so its y is the height of one line.
    const float oneLine = Find("below").ScreenRect().y;
    Find("pane").SetScale(0);
    Run(0);
    Find<Text>("text").SetText("one\ntwo\nthree");
    // This frame passes while the pane is hidden. The change must be remembered through it, or
    // showing the pane would bring back the old height of one line.
    Run(0);
    Find("pane").SetScale(1);
    Run(0);
    EXPECT_FLOAT_EQ(Find("below").ScreenRect().y, 3 * oneLine);
}

TEST_F(Widgets, TheCanvasFollowsTheWindowAndLetterboxesTheRest) {
    EXPECT_EQ(Display::Fit({800, 1600}).size, (Vec2{400, 800}));
    // The height stops at 900 units, however tall the window.
    EXPECT_EQ(Display::Fit({400, 2000}).size, (Vec2{400, 900}));
    const Display wide = Display::Fit({2000, 1280});
    EXPECT_EQ(wide.size, (Vec2{400, 640}));
    // A canvas 640 high in 1280 pixels means a scale of 2, so its 400 units cover 800 of the 2000
    // pixels. That leaves 600 on either side, and pixel 600 is unit 0.
    EXPECT_EQ(wide.ToUnits({600, 0}), Vec2());
}

TEST_F(Widgets, LongTextShrinksIntoItsBoxAndTypedTagsStayLiteral) {
    Load(R"(<Box background="#000" align="start"><Text id="text" width="100" height="40" size="30"/></Box>)");
    auto& text = Find<Text>("text");
    // The escaped tag stands for what a player typed: it must appear as letters and not close the
    // colour.
    text.SetText("<color=#ff0000>WWWW " + Text::Escape("</color>") + "</color>");
    Run(0);
    EXPECT_EQ(text.PlainText(), "WWWW </color>");

    host.SaveShot(*engine, folder.Path() + "/shot.png");
    const Bitmap shot = Bitmap::Load(folder.Path() + "/shot.png");
    int rightmost = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Red text on black has no green anywhere. The assertion stops at the first wrong
            // pixel instead of reporting thousands.
            ASSERT_EQ(shot.At(x, y).g, 0);
            if (shot.At(x, y).r > 100) rightmost = std::max(rightmost, x);
        }
    }
    // The text ends close to the right edge of its box, so it shrank enough to fit but not much
    // more than needed.
    EXPECT_NEAR(rightmost, 98, 2);
}

// A raised object leaves its scroll view's clip and is drawn over later rows, but only while what holds it is wholly in
// view: a row cut off by the list's edge does not lift its parts over what lies beyond that edge.
TEST_F(Widgets, ARaisedObjectOverlapsItsNeighboursWhileItsHolderIsInView) {
    Load(R"(<Column background="#000000">
      <Box height="100"/>
      <Scroll id="list" height="300" gap="10">
        <Box height="80" background="#0000ff">
          <Box raised="true" anchor="center" square="20" offset="0 -50" background="#ff0000"/>
          <Box raised="true" anchor="center" square="20" offset="0 50" background="#ff0000"/>
        </Box>
        <Box height="80" background="#00ff00"/>
        <Box height="80"/>
        <Box height="80"><Box raised="true" anchor="center" square="20" background="#ff0000"/></Box>
        <Box height="400"/>
      </Scroll>
      <Box height="100"/>
    </Column>)");
    // Samples the middle column. Heights are given in canvas units and scaled, since a shot may
    // have more pixels than units.
    const auto redAt = [&](float y) {
        host.SaveShot(*engine, folder.Path() + "/shot.png");
        const Bitmap shot = Bitmap::Load(folder.Path() + "/shot.png");
        const float scale = static_cast<float>(shot.width) / 400;
        return shot.At(RoundToInt(200 * scale), RoundToInt(y * scale)).r > 200;
    };
    // Above the list, and over the second row from the first; the fourth row reaches past the lower edge.
    EXPECT_TRUE(redAt(95));
    // The list spans 100 to 400 and its first row 100 to 180, centred on 140. Its squares are
    // centred on 90 and 190, so they cover 80 to 100, above the list, and 180 to 200, reaching
    // into the second row at 190.
    EXPECT_TRUE(redAt(195));
    // The fourth row spans 370 to 450, and its square 400 to 420 would show here if it were
    // lifted.
    EXPECT_FALSE(redAt(405));

    // Now the first row is cut off by the upper edge, and the fourth is wholly in view.
    Find<Scroll>("list").SetPosition(60);
    // Scrolled by 60, the first row spans 40 to 120 and loses its upper part, so the square at 20
    // to 40 is clipped. The fourth row now spans 310 to 390, and its square is centred on 350.
    Run(0);
    EXPECT_FALSE(redAt(30));
    EXPECT_TRUE(redAt(350));
}

// Raised feedback beneath a shade is drawn over it, and under what its layer draws later; other raised objects,
// feedback under a window that lies between, and feedback once the shade has gone keep to their own layer.
TEST_F(Widgets, RaisedFeedbackRisesOverAShadeButNotOverWhatLiesOnIt) {
    Load(R"(<Box background="#000000">
      <Box>
        <Box raised="true" feedback="true" anchor="top-left" offset="0 0" width="400" height="40" background="#ff0000"/>
        <Box raised="true" anchor="top-left" offset="0 100" width="400" height="40" background="#ff0000"/>
        <Box raised="true" feedback="true" anchor="top-left" offset="0 200" width="400" height="40" background="#ff0000"/>
      </Box>
      <Box><Box anchor="top-left" offset="0 190" width="400" height="60" background="#00ff00"/></Box>
      <Box id="guide">
        <Box id="shade" shade="true" anchor="fill" background="#00000080"/>
        <Box anchor="top-left" offset="200 0" width="200" height="40" background="#0000ff"/>
      </Box>
    </Box>)");
    // Gives the red channel itself, not a yes or no, because a dimmed red has to be told from a
    // full one.
    const auto redAt = [&](float x, float y) {
        host.SaveShot(*engine, folder.Path() + "/shot.png");
        const Bitmap shot = Bitmap::Load(folder.Path() + "/shot.png");
        const float scale = static_cast<float>(shot.width) / 400;
        return shot.At(RoundToInt(x * scale), RoundToInt(y * scale)).r;
    };
    EXPECT_GT(redAt(100, 20), 250);
    EXPECT_LT(redAt(300, 20), 10) << "what the shade's layer draws after it lies over the feedback";
    // The shade is black at 128/255, which leaves 255 * 127 / 255 = 127 of the red.
    EXPECT_NEAR(redAt(100, 120), 127, 3) << "a raised control is dimmed with the rest";
    EXPECT_LT(redAt(100, 220), 10) << "the window between keeps what it hides";

    // At opacity 0 the shade no longer counts as one. The feedback returns to its own layer, where
    // nothing dims it but the blue box still covers its right half.
    Find<Object>("shade").SetOpacity(0);
    Run(0);
    EXPECT_GT(redAt(100, 20), 250);
    EXPECT_LT(redAt(300, 20), 10);
    Find<Object>("guide").SetActive(false);
    Run(0);
    EXPECT_GT(redAt(300, 20), 250);
}

// A faded outlined text is the opaque one seen through: its outline does not show through its letters and darken
// them.
TEST_F(Widgets, AnOutlinedTextFadesAsOne) {
    // Loads the same scene each time but for the opacity, so the letters fall on the same pixels
    // in both shots.
    const auto shoot = [&](const char* opacity) {
        Load(fmt::format(R"(<Box background="#3070e0">
                               <Text anchor="center" size="60" font="black" outline="true" opacity="{}">IHI</Text>
                             </Box>)",
                         opacity));
        host.SaveShot(*engine, folder.Path() + "/shot.png");
        return Bitmap::Load(folder.Path() + "/shot.png");
    };
    const Bitmap opaque = shoot("1"), faded = shoot("0.5");
    const Pixel ground = opaque.At(0, 0);
    int letters = 0;
    for (int y = 0; y < opaque.height; ++y) {
        for (int x = 0; x < opaque.width; ++x) {
            // The ground has too little red and blue to pass, so what remains is the white inside
            // of the letters.
            const Pixel seen = opaque.At(x, y);
            // The middles of the white letters.
            if (seen.r < 250 || seen.b < 250) continue;
            ++letters;
            const Pixel shown = faded.At(x, y);
            // At half opacity a pixel is the mean of letter and ground: for red, (255 + 48) / 2 =
            // 151.5. An outline showing through would pull it lower.
            const auto expected = [](uint8_t over, uint8_t under) { return (over + under) / 2.0; };
            ASSERT_NEAR(shown.r, expected(seen.r, ground.r), 3) << x << "," << y;
            ASSERT_NEAR(shown.g, expected(seen.g, ground.g), 3) << x << "," << y;
            ASSERT_NEAR(shown.b, expected(seen.b, ground.b), 3) << x << "," << y;
        }
    }
    // Without this the test would pass if no letter were drawn.
    EXPECT_GT(letters, 200);
}

TEST_F(Widgets, TapsReachOnlyWhatIsShownUncoveredAndEnabled) {
    Load(R"(<Box>
              <Scroll><Box height="3000"/><Button id="far" height="40">Far</Button>
                      <Button height="40" interactable="false">Off</Button><Button active="false">Gone</Button></Scroll>
              <Box id="dimmer" background="#00000080" active="false"/>
            </Box>)");
    int clicks = 0;
    Find<Button>("far").OnClick(&SceneRoot(), [&] { ++clicks; });
    // The button begins 3000 units down, out of view, so the hand has to scroll to it before
    // tapping.
    hand.Tap("Far");
    EXPECT_THAT([&] { hand.Tap("Off"); }, ThrowsMessage<DriveError>(HasSubstr("disabled")));
    EXPECT_THAT([&] { hand.Tap("Gone"); }, ThrowsMessage<DriveError>(HasSubstr("not on show")));
    Find("dimmer").SetActive(true);
    Run(0);
    // A half transparent box is enough to cover: the button can be seen but not reached.
    EXPECT_THAT([&] { hand.Tap("Far"); }, ThrowsMessage<DriveError>(HasSubstr("covered")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TapsRightAfterOneClosesADialogDoNotReachWhatItUncovered) {
    Load(R"(<Box>
              <Button id="under" anchor="center" square="100"/>
              <Box id="dialog" background="#00000080"><Button id="close" anchor="center" square="60"/></Box>
            </Box>)");
    int clicks = 0;
    Find<Button>("under").OnClick(&SceneRoot(), [&] { ++clicks; });
    Find<Button>("close").OnClick(&SceneRoot(), [&] { Find("dialog").SetActive(false); });
    // Posts at the centre of the canvas, where both buttons lie, because the hand's own checks
    // would get in the way of a stray tap.
    const auto tapAfter = [&](double seconds) {
        Run(seconds);
        engine->Post({Kind::PointerDown, {200, 400}});
        engine->Post({Kind::PointerUp, {200, 400}});
        Run(0);
    };
    // The first tap closes the dialog, and the one 0.1 seconds later is swallowed. Another 0.2
    // seconds on, taps count again, even two in quick succession, so the pause runs from the
    // closing and not from the latest tap.
    tapAfter(0);
    EXPECT_FALSE(Find("dialog").IsShown());
    tapAfter(0.1);
    EXPECT_EQ(clicks, 0);
    tapAfter(0.2);
    tapAfter(0.1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ADragScrollsAndGlidesWithoutClicking) {
    Load(R"(<Scroll id="list"><Button id="row" height="5000"/></Scroll>)");
    Find<Button>("row").OnClick(&SceneRoot(), [] { ADD_FAILURE() << "clicked"; });
    engine->Post({Kind::PointerDown, {200, 600}});
    // Ten moves of 20 units with a frame after each. The list follows exactly, with no distance
    // lost at the start, and has speed left when the finger lifts.
    for (float y = 580; y >= 400; y -= 20) {
        engine->Post({Kind::PointerMove, {200, y}});
        Run(0);
    }
    EXPECT_EQ(Find<Scroll>("list").Position(), 200);
    engine->Post({Kind::PointerUp, {200, 400}});
    Run(3);
    // More than 200 units beyond the point of release must come from the glide.
    EXPECT_GT(Find<Scroll>("list").Position(), 400);
}

TEST_F(Widgets, ADropdownListStaysOnTheScreenWithWholeOptionsAndScrollsToTheRest) {
    constexpr const char* kTemplates = R"(
        <Template name="DropdownList"><Button anchor="fill"><Scroll id="options" padding="4" gap="2"/></Button></Template>
        <Template name="DropdownOption"><Toggle height="40" text=""/></Template>)";
    // Near the top the list opens below; near the bottom, above.
    for (const char* where : {R"(anchor="top" margin="100 0 0 0")", R"(anchor="bottom" margin="0 0 60 0")"}) {
        Load(fmt::format(R"(<Box>{}<Dropdown id="choice" width="200" height="40" {}/></Box>)", kTemplates, where));
        // Thirty options of 40 with gaps of 2 and padding of 4 need 1200 + 58 + 8 = 1266 units,
        // more than the screen has, so the list must scroll.
        Find<Dropdown>("choice").SetOptions(std::vector<std::string>(30, "Option"));
        hand.Tap("#choice");
        auto& list = Find<Scroll>("options");
        EXPECT_GE(list.ScreenRect().y, 0) << where;
        EXPECT_LE(list.ScreenRect().Bottom(), 800) << where;
        // The list's own padding of 4 is taken off, which leaves the area where options may show.
        const Rect view = list.ScreenRect().Inset(Insets::All(4));
        ASSERT_GT(list.MaxPosition(), 0) << where;
        for (const float position : {0.f, list.MaxPosition()}) {
            list.SetPosition(position);
            Run(0);
            for (const Object* option : list.Children()) {
                const Rect row = option->ScreenRect();
                const bool inView = row.Bottom() > view.y && row.y < view.Bottom();
                // At either end of the scroll, an option is wholly inside the view or wholly
                // outside; none is cut through.
                EXPECT_TRUE(!inView || (row.y >= view.y && row.Bottom() <= view.Bottom())) << where << " " << row.y;
            }
        }
        // The loop leaves the list scrolled to its end, where the last of the thirty must be in
        // view.
        EXPECT_LE(list.Child(29).ScreenRect().Bottom(), view.Bottom()) << where;
    }
}

TEST_F(Widgets, AFieldEditsWholeCharactersWithinItsLimits) {
    Load(
        R"(<Column><Input id="name" height="40" maxLength="4" password="true"/><Input id="amount" height="40" digitsOnly="true"/></Column>)");
    // The line break is dropped and the limit counts characters, not bytes: a, ñ, b and € fill the
    // four places, and c and d are refused.
    hand.Type("#name", "añ\nb€cd");
    engine->Post({.kind = Kind::KeyDown, .key = Key::Left});
    engine->Post({.kind = Kind::KeyDown, .key = Key::Left});
    // Two steps left put the caret behind the ñ, and Backspace removes both of its bytes together.
    engine->Post({.kind = Kind::KeyDown, .key = Key::Backspace});
    hand.Type("#amount", "-1e5");
    EXPECT_EQ(Find<InputField>("name").GetText(), "ab€");
    // The password shows one dot for each character left, and the amount keeps only the digits of
    // "-1e5".
    EXPECT_THAT(Puppet::Texts(), ElementsAre("•••", "15"));
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    Load(R"(<ToggleGroup><Toggle id="a" on="true" square="40"/><Toggle id="b" square="40"/></ToggleGroup>)");
    hand.Tap("#b");
    // Tapping the toggle that is already on must not switch it off, or the group would be left
    // with none.
    hand.Tap("#b");
    EXPECT_FALSE(Find<Toggle>("a").IsOn());
    EXPECT_TRUE(Find<Toggle>("b").IsOn());
}

}  // namespace
}  // namespace tarnwick
