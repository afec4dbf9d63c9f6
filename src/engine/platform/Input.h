#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// The keys that the game knows. `Paste` and `Copy` stand for the system's shortcuts.
NAMED_ENUM(KeyCode, Escape, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down, W, A, S, D, Paste, Copy);

/// One step of typing: a key (repeats included), committed text, or an input method's unfinished text.
struct Keystroke {
  enum class Kind { Key, Commit, Compose };
  Kind kind = Kind::Key;
  KeyCode key = KeyCode::Escape;
  std::string text;
};

/// What the window or the driver reports. It takes effect, in order, in the input phase of the next frame.
/// Positions are pixels from the lower left corner of the screen.
struct InputQueue {
  static void MovePointer(Vec2 position);
  static void PressPointer(Vec2 position);
  static void ReleasePointer(Vec2 position);
  /// At the pointer's position; y is positive away from the player.
  static void TurnWheel(Vec2 notches);
  /// Once more for each repeat of a held key. While a field has the keyboard, the key is only a keystroke.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void CommitText(std::string text);
  static void ComposeText(std::string text);
  /// Lets go of every key and of the pointer, without a click; for when the window loses the focus.
  static void ReleaseAll();
};

/// The pointer and the keys in this frame.
struct Input {
  static bool KeyWentDown(KeyCode key);
  static bool IsKeyHeld(KeyCode key);
  /// WASD and the arrows, as a direction of length 1 or 0.
  static Vec2 Axis();
  static const List<Keystroke>& Keystrokes();

  static bool PointerWentDown();
  static bool PointerWentUp();
  static bool IsPointerHeld();
  static Vec2 PointerPosition();

  /// While off, no control hears the pointer and the axis is zero; the other queries still answer.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
};

}  // namespace engine
