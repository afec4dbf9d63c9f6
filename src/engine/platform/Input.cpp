/*
 * Collects what the window reports and turns it into the state that the game queries. Each
 * InputQueue call only appends a step; the input phase clears the last frame's edges and then runs
 * the steps in order. Pointer steps also go to the router that serves the controls, but only while
 * input is enabled. Position, held keys and edges are tracked either way.
 */
#include "engine/platform/Input.h"

#include <set>

#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

/// What happened in one frame, and is forgotten in the next.
struct Edges {
  std::set<KeyCode> keysDown;
  // Holds repeats too, whereas `keysDown` has a key only when it was not held before.
  List<Keystroke> keystrokes;
  bool pointerDown = false, pointerUp = false;
};

struct InputState {
  InputState() {
    AtPhase(Phase::Input, [this] { Dispatch(); });
  }

  void Dispatch() {
    edges = {};
    // SetEnabled only changes the flag, so the router learns here, before any new step, that input
    // is off.
    if (!enabled) router.Cancel();
    // The queue is swapped out first, so a step that is queued while these run waits for the next
    // frame.
    for (const Action& step : std::exchange(queue, {})) step();
  }

  void MoveTo(Vec2 point) {
    position = point;
    if (enabled) router.Move(point);
  }

  List<Action> queue;
  Edges edges;
  // From here on the state outlasts the frame, unlike the edges.
  std::set<KeyCode> heldKeys;
  PointerRouter router;
  Vec2 position{0};
  bool pointerHeld = false, enabled = true;
};

InputState& State() { return Global<InputState>(); }

void Enqueue(std::function<void(InputState&)> step) {
  State().queue.push_back([step = std::move(step)] { step(State()); });
}

void EnqueueText(Keystroke::Kind kind, std::string text) {
  Enqueue([stroke = Keystroke{.kind = kind, .text = std::move(text)}](InputState& state) {
    state.edges.keystrokes.push_back(stroke);
  });
}

// Both keys together still count as 1, so W with Up is no stronger than W alone.
float Push(KeyCode letter, KeyCode arrow) { return Input::IsKeyHeld(letter) || Input::IsKeyHeld(arrow) ? 1 : 0; }

}  // namespace

void InputQueue::MovePointer(Vec2 position) {
  Enqueue([position](InputState& state) { state.MoveTo(position); });
}

void InputQueue::PressPointer(Vec2 position) {
  Enqueue([position](InputState& state) {
    state.position = position;
    // A press and a release within one frame leave both edges set and the pointer not held.
    state.pointerHeld = state.edges.pointerDown = true;
    if (state.enabled) state.router.Press(position);
  });
}

void InputQueue::ReleasePointer(Vec2 position) {
  Enqueue([position](InputState& state) {
    state.MoveTo(position);
    // The edge is set only if the pointer was held, so a stray release is no event. The |= keeps
    // an edge that an earlier release in this frame has set.
    state.edges.pointerUp |= std::exchange(state.pointerHeld, false);
    if (state.enabled) state.router.Release();
  });
}

void InputQueue::TurnWheel(Vec2 notches) {
  Enqueue([notches](InputState& state) {
    if (state.enabled) PointerRouter::Wheel(state.position, notches);
  });
}

void InputQueue::PressKey(KeyCode key) {
  Enqueue([key](InputState& state) {
    state.edges.keystrokes.push_back({.key = key});
    // The keys typed into a field are its own: the Esc that ends the typing is not the back key too.
    if (InputField::Editing()) return;
    // Inserting a key that is already held reports false, so a repeat is a keystroke but not a new
    // key-down.
    if (state.heldKeys.insert(key).second) state.edges.keysDown.insert(key);
  });
}

void InputQueue::ReleaseKey(KeyCode key) {
  // Done even while a field is being edited, so that a key held since before the typing does not
  // stay held.
  Enqueue([key](InputState& state) { state.heldKeys.erase(key); });
}

void InputQueue::CommitText(std::string text) { EnqueueText(Keystroke::Kind::Commit, std::move(text)); }
void InputQueue::ComposeText(std::string text) { EnqueueText(Keystroke::Kind::Compose, std::move(text)); }

void InputQueue::ReleaseAll() {
  Enqueue([](InputState& state) {
    // The key-down edges of this frame stay; only the holding ends.
    state.heldKeys.clear();
    state.edges.pointerUp |= std::exchange(state.pointerHeld, false);
    state.router.Cancel();
  });
}

bool Input::KeyWentDown(KeyCode key) { return State().edges.keysDown.contains(key); }
bool Input::IsKeyHeld(KeyCode key) { return State().heldKeys.contains(key); }

Vec2 Input::Axis() {
  using enum KeyCode;
  // Opposite keys cancel out. W with D gives (1, 1), which is scaled to about (0.71, 0.71), so
  // that diagonals are no faster.
  return IsEnabled() ? Normalized(Vec2(Push(D, Right) - Push(A, Left), Push(W, Up) - Push(S, Down))) : Vec2(0);
}

const List<Keystroke>& Input::Keystrokes() { return State().edges.keystrokes; }
bool Input::PointerWentDown() { return State().edges.pointerDown; }
bool Input::PointerWentUp() { return State().edges.pointerUp; }
bool Input::IsPointerHeld() { return State().pointerHeld; }
Vec2 Input::PointerPosition() { return State().position; }
void Input::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Input::IsEnabled() { return State().enabled; }

}  // namespace engine
