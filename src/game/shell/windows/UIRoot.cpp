/*
 * Holds the working parts of the window root: placing a window under its layer's parent, keeping a
 * stack of open windows for each layer, and running the enter, pause and exit animations. An
 * animation starts with an event, and its completion sends a second event, calls the window's
 * hook, updates windowStatus and then runs the callback. UIManager builds on that order, as its
 * closing work is itself such a callback.
 */
#include "game/shell/windows/UIRoot.h"

namespace game {
namespace {

using Status = UIWindowBase::WindowStatus;

// Rigs are set apart along z by this much: 0, -2000, -4000 and so on.
constexpr float kRigSpacing = 2000;

/// How one kind of animation ends.
struct Ending {
  UIEvent event;
  // Called through the window, so an override in its class is the one that runs.
  void (UIWindowBase::*hook)();
  Status status;
};

constexpr Ending kEndEnterAnim{UIEvent::OnCompleteEnterAnim, &UIWindowBase::OnCompleteEnterAnim, Status::Open};
constexpr Ending kEndPauserAnim{UIEvent::OnCompletePauseAnim, &UIWindowBase::OnCompletePauserAnim, Status::Pause};
constexpr Ending kEndExitAnim{UIEvent::OnCompleteExitAnim, &UIWindowBase::OnCompleteExitAnim, Status::Close};

Action Completion(UIWindowBase& ui, Ending ending, const UICallBack& callBack, const EventArgs& objs) {
  return ui.Weak([&ui, ending, callBack, objs] {
    UISystemEvent::Dispatch(ui, ending.event);
    (ui.*ending.hook)();
    // A window that has closed itself meanwhile stays closed.
    if (ui.windowStatus != Status::Close) ui.windowStatus = ending.status;
    // Comes after the status change, so the callback sees the final status, such as Open after an
    // enter animation.
    if (callBack) Guard("", [&] { callBack(ui, objs); });
  });
}

}  // namespace

REGISTER_COMPONENT(UICameraData);
REGISTER_COMPONENT(UILayerManager);
REGISTER_COMPONENT(UIStackManager);
REGISTER_COMPONENT(UIAnimManager);

void UICameraData::Bind(Binder& bind) {
  BIND_PROPERTIES(m_key);
  BIND_FIELDS(m_camera, layerParents);
}

void UILayerManager::Bind(Binder& bind) { BIND_FIELDS(UICameraList); }

void UILayerManager::OnCreated() {
  for (int index = 0; index < UICameraList.Count(); ++index) {
    UICameraList[index]->GetNode().SetLocalPosition({0, 0, -kRigSpacing * static_cast<float>(index)});
  }
}

void UILayerManager::SetLayer(UIWindowBase& ui, const std::string& cameraKey) const {
  // An empty argument falls back to the window's own key, and if that is empty too, to the first
  // rig.
  const auto& parents = GetUICameraDataByKey(cameraKey.empty() ? ui.cameraKey : cameraKey).layerParents;
  Node& window = ui.GetNode();
  // If the rig has no parent for this layer, the window stays under its present one.
  if (parents.HasIndex(ValueOf(ui.m_UIType))) window.SetParent(parents[ValueOf(ui.m_UIType)], Keep::LocalPose);
  window.SetLocalScale(1);
  window.SetSizeDelta(Vec2(0));
  // A GameUI window keeps its own position, anchoring and sibling order; only scale and size delta
  // are reset.
  if (ui.m_UIType == UIType::GameUI) return;
  window.SetLocalPosition(Vec3(0));
  window.Stretch();
  window.SetAsLastSibling();
}

UICameraData& UILayerManager::GetUICameraDataByKey(const std::string& key) const {
  if (UICameraList.empty()) Fail("UICameraList is null ! " + key);
  for (const auto& rig : UICameraList) {
    if (key.empty() || rig->m_key == key) return *rig;
  }
  Fail("Dont Find UILayerData by " + key);
}

Ref<UIWindowBase> UIStackManager::GetLastUI(UIType uiType) {
  const auto& stack = m_UIStacks[uiType];
  return stack.empty() ? nullptr : stack.back();
}

// Looks at the top of each layer, not just the layer the named window would open in.
bool UIStackManager::IsLastUI(const std::string& uiName) {
  return std::ranges::any_of(m_UIStacks, [&uiName](const auto& layer) {
    return !layer.second.empty() && layer.second.back()->UIName() == uiName;
  });
}

void UIStackManager::CloseLastUIWindow(UIType uiType) {
  // Goes through the virtual OnClickClose, so a window can replace the usual closing with its own.
  if (const auto top = GetLastUI(uiType)) top->OnClickClose();
}

List<Ref<UIWindowBase>> UIStackManager::All() const {
  List<Ref<UIWindowBase>> windows;
  // The map is sorted by UIType, and each stack runs from oldest to newest, which gives the back
  // to front order.
  for (const auto& [layer, stack] : m_UIStacks) windows.insert(windows.end(), stack.begin(), stack.end());
  return windows;
}

void UIAnimManager::StartEnterAnim(UIWindowBase& window, const UICallBack& callBack, const EventArgs& objs) {
  UISystemEvent::Dispatch(window, UIEvent::OnStartEnterAnim);
  // A paused window may have been hidden, so it must be made visible before it animates in again.
  window.Show();
  window.EnterAnim(Completion(window, kEndEnterAnim, callBack, objs));
}

void UIAnimManager::StartPauseAnim(UIWindowBase& window, const UICallBack& callBack, const EventArgs& objs) {
  UISystemEvent::Dispatch(window, UIEvent::OnStartPauseAnim);
  window.PauserAnim(Completion(window, kEndPauserAnim, callBack, objs));
}

void UIAnimManager::StartExitAnim(UIWindowBase& window, const UICallBack& callBack, const EventArgs& objs) {
  UISystemEvent::Dispatch(window, UIEvent::OnStartExitAnim);
  window.ExitAnim(Completion(window, kEndExitAnim, callBack, objs));
}

}  // namespace game
