/*
 * Edits one line of text, with one static reference naming the field that has the keyboard.
 * OnFrame feeds keystrokes to Apply, which sends keys to Press, keeps an input method's unfinished
 * text in composing, and passes finished text to Insert. Changes end in Store, which sets text and
 * caret together, redraws through Show and then fires onValueChanged. The text is kept as UTF-8,
 * while the caret counts code points of its decoded form.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"

namespace engine {

REGISTER_COMPONENT(InputField);

namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
constexpr float kPlaceholderAlpha = 0.45F;

Ref<InputField> editing;

// Puts the origin at the middle of the parent's left edge, so that x positions are distances from
// there.
void AnchorLeft(Node& node) {
  node.SetAnchors({0, 0.5F}, {0, 0.5F});
  node.SetPivot({0, 0.5F});
}

/// The plain and the wide space take room though they leave no ink. Controls, other blanks, joiners and what the
/// typeface lacks would show as nothing or as a box, so a field takes none of them.
bool CanShow(char32_t character) { return character == U' ' || character == U'\u3000' || Font::Inks(character); }

// Judges one character at its place, so unfinished numbers such as a lone minus or "1." pass.
bool Accepts(InputKind kind, const std::u32string& text, std::size_t at, char32_t character) {
  if (!CanShow(character)) return false;
  if (kind != InputKind::Integer && kind != InputKind::Decimal) return true;
  // Nothing may go before a minus: in "-5" a digit typed at the start is refused.
  if (at == 0 && text.starts_with(U'-')) return false;
  if (character == U'.') return kind == InputKind::Decimal && text.find(U'.') == std::u32string::npos;
  return (character >= U'0' && character <= U'9') || (character == U'-' && at == 0);
}

/// Where the character that ends at `at` begins.
std::size_t PreviousCharacter(std::u32string_view text, std::size_t at) {
  std::size_t start = 0;
  // Walks from the beginning because NextCharacter only goes forward. A letter with a mark is two
  // code points but one step, so from its end this gives the letter's start.
  for (std::size_t next = 0; next < at; next = NextCharacter(text, next)) start = next;
  return start;
}

}  // namespace

void InputField::Bind(Binder& bind) {
  BIND_PROPERTIES(text, placeholder, fontSize, textColor, padding, limit, kind, interactable);
  BIND_SIGNALS(onValueChanged, onEndEdit);
}

void InputField::OnCreated() {
  viewport = Node::Create("Viewport", GetNode());
  viewport->Stretch();
  viewport->SetOffsets({padding.x, padding.w}, {-padding.z, -padding.y});
  viewport->Add<ClipMask>();
  label = AddLabel("Label", textColor);
  hint = AddLabel("Placeholder", textColor.WithAlpha(kPlaceholderAlpha));
  hint->GetNode().Stretch();
  hint->SetText(placeholder);

  caretBar = Node::Create("Caret", viewport)->Add<Image>();
  caretBar->solid = true;
  caretBar->SetColor(textColor);
  AnchorLeft(caretBar->GetNode());
  caretBar->GetNode().SetSize({kCaretWidth, fontSize * Font::kLineHeight});
  // Has to come last: Show does nothing until the caret exists.
  Show();
}

Ref<Text> InputField::AddLabel(const std::string& name, Color color) const {
  const auto made = Node::Create(name, viewport)->Add<Text>();
  AnchorLeft(made->GetNode());
  made->fontSize = fontSize;
  made->wrap = false;
  made->align = Align::Left;
  made->SetColor(color);
  return made;
}

void InputField::OnFrame() {
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Tested for each stroke, since Enter, Escape or a listener can end the editing halfway
    // through the list.
    if (editing == this) Apply(stroke);
  }
  if (editing != this) return;
  if (Input::PointerWentDown() && !ScreenRect(*this).Contains(Input::PointerPosition())) StopEditing();
  // Shown for the first half of each period: 2.3 seconds after the last move it is visible, at 2.7
  // it is not.
  caretBar->SetAlpha(std::fmod(Time::UnscaledNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!interactable) return;
  // Read before StartEditing, whose call to Show may scroll the label and so change what this
  // point means in its space.
  const float x = ScreenToLocal(label, event.position).x;
  StartEditing();
  // Unfinished text sits at the caret, so the caret stays where it is.
  if (!composing.empty()) return;
  const std::u32string shown = Shown();
  float left = 0;
  for (caret = 0; caret < shown.size();) {
    const std::size_t next = NextCharacter(shown, caret);
    const float width = WidthOf(shown.substr(caret, next - caret));
    // Stops at the gap nearest to the click: with characters 20 wide, x = 32 is past the middle of
    // the first and the second but not of the third, so the caret is 2.
    if (x < left + width / 2) break;
    left += width;
    caret = next;
  }
  Show();
}

Ref<InputField> InputField::Editing() { return editing; }

void InputField::SetText(const std::string& value) {
  std::u32string characters = DecodeUtf8(value);
  if (limit > 0) characters.resize(CharactersEnd(characters, limit));
  Store(characters, characters.size());
}

void InputField::StartEditing() {
  if (editing == this) return;
  // The old field must stop while it still holds the keyboard, or its StopEditing would return at
  // once and never fire onEndEdit. This also puts its switching off of text entry before the
  // switching on below.
  if (editing) editing->StopEditing();
  editing = this;
  caret = DecodeUtf8(text).size();
  GetDevice().setTextEntry(true, ScreenRect(*this));
  Show();
}

void InputField::StopEditing() {
  if (editing != this) return;
  // Cleared before the listener runs, so a listener that stops or disables this field does not
  // fire onEndEdit twice. Unfinished text is dropped, not entered.
  editing = nullptr;
  composing.clear();
  GetDevice().setTextEntry(false, {});
  Show();
  onEndEdit(text);
}

void InputField::Apply(const Keystroke& stroke) {
  if (stroke.kind == Keystroke::Kind::Key) {
    // While an input method is at work, the keys are its own.
    if (composing.empty()) Press(stroke.key);
  } else if (stroke.kind == Keystroke::Kind::Compose) {
    composing = DecodeUtf8(stroke.text);
  } else {
    composing.clear();
    Insert(stroke.text);
  }
  Show();
}

void InputField::Press(KeyCode key) {
  std::u32string characters = DecodeUtf8(text);
  // Both steps cover a whole character, so Backspace and Delete take a letter together with its
  // marks.
  const std::size_t previous = PreviousCharacter(characters, caret), next = NextCharacter(characters, caret);
  switch (key) {
    case KeyCode::Backspace: return Store(characters.erase(previous, caret - previous), previous);
    case KeyCode::Delete: return Store(characters.erase(caret, next - caret), caret);
    // Moving the caret also goes through Store; with the text unchanged no event fires.
    case KeyCode::Left: return Store(characters, previous);
    case KeyCode::Right: return Store(characters, next);
    case KeyCode::Home: return Store(characters, 0);
    case KeyCode::End: return Store(characters, characters.size());
    case KeyCode::Paste: return Insert(GetDevice().getClipboard());
    // Copies what is shown, so a password field gives dots.
    case KeyCode::Copy: return GetDevice().setClipboard(EncodeUtf8(Shown()));
    case KeyCode::Enter:
    case KeyCode::Escape: return StopEditing();
    default: return;
  }
}

void InputField::Insert(const std::string& typed) {
  std::u32string characters = DecodeUtf8(text);
  std::size_t at = caret;
  for (const char32_t character : DecodeUtf8(typed)) {
    // Refused characters are skipped and the rest still goes in: "1a2" pasted into an integer
    // field adds 12.
    if (!Accepts(kind, characters, at, character)) continue;
    characters.insert(at, 1, character);
    // A mark joins the character before it, so it fits where a new character would not.
    if (limit > 0 && CountCharacters(characters) > static_cast<std::size_t>(limit)) {
      characters.erase(at, 1);
      break;
    }
    ++at;
  }
  Store(characters, at);
}

void InputField::Store(const std::u32string& characters, std::size_t newCaret) {
  // The caret must stay within the text, because Shown inserts at it and an index past the end
  // throws.
  caret = std::min(newCaret, characters.size());
  const std::string before = std::exchange(text, EncodeUtf8(characters));
  Show();
  // Fires last, so a listener finds text, caret and label up to date and may call SetText itself.
  if (text != before) onValueChanged(text);
}

float InputField::WidthOf(const std::u32string& characters) const {
  float width = 0;
  for (const char32_t character : characters) width += Font::Advance(Font::Find(character, false)) * fontSize;
  return width;
}

std::u32string InputField::Shown() const {
  std::u32string shown = DecodeUtf8(text).insert(caret, composing);
  // Filled after the insertion, so unfinished text is hidden too. One dot for each code point
  // keeps caret indexes valid.
  if (kind == InputKind::Password) std::ranges::fill(shown, U'•');
  return shown;
}

void InputField::Show() {
  if (!caretBar) return;
  const std::u32string shown = Shown();
  label->SetPlainText(EncodeUtf8(shown));
  hint->SetActive(shown.empty());
  caretBar->SetActive(editing == this);
  // The caret stands after the unfinished text. Without the keyboard, 0 scrolls the text back to
  // its start.
  ShowCaret(editing == this ? WidthOf(shown.substr(0, caret + composing.size())) : 0);
}

void InputField::ShowCaret(float x) {
  // Scrolls just far enough to keep the caret in view: at x = 350 in a width of 300 the shift is
  // 53 and the caret ends at the right edge. Shorter text gives 0.
  const float shift = Clamp(x + kCaretWidth - viewport->Size().x, 0, x);
  label->GetNode().SetAnchoredPosition({-shift, 0});
  caretBar->GetNode().SetAnchoredPosition({x - shift, 0});
  // Restarts the blink, so the caret is visible right after each move.
  blinkStart = Time::UnscaledNow();
}

}  // namespace engine
