#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine {

/// `Integer` and `Decimal` let the player type only such a number; `Password` shows dots.
NAMED_ENUM(InputKind, Any, Integer, Decimal, Password);

/// One line of text that the player edits. It makes its own label, placeholder and caret.
class InputField : public Component, public PressListener {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override { StopEditing(); }
  void OnPointerClick(const PointerEvent& event) override;

  /// The field that has the keyboard, or null.
  static Ref<InputField> Editing();

  const std::string& GetText() const { return text; }
  /// Cuts the text to the limit. A change fires `onValueChanged`.
  void SetText(const std::string& value);
  /// The text shown while the field is empty.
  Ref<Text> Placeholder() const { return hint; }
  void StartEditing();
  /// Fires `onEndEdit` if the field had the keyboard.
  void StopEditing();

  /// In characters as the player sees them; 0 is none.
  int limit = 0;
  InputKind kind = InputKind::Any;
  bool interactable = true;
  Event<std::string> onValueChanged, onEndEdit;

 private:
  Ref<Text> AddLabel(const std::string& name, Color color) const;
  void Apply(const Keystroke& stroke);
  void Press(KeyCode key);
  void Insert(const std::string& typed);
  void Store(const std::u32string& characters, std::size_t newCaret);
  float WidthOf(const std::u32string& characters) const;
  std::u32string Shown() const;
  void Show();
  void ShowCaret(float x);

  std::string text, placeholder;
  float fontSize = 28;
  Color textColor = Color::Bytes(0x1F, 0x2A, 0x44);
  /// Left, top, right, bottom.
  Vec4 padding{20, 0, 20, 0};
  Ref<Node> viewport;
  Ref<Text> label, hint;
  Ref<Image> caretBar;
  /// An input method's unfinished text, shown at the caret.
  std::u32string composing;
  std::size_t caret = 0;
  float blinkStart = 0;
};

}  // namespace engine
