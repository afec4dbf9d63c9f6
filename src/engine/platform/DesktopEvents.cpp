/*
 * Translates SDL's events into calls on the input queue, which keeps them for the next frame's
 * input phase. Mouse positions are rescaled from window units to the device's screen pixels on the
 * way, so the engine must be running by then. A key is tried as a shortcut first, by its letter,
 * and only then by its place on the keyboard.
 */
#include "engine/platform/DesktopEvents.h"

#include <SDL.h>

#include <map>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

// By place rather than by letter, so that WASD is the same cluster on every keyboard.
const std::map<SDL_Scancode, KeyCode> kKeys{
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_RETURN, KeyCode::Enter},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Enter},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_LEFT, KeyCode::Left},
    {SDL_SCANCODE_RIGHT, KeyCode::Right},
    {SDL_SCANCODE_UP, KeyCode::Up},
    {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_D, KeyCode::D},
};
// By letter, unlike the table above, so that Ctrl+V stays with the key that types a V on every
// layout.
const std::map<SDL_Keycode, KeyCode> kShortcuts{{SDLK_v, KeyCode::Paste}, {SDLK_c, KeyCode::Copy}};

void ForwardKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  const auto shortcut = kShortcuts.find(event.keysym.sym);
  // Pressed and released at once, so that a shortcut is never left held, whichever of Ctrl and the
  // letter comes up first.
  if (isDown && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0 && shortcut != kShortcuts.end()) {
    InputQueue::PressKey(shortcut->second);
    InputQueue::ReleaseKey(shortcut->second);
  } else if (const auto key = kKeys.find(event.keysym.scancode); key != kKeys.end()) {
    (isDown ? InputQueue::PressKey : InputQueue::ReleaseKey)(key->second);
  }
}

}  // namespace

void ForwardInput(const SDL_Event& event, Vec2 windowSize) {
  // Half a unit is added to aim at the middle of the mouse's unit, and y is flipped because SDL
  // counts from the top. In a 270 by 480 window on a 540 by 960 screen, the mouse at (0, 0)
  // becomes (1, 959).
  const auto onScreen = [windowSize](const auto& mouse) {
    const Vec2 share = (Vec2(mouse.x, mouse.y) + 0.5F) / windowSize;
    return Vec2(share.x, 1 - share.y) * GetDevice().screenSize;
  };
  switch (event.type) {
    case SDL_MOUSEMOTION: return InputQueue::MovePointer(onScreen(event.motion));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) InputQueue::PressPointer(onScreen(event.button));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) InputQueue::ReleasePointer(onScreen(event.button));
      return;
    case SDL_MOUSEWHEEL: return InputQueue::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ForwardKey(event.key);
    case SDL_TEXTINPUT: return InputQueue::CommitText(event.text.text);
    case SDL_TEXTEDITING: return InputQueue::ComposeText(event.edit.text);
    // SDL leaves freeing the extended text to its receiver. The queue has its own copy in a
    // std::string by then.
    case SDL_TEXTEDITING_EXT: InputQueue::ComposeText(event.editExt.text); return SDL_free(event.editExt.text);
    default: return;
  }
}

}  // namespace engine
