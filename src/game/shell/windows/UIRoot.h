#pragma once

#include "game/shell/windows/UISystemEvent.h"

// The components of the window root, "UI/UIManager".

namespace game {

/// One rig of windows: a canvas and a parent for each layer.
class UICameraData final : public Component {
 public:
  void Bind(Binder& bind) override;

  std::string m_key;
  Ref<Canvas> m_camera;
  /// In the order of `UIType`.
  List<Ref<Node>> layerParents;
};

/// Puts each window under the parent of its layer.
class UILayerManager final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;

  void SetLayer(UIWindowBase& ui, const std::string& cameraKey = {}) const;
  /// The empty key gives the first rig.
  UICameraData& GetUICameraDataByKey(const std::string& key) const;

  List<Ref<UICameraData>> UICameraList;
};

/// The stack of open windows of each layer.
class UIStackManager final : public Component {
 public:
  void OnUIOpen(UIWindowBase& ui) { m_UIStacks[ui.m_UIType].push_back(ui); }
  bool OnUIClose(UIWindowBase& ui) { return m_UIStacks[ui.m_UIType].Remove(&ui); }
  Ref<UIWindowBase> GetLastUI(UIType uiType);
  bool IsLastUI(const std::string& uiName);
  int GetUICount(UIType uiType) { return m_UIStacks[uiType].Count(); }
  void CloseLastUIWindow(UIType uiType);
  /// Every open window, from back to front.
  List<Ref<UIWindowBase>> All() const;

 private:
  std::map<UIType, List<Ref<UIWindowBase>>> m_UIStacks;
};

/// Starts a window's enter, pause or exit animation, and finishes it.
class UIAnimManager final : public Component {
 public:
  static void StartEnterAnim(UIWindowBase& window, const UICallBack& callBack = {}, const EventArgs& objs = {});
  static void StartPauseAnim(UIWindowBase& window, const UICallBack& callBack = {}, const EventArgs& objs = {});
  static void StartExitAnim(UIWindowBase& window, const UICallBack& callBack = {}, const EventArgs& objs = {});
};

}  // namespace game
