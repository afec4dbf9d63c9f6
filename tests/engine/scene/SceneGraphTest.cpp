/*
 * Runs small node trees through the runtime and checks the order and timing of what happens to
 * them. Components and callbacks write words into a shared diary, and a test compares the whole
 * text with what it expects. Taking the diary also empties it, so each comparison covers just what
 * happened since the last one. The later tests cover pools, layouts read from XML and the errors a
 * bad layout gives.
 */
#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  List<std::string> lines;
};

void Note(const std::string& line) { Global<Diary>().lines.push_back(line); }
// Leaves an empty list behind, so tests also call it just to discard the lines of their setup.
std::string TakeDiary() { return Join(std::exchange(Global<Diary>().lines, {}), " "); }

/// Writes each of its hooks into the diary.
struct Witness final : PoolObject {
  void Say(const char* hook) { Note(GetNode().Name() + "." + hook); }
  void OnCreated() override { Say("created"); }
  void OnEnabled() override { Say("enabled"); }
  void OnFirstRun() override { Say("first"); }
  void OnDisabled() override { Say("disabled"); }
  void OnDestroyed() override { Say("destroyed"); }
  void OnAppPause(bool) override { Say("pause"); }
  void OnAppFocus(bool focused) override { Say(focused ? "focus" : "blur"); }
  void OnAppQuit() override { Say("quit"); }
  void OnFetch() override { Say("fetch"); }
  void OnRecycle() override { Say("recycle"); }
};
REGISTER_COMPONENT(Witness);

// Added from code alone, so unlike `Witness` and `Panel` it is not registered for use as a tag in
// layouts.
struct Stepper final : Component {
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }

  Routine Steps() {
    co_await NextFrame();
    Note("routine");
    co_await EndOfFrame();
    Note("end");
  }
  // Writes the frame number before each wait, so the gaps between the numbers are the lengths of
  // the waits in frames.
  Routine Count(float seconds) {
    for (;;) {
      Note(Str(Time::FrameCount()));
      co_await Seconds(seconds);
    }
  }
  // Waits for another routine first and then stops them all, itself included. The next `co_await`
  // must not come back, so "never" must not appear in the diary.
  Routine StopFromInside() {
    co_await Steps();
    StopAllRoutines();
    co_await NextFrame();
    Note("never");
  }
};

struct Panel final : Component {
  // A layout has to supply each name bound here, or building the panel fails with a list of those
  // that are absent.
  void Bind(Binder& bind) override {
    BIND_FIELDS(title, dots, cell);
    BIND_HANDLERS(OnPick);
  }
  void OnPick(int index) { Note(Str("picked ", index)); }

  Ref<Text> title;
  List<Ref<Node>> dots;
  Prefab cell;
};
REGISTER_COMPONENT(Panel);

/// Runs on assets of its own.
class SceneGraph : public EngineTest {
 protected:
  // Points the device at the test's own folder, so it has to run before the asset is asked for.
  // The path is given without its extension, as in the calls that load it.
  void Write(const std::string& path, const std::string& xml) {
    GetDevice().assetFolder = dataFolder;
    std::filesystem::create_directories(std::filesystem::path(dataFolder + "/" + path).parent_path());
    std::ofstream(dataFolder + "/" + path + ".xml") << xml;
  }
};

TEST_F(SceneGraph, AFrameRunsItsPhasesInOrder) {
  const auto stepper = Node::Create("a")->Add<Stepper>();
  // Runs at once up to its first wait, which is why "routine" already appears in the first frame.
  stepper->StartRoutine(stepper->Steps());
  Timers::After(0, [] { Note("timer"); });
  AtPhase(Phase::AfterFrame, [] { Note("after"); });
  // 0.045 s has room for two physics steps.
  GetRuntime().Frame(0.045F);
  EXPECT_EQ(TakeDiary(), "physics physics frame timer routine late after end");
  // At a time scale of zero no physics step is due, but the frame, late and after phases still
  // run. The timer and the routine are used up by then.
  Time::SetScale(0);
  GetRuntime().Frame(0.045F);
  EXPECT_EQ(TakeDiary(), "frame late after");
}

TEST_F(SceneGraph, ScenesSwitchAtFrameEndOnceActivationIsAllowed) {
  Write(
      "Scenes/One",
      R"(<Scene><Witness name="a" order="1"><Witness name="hidden" active="false"/></Witness><Witness name="b"/></Scene>)");
  Write("Scenes/Two", R"(<Scene><Witness name="c"/></Scene>)");
  GetRuntime().Start("One");
  RunFrames();
  // The hidden node is created but not enabled. The first runs go by ascending order, so b comes
  // before a, whose order is 1.
  EXPECT_EQ(TakeDiary(), "a.created hidden.created b.created a.enabled b.enabled b.first a.first");

  // Takes b out of the scene's lifetime: the switch below destroys a and its child but leaves b
  // alone.
  Node::FindAnywhere("b")->KeepAcrossScenes();
  const auto load = Scenes::LoadInBackground("Two", false);
  RunFrames(20);
  // Without permission to activate, the load stops at 0.9 however many frames pass.
  EXPECT_EQ(load->progress, 0.9F);
  load->allowActivation = true;
  // Giving permission does not switch by itself; the old scene stays until a frame runs. Its nodes
  // are then destroyed before the new ones are created.
  EXPECT_EQ(Scenes::ActiveName(), "One");
  RunFrames();
  EXPECT_EQ(TakeDiary(), "a.disabled a.destroyed hidden.destroyed c.created c.enabled c.first");

  Runtime::RequestQuit();
  RunFrames();
  // Pause and quit reach all nodes before the first one is disabled, so a component can still rely
  // on the others in those two hooks.
  EXPECT_EQ(TakeDiary(), "c.pause b.pause c.quit b.quit c.disabled c.destroyed b.disabled b.destroyed");
}

TEST_F(SceneGraph, OnlyAChangeOfFocusOrPauseIsAnnounced) {
  Node::Create("a")->Add<Witness>();
  TakeDiary();
  // Not paused and focused are the starting states, so this call and the first `true` below change
  // nothing and write nothing.
  GetRuntime().SetPaused(false);
  for (const bool focused : {true, false, false, true}) GetRuntime().SetFocus(focused);
  EXPECT_EQ(TakeDiary(), "a.blur a.focus");
}

TEST_F(SceneGraph, ABackgroundLoadOfNothingStillCompletesOnALaterFrame) {
  Resources::LoadInBackground("Nowhere", [](const Prefab& found) { Note(found ? "found" : "absent"); });
  // The callback must not run inside the call itself, even when there is nothing to load; it comes
  // later with an empty prefab.
  EXPECT_EQ(TakeDiary(), "");
  RunFrames(2);
  EXPECT_EQ(TakeDiary(), "absent");
}

TEST_F(SceneGraph, ARepeatedCallDoesNotDrift) {
  // Frames of 0.23 s do not hit whole seconds, so the calls come at 1.15, 2.07, 3.22, 4.14, 5.06
  // and 6.21. Were each second counted from the last call, they would slip to 1.15, 2.30, 3.45,
  // 4.60 and 5.75, and 6 would be absent.
  Node::Create("a")->Add<PoolObject>()->Repeat(1, 1, [] { Note(Str(FloorToInt(Time::Now()))); });
  while (Time::Now() < 6.5F) GetRuntime().Frame(0.23F);
  EXPECT_EQ(TakeDiary(), "1 2 3 4 5 6");
}

TEST_F(SceneGraph, DestructionWaitsForTheFrameEndButChildrenMakeRoomAtOnce) {
  const auto parent = Build("<Node><Node/><Node/></Node>");
  const auto child = parent->Child(0);
  parent->DestroyChildren();
  // The children leave the parent's list at once, while a reference to one of them stays valid
  // until the frame ends.
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_TRUE(child);
  parent->Destroy(0.5F);
  RunSeconds(0.4F);
  // After 0.4 s the child is gone and using it throws, but the parent, due at 0.5 s, is still
  // there.
  EXPECT_THROW(child->Name(), Error);
  EXPECT_TRUE(parent);
  RunSeconds(0.2F);
  EXPECT_FALSE(parent);
}

TEST_F(SceneGraph, ReparentingKeepsTheWorldPoseAndAnchorsFollowTheParent) {
  const auto frame = Build(R"(<Node size="200 100" pos="5 0 0" rotation="0 90 0" scale="2">
      <Node anchor="top-right" size="20" pos="-5 0"/><Node inset="10 20 30 0"/></Node>)");
  const auto loose = Build(R"(<Node pos="1 2 3"/>)");
  loose->SetParent(frame);
  EXPECT_LT(Distance(loose->Position(), Vec3(1, 2, 3)), 1e-4F);
  EXPECT_LT(Distance(loose->Forward(), kForward), 1e-4F);
  frame->SetSize({400, 100});
  // The top right corner of 400 by 100 is (200, 50) from the centre, and the offset of -5 gives
  // 195. The insets are left, top, right and bottom: the width is 400 - 10 - 30 = 360, the height
  // 100 - 20 = 80, and the centre moves by (10 - 30) / 2 = -10 across and (0 - 20) / 2 = -10 up.
  EXPECT_EQ(frame->Child(0)->LocalPosition(), Vec3(195, 50, 0));
  EXPECT_EQ(frame->Child(1)->Size(), Vec2(360, 80));
  EXPECT_EQ(frame->Child(1)->LocalPosition(), Vec3(-10, -10, 0));
}

TEST_F(SceneGraph, RoutinesStartAtOnceCarryNoRemainderAndDieWhenHidden) {
  const auto stepper = Node::Create("a")->Add<Stepper>();
  // A disabled component still runs its routines; hiding its node is what ends them.
  stepper->SetEnabled(false);
  stepper->StartRoutine(stepper->Count(0.04F));
  RunFrames(7);
  stepper->SetActive(false);
  stepper->SetActive(true);
  RunFrames(7);
  // Each wait takes three whole frames, as the overshoot of one is not taken off the next. Nothing
  // follows 6 although seven more frames ran, so showing the node again does not revive the
  // routine.
  EXPECT_EQ(TakeDiary(), "0 3 6");
  stepper->StartRoutine(stepper->StopFromInside());
  // An error thrown in a callback is recorded as a fault and does not break off the frame, so the
  // routine beside it still finishes.
  stepper->After(0, [] { Fail("contained"); });
  RunFrames(4);
  EXPECT_EQ(TakeDiary(), "routine end");
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("contained")));
}

TEST_F(SceneGraph, PoolsReuseObjectsAndALateReturnSparesTheNextUser) {
  Write("Shot", R"(<Witness scale="2"/>)");
  const auto first = Pools::Take("Shot");
  first->SetLocalScale(5);
  // This delayed return is still pending when the object is returned at once and taken again. It
  // must not take the object from its new user, which the check after 0.3 s confirms.
  Pools::Return(first, 0.1F);
  Pools::Return(first);
  // A second return of the same object does nothing: the diary has one "disabled" and one
  // "recycle", and the next two takes give different objects.
  Pools::Return(first);
  EXPECT_EQ(Pools::Take("Shot"), first);
  EXPECT_EQ(TakeDiary(), "Shot.created Shot.enabled Shot.fetch Shot.disabled Shot.recycle Shot.enabled Shot.fetch");
  EXPECT_NE(Pools::Take("Shot"), first);
  RunSeconds(0.3F);
  EXPECT_TRUE(first->IsActive());
  // Taking the object again restores the scale of its layout, 2, over the 5 set by the previous
  // user.
  EXPECT_EQ(first->LocalScale(), Vec3(2));
}

TEST_F(SceneGraph, LayoutsResolveStylesWidgetsAndBindings) {
  Write("Styles", R"(<Styles><Style name="big" fontSize="50" text="styled"/></Styles>)");
  Write(
      "Widgets/Frame",
      R"(<Widget caption="" as=""><Node><Slot/><Text if="$caption" field="$as" style="big" text="$caption"/></Node></Widget>)");
  const auto panel = Build(R"xml(<Panel>
      <Frame name="frame" caption="hello" as="title"><Repeat count="2"><Node name="dot$n" field="dots"/></Repeat></Frame>
      <Template field="cell"><Frame/></Template>
      <Node class="Button" name="pick" onClick="OnPick(3)"/></Panel>)xml")
                         ->Get<Panel>();
  // The text's own attribute wins over the one in its style, while the font size, which it does
  // not set, comes from the style.
  EXPECT_EQ(panel->title->GetText(), "hello");
  EXPECT_EQ(panel->title->fontSize, 50);
  // `$n` counts from 1, so the second entry of the list is dot2. The list follows the order of the
  // layout.
  EXPECT_EQ(panel->dots[1], panel->GetNode().Find("frame/dot2"));
  // A frame without a caption creates no text, and its unfilled slot leaves no node behind.
  EXPECT_EQ(panel->cell.Instantiate()->ChildCount(), 0);
  panel->GetNode().Find("pick")->Get<Button>()->onClick();
  EXPECT_EQ(TakeDiary(), "picked 3");
}

TEST_F(SceneGraph, ABadLayoutGivesItsLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Node</Node>", "text.xml:2: "},
      {"<Node>\n\n<Gadget/></Node>", "text.xml:3: There is no component or widget \"Gadget\""},
      {"<Node>\n<Node colour='red'/></Node>", "text.xml:2: No component here has \"colour\""},
      {"<Node>\n<Node pos='up'/></Node>", "text.xml:2: \"up\" is not a number"},
      {"<Node>\n<Node field='x'/></Node>", "text.xml:2: No class here or above binds \"x\""},
      {"<Panel>\n<Node field='title'/></Panel>", "text.xml:2: The field Panel.title is of another type"},
      {"<Panel/>", "Nothing is bound to Panel's title, dots, cell, OnPick"}};
  for (const auto& [xml, complaint] : cases) {
    EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
  }
  // A build that fails halfway has to remove the nodes it had already made.
  EXPECT_EQ(Scenes::NodeCount(), 0);
}

}  // namespace
}  // namespace engine
