#pragma once

#include "game/player/rewards/ChestTyep.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class UILayerManager;
class UIStackManager;

/// Opens, stacks and closes the windows. A closed window is kept hidden for its next opening.
class UIManager {
 public:
  static void Init();
  static void InitAsync();
  static void SetUIManager(const Ref<Node>& instance);
  static Ref<Node> UIManagerGo();
  static UILayerManager& LayerManager();
  static UIStackManager& StackManager();

  /// Null when that window is already the top of its layer; otherwise its `OnOpen` has run.
  template <class T>
  static Ref<T> OpenUIWindow() {
    return OpenUIWindow(NameOfWindow<T>()).template As<T>();
  }
  /// The window just opened, or the one that was on top already: for callers that go on to set it up.
  template <class T>
  static Ref<T> OpenOrGet() {
    const auto opened = OpenUIWindow<T>();
    return opened ? opened : GetUI<T>();
  }
  static Ref<UIWindowBase> OpenUIWindow(const std::string& uiName, const UICallBack& callback = {},
                                        const EventArgs& objs = {});
  template <class T>
  static void OpenUIAsync(const UICallBack& callback, const EventArgs& objs = {}) {
    OpenUIAsync(NameOfWindow<T>(), callback, objs);
  }
  static void OpenUIAsync(const std::string& uiName, const UICallBack& callback, const EventArgs& objs = {});

  /// The most recently opened instance that is still open, or null.
  template <class T>
  static Ref<T> GetUI() {
    return GetUI(NameOfWindow<T>()).template As<T>();
  }
  static Ref<UIWindowBase> GetUI(const std::string& uiName);
  static Ref<UIWindowBase> GetLastUI(UIType uiType);
  static int GetNormalUICount();
  /// Every open window, from back to front.
  static List<Ref<UIWindowBase>> OpenWindows();

  // Without animation the callback is skipped and the window below stays paused. A second close only logs.
  static void CloseUIWindow(const Ref<UIWindowBase>& ui, bool isPlayAnim = true, const UICallBack& callback = {},
                            const EventArgs& objs = {});
  static void CloseUIWindow(const std::string& uiName, bool isPlayAnim = true, const UICallBack& callback = {},
                            const EventArgs& objs = {});
  template <class T>
  static void CloseUIWindow(bool isPlayAnim = true, const UICallBack& callback = {}, const EventArgs& objs = {}) {
    CloseUIWindow(NameOfWindow<T>(), isPlayAnim, callback, objs);
  }
  static void CloseLastUI(UIType uiType = UIType::Normal);
  static void CloseAllUI(bool isPlayerAnim = false);

  static void OpenTip(const std::string& tip);
  static void ShowMask(bool isShow);
  static void OpenTreasureChest(ChestTyep type);

  // Showing and hiding without closing. A name that is not open gives null.
  static Ref<UIWindowBase> ShowUI(const Ref<UIWindowBase>& ui);
  static Ref<UIWindowBase> ShowUI(const std::string& uiName) { return ShowUI(GetUI(uiName)); }
  static Ref<UIWindowBase> HideUI(const Ref<UIWindowBase>& ui);
  static Ref<UIWindowBase> HideUI(const std::string& uiName) { return HideUI(GetUI(uiName)); }
  static void ShowOtherUI(const std::string& uiName);
  static void HideOtherUI(const std::string& uiName);

  static void DestroyUI(const Ref<UIWindowBase>& ui);
  static void DestroyAllActiveUI();
  static void DestroyAllHideUI();
  static void DestroyAllUI();

  static Ref<UIWindowBase> CreateUIWindow(const std::string& uiName);
  static Ref<UIWindowBase> GetHideUI(const std::string& uiName);
  static bool GetIsExits(const Ref<UIWindowBase>& ui);
  static bool GetIsExitsHide(const Ref<UIWindowBase>& ui);
  static int GetUIID(const std::string& uiName);
  static Ref<UIWindowBase> GetUIWindowByEventKey(const std::string& eventKey);
  static Ref<UIBase> GetUIBaseByEventKey(const std::string& eventKey);

  static List<std::string> GetCameraNames();
  static Ref<Canvas> GetCamera(const std::string& cameraKey = {});
  static void ChangeUICamera(UIWindowBase& ui, const std::string& cameraKey);
  static void ResetUICamera(UIWindowBase& ui) { ChangeUICamera(ui, ui.cameraKey); }
  static void SetEventSystemEnable(bool enable);

 private:
  template <class T>
  static std::string NameOfWindow() {
    return ComponentRegistry::NameOf(typeid(T));
  }
};

}  // namespace game
