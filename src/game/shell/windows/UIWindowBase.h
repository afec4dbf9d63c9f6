#pragma once

#include "game/shell/windows/UIBase.h"

namespace game {

class UIWindowBase;

/// The window layers, from back to front; docs/windows.md says which window goes where.
NAMED_ENUM(UIType, GameUI, Fixed, Normal, Layer1, Layer2, Layer3, Layer4, Layer5, TopBar, PopUp);
/// `Bounce` also calls `OnShow`.
NAMED_ENUM(EnterStyle, Bounce, Direct);
/// What a window does while another of its layer is open above it.
NAMED_ENUM(PauseStyle, Hide, Stay);

using UICallBack = std::function<void(UIWindowBase& ui, const EventArgs& objs)>;

/// The base of every window. An override of `Bind` calls this class's first.
class UIWindowBase : public UIBase {
 public:
  NAMED_MEMBER_ENUM(WindowStatus, Create, Open, Close, OpenAnim, CloseAnim, Pause, Hide);

  void Bind(Binder& bind) override;

  /// On every opening.
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnHide() {}
  /// With each bounce: on opening, and when the window above closes.
  virtual void OnShow() {}
  virtual void OnRefresh() {}
  virtual void OnClickClose();
  virtual void OnClickNull() { OnClickClose(); }

  // Each animation calls `complete` exactly once.
  virtual void EnterAnim(const Action& complete);
  virtual void PauserAnim(const Action& complete);
  virtual void ExitAnim(const Action& complete) { complete(); }
  virtual void OnCompleteEnterAnim() {}
  virtual void OnCompletePauserAnim() {}
  virtual void OnCompleteExitAnim() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }

  /// Opened and not yet closed, even if it is paused or hidden.
  bool IsOpen() const;
  void Refresh();
  /// Raising that global event refreshes the window, until it closes.
  void AddEventListener(const EventKey& event);
  using UIBase::AddEventListener;
  void RemoveAllListener() override;

  // These slide a named element in from a side of the screen, or out to it.
  void MoveInByUp(const std::string& name, float time = 0.3F) { SlideIn(name, {0, 1}, time); }
  void MoveInByDown(const std::string& name, float time = 0.3F) { SlideIn(name, {0, -1}, time); }
  void MoveInByLeft(const std::string& name, float time = 0.25F) { SlideIn(name, {-1, 0}, time); }
  void MoveInByRigth(const std::string& name, float time = 0.25F) { SlideIn(name, {1, 0}, time); }
  void MoveOutByUp(const std::string& name, float time = 0.3F) { SlideOut(name, {0, 1}, time); }
  void MoveOutByDown(const std::string& name, float time = 0.5F) { SlideOut(name, {0, -1}, time); }
  void MoveOutByLeft(const std::string& name, float time = 0.25F) { SlideOut(name, {-1, 0}, time); }
  void MoveOutByRigth(const std::string& name, float time = 0.25F);

  std::string cameraKey;
  UIType m_UIType = UIType::Normal;
  /// Written only by the window framework.
  WindowStatus windowStatus = WindowStatus::Create;

 protected:
  /// The panel that bounces.
  Ref<Node> m_uiRoot;

 private:
  void SlideIn(const std::string& name, Vec2 side, float time);
  Tween SlideOut(const std::string& name, Vec2 side, float time);

  EnterStyle enter = EnterStyle::Bounce;
  PauseStyle pause = PauseStyle::Hide;
  List<EventKey> m_EventNames;
};

/// The window classes, each registered from its own .cpp file.
struct WindowRegistry {
  static bool Register(const char* name);
  static List<std::string> Names();
};

}  // namespace game

/// In the window's .cpp file.
#define REGISTER_WINDOW(Class) \
  REGISTER_COMPONENT(Class);   \
  ENGINE_AT_STARTUP(::game::WindowRegistry::Register(#Class))
