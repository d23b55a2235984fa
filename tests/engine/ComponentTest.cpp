/*
 * Runs scenes on the headless engine to check component lifetime, routines, game time, templates,
 * scene errors and the animator. Components defined here append to one shared list, calls, and
 * tests compare it after running frames of 0.02 seconds. Load itself runs a frame, so counters
 * start at one and not at zero.
 */
#include "engine/SceneFixture.h"
#include "engine/widgets/Animator.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the components and state behaviours below. The fixture's constructor empties it for
// each test, but a second Load within a test does not.
std::vector<std::string> calls;

// Counts its updates and logs its name. The using lines make members of Component callable from a
// test, which stands outside the class.
class Probe : public Component {
public:
    using Component::Bind;
    using Component::CancelInvoke;
    using Component::InvokeRepeating;
    using Component::StartRoutine;

    void Note() { calls.push_back(name); }

    Routine NoteAfter(double seconds) {
        co_await Seconds(seconds);
        Note();
    }

    // Waits on a routine inside a routine, then destroys its own object. The last line must never
    // run, since the routine ends with its owner at the next wait.
    Routine NoteTwiceThenVanish() {
        co_await NoteAfter(1);
        co_await EndOfFrame();
        Note();
        object.Destroy();
        co_await NextFrame();
        calls.push_back("after its end");
    }

    int updates = 0;
    int views = 0;
    int steps = 0;

private:
    void Update() override { ++updates; }
    void UpdateView() override { ++views; }
    void FixedUpdate() override { ++steps; }

    // Taken from the component's name attribute in the markup, with "probe" as the fallback.
    const std::string name = Setting<std::string>("name", "probe");
};
REGISTER_COMPONENT(Probe);

class NeedsLabel : public Component {
    // Bound while the component is being constructed, so a label that is missing or of another
    // kind fails the load.
    Text& label = Widget<Text>("label");
};
REGISTER_COMPONENT(NeedsLabel);

class Components : public SceneFixture {
protected:
    Components() { calls.clear(); }
    Probe& LoadProbe() {
        // The probe sits in a holder so that it can go down with its parent. The button lies
        // outside and can still be tapped afterwards.
        Load(R"(<Box><Box id="holder"><Box id="probe" component="Probe"/></Box><Button id="button"/></Box>)");
        return Find<Probe>("probe");
    }
};

TEST_F(Components, AllThatIsPendingEndsWithTheComponent) {
    for (const bool byReload : {false, true}) {
        Probe& probe = LoadProbe();
        // Sets up five ties to the probe: a waiting routine, a repeating call, a click handler, a
        // bound callback and a weak handle.
        probe.StartRoutine(probe.NoteAfter(1));
        probe.InvokeRepeating(&Probe::Note, 1, 1);
        Find<Button>("button").OnClick(&probe, &Probe::Note);
        const Action callback = probe.Bind(&Probe::Note);
        const Weak<Probe> handle = probe;

        // From here the probe reference dangles; only the handle and the callback may be used.
        // Either way of ending must silence the ties, including the callback that the test itself
        // still holds.
        byReload ? Application::ReloadScene() : Find("holder").Destroy();
        Run(3);
        hand.Tap("#button");
        callback();

        EXPECT_THAT(calls, ElementsAre());
        EXPECT_FALSE(handle);
    }
}

TEST_F(Components, RoutinesNestAndMayDestroyTheirOwner) {
    Probe& probe = LoadProbe();
    probe.StartRoutine(probe.NoteTwiceThenVanish());
    // 49 frames, one short of the second. The fiftieth completes it, and both notes fall in that
    // frame because EndOfFrame resumes before the next one starts.
    Run(0.98);
    EXPECT_THAT(calls, ElementsAre());
    Run(0.02);
    EXPECT_THAT(calls, ElementsAre("probe", "probe"));
    Run(1);
    EXPECT_EQ(calls.size(), 2);
}

TEST_F(Components, GameTimeStandsStillAtScaleZeroWhileFramesGoOn) {
    Probe& probe = LoadProbe();
    probe.InvokeRepeating(&Probe::Note, 0.5, 0.1);
    probe.StartRoutine(probe.NoteAfter(0.1));
    const int updates = probe.updates, steps = probe.steps;
    Time::SetScale(0);
    Run(2);
    // Two seconds are 100 frames of 0.02. Update goes on with each frame, while fixed steps,
    // routines and repeating calls wait for game time.
    EXPECT_EQ(probe.updates, updates + 100);
    EXPECT_EQ(probe.steps, steps);
    EXPECT_THAT(calls, ElementsAre());

    Time::SetScale(1);
    Run(1);
    // The routine notes once after 0.1 seconds, and the repeating call six times: at 0.5, 0.6,
    // 0.7, 0.8, 0.9 and 1.0.
    EXPECT_EQ(calls.size(), 1 + 6);
    probe.CancelInvoke();
    Run(1);
    EXPECT_EQ(calls.size(), 1 + 6);
}

TEST_F(Components, ScaleZeroKeepsRunningUnseenAndInactiveStops) {
    Probe& probe = LoadProbe();
    Find("holder").SetScale({0, 1});
    Run(1);
    // One frame from Load and fifty from Run. UpdateView ran in the first alone, before the holder
    // was scaled to nothing.
    EXPECT_EQ(probe.updates, 51);
    EXPECT_EQ(probe.views, 1);
    Find("holder").SetActive(false);
    Run(1);
    EXPECT_EQ(probe.updates, 51);
}

TEST_F(Components, TemplatesTakeParametersStylesAndChildren) {
    Load(R"(<Column>
              <Style name="wide" width="300"/>
              <Style name="row" style="wide" height="20"/>
              <Template name="Line" caption="none"><Row style="row" component="Probe" name="{caption}"><Slot/></Row></Template>
              <Line id="first" caption="one" height="35"><Text>inside</Text></Line>
            </Column>)");
    Find<Probe>("first").Note();
    Instantiate<Probe>("Line", SceneRoot()).Note();
    EXPECT_THAT(calls, ElementsAre("one", "none"));
    // The width of 300 comes through the row style from the wide one it builds on. The height
    // written at the point of use, 35, beats the style's 20.
    EXPECT_EQ(Find("first").Size(), (Vec2{300, 35}));
    // The child given to the first line lands in its slot. The second line is made without
    // children and adds no text.
    EXPECT_THAT(Puppet::Texts(), ElementsAre("inside"));
}

TEST_F(Components, ABrokenSceneNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Txet/>", "main.xml:2: unknown element: Txet"},
        {"<Text colour='#fff'/>", "main.xml:2: unknown attribute: colour"},
        {"<Text size='big'/>", "main.xml:2: size=\"big\" is not a number"},
        {"<Box style='card'/>", "main.xml:2: unknown style: card"},
        {"<Box component='Nobody'/>", "main.xml:2: unknown component: Nobody"},
        {"<Box component='NeedsLabel'/>", "main.xml:2: missing widget: label"},
        {"<Box component='NeedsLabel'><Box id='label'/></Box>", "main.xml:2: wrong kind of widget: label"},
        {"<Image sprite='Nowhere'/>", "main.xml:2: sprite=\"Nowhere\" is not a baked sprite"},
        {"<Include file='main.xml'/>", "this contains itself"},
        {"<Text>", "main.xml:3: Start-end tags mismatch"}};
    for (const auto& [line, message] : cases) {
        const std::string markup = std::string("<Box>\n") + line + "\n</Box>";
        EXPECT_THAT([&] { Load(markup); }, testing::ThrowsMessage<SceneError>(HasSubstr(message))) << line;
    }
}

TEST_F(Components, AnAnimatorPlaysATriggerOnceAndHoldsAFlag) {
    struct Noting : StateBehaviour {
        void OnStateEnter(Animator&, const AnimatorState&) override { calls.push_back("enter"); }
        void OnStateExit(Animator&, const AnimatorState&) override { calls.push_back("exit"); }
    };
    Load(R"(<Box>
              <Animator name="Test">
                <State name="Idle" frames="0-1" loop="true"/>
                <State name="Attack" trigger="Attack" frames="2-6"/>
                <State name="Dead" flag="Dead" frames="7-8"/>
              </Animator>
              <Image id="figure" component="Animator" controller="Test" sheet="Monsters/GreenSlime"/>
            </Box>)");
    auto& animator = Find<Animator>("figure");
    animator.AddBehaviour("Attack", std::make_unique<Noting>());
    animator.SetTrigger("Attack");
    Run(0.26);
    // The attack covers frames 2 to 6, so after 0.26 seconds it is at its third picture. By 0.66
    // seconds it has ended and Idle is back.
    EXPECT_EQ(Find<Image>("figure").GetSprite().Frame(), 4);
    Run(0.4);
    EXPECT_EQ(animator.State().name, "Idle");

    animator.SetBool("Dead", true);
    Run(1);
    animator.SetTrigger("Attack");
    Run(1);
    // The dead state does not loop, so it rests on its last frame while the flag is set. The
    // second trigger is not acted on: the log holds a single enter and exit.
    EXPECT_EQ(animator.Frame(), 8);
    EXPECT_THAT(calls, ElementsAre("enter", "exit"));
}

}  // namespace
}  // namespace tarnwick
