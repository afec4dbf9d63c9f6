/*
 * Takes windows through their life under one root node that is kept across scenes. Opening reuses
 * a hidden instance or creates one, pauses the top window of the same layer, pushes the new one on
 * the stack and starts its enter animation. Closing takes it out again and leaves it in the hidden
 * list, where the next opening finds it. Two maps in the global State, keyed by window name, hold
 * the open and the hidden windows, while the root's stack component keeps their order within each
 * layer.
 */
#include "game/shell/windows/UIManager.h"

#include "engine/platform/Input.h"
#include "game/shell/windows/TipWindow.h"
#include "game/shell/windows/UIRoot.h"
#include "game/shop/draws/TreasureChestWindow.h"

namespace game {
namespace {

using Status = UIWindowBase::WindowStatus;
using Windows = List<Ref<UIWindowBase>>;
using WindowsByName = std::map<std::string, Windows>;

constexpr const char* kRootName = "UIManager";
constexpr const char* kMaskName = "UIMaskWindow";

struct State {
  Ref<Node> s_UIManagerGo;
  WindowsByName s_UIs, s_hideUIs;
};

// Asking for an unknown name inserts an empty list, so callers can add, remove or count without a
// lookup first.
Windows& Open(const std::string& name) { return Global<State>().s_UIs[name]; }
Windows& Hidden(const std::string& name) { return Global<State>().s_hideUIs[name]; }

// The result is a copy, so callers may close or destroy windows while walking it, although that
// changes the maps.
Windows AllBut(const WindowsByName& lists, const std::string& skippedName = {}) {
  Windows all;
  for (const auto& [name, windows] : lists) {
    if (name != skippedName) all.insert(all.end(), windows.begin(), windows.end());
  }
  return all;
}

void AddUI(UIWindowBase& ui) {
  Open(ui.UIName()).push_back(ui);
  ui.Show();
}

void AddHideUI(UIWindowBase& ui) {
  Hidden(ui.UIName()).push_back(ui);
  ui.Hide();
}

void CloseUIWindowCallBack(UIWindowBase& ui) {
  // Set before the event and OnClose, so that IsOpen is already false for code that runs in them.
  ui.windowStatus = Status::Close;
  UISystemEvent::Dispatch(ui, UIEvent::OnClose);
  Guard(ui.UIName() + " OnClose Exception: ", [&ui] { ui.OnClose(); });
  UIManager::StackManager().OnUIClose(ui);
  AddHideUI(ui);
}

void CloseUIWindowCallBackPlayAnim(UIWindowBase& ui) {
  CloseUIWindowCallBack(ui);
  // The closed window has left the stack by now, so this is the one that was beneath it. Only a
  // paused window enters again; one that HideUI has since given the status Hide stays hidden.
  const auto below = UIManager::GetLastUI(ui.m_UIType);
  if (below && below->windowStatus == Status::Pause) UIAnimManager::StartEnterAnim(*below);
}

void Dispose(UIWindowBase& ui) {
  // Works for hidden and open windows alike: the open list is tried only if the hidden one did not
  // hold the window.
  if (!Hidden(ui.UIName()).Remove(&ui)) Open(ui.UIName()).Remove(&ui);
  UIManager::StackManager().OnUIClose(ui);
  UISystemEvent::Dispatch(ui, UIEvent::OnDestroy);
  Guard("OnDestroy :", [&ui] { ui.DestroyUI(); });
  ui.GetNode().Destroy();
}

}  // namespace

RUN_AT_LOAD(0, &UIManager::Init);

void UIManager::Init() {
  // Makes repeated calls harmless, which UIManagerGo relies on, since it calls Init on each
  // access.
  if (Global<State>().s_UIManagerGo) return;
  const auto existing = Node::FindAnywhere(kRootName);
  SetUIManager(existing ? existing : Instantiate(Str("UI/", kRootName)));
}

void UIManager::InitAsync() {
  if (const auto existing = Node::FindAnywhere(kRootName)) return SetUIManager(existing);
  // Init checks again when the load ends, so a root that was made in the meantime is kept and no
  // second one appears.
  Resources::LoadInBackground(Str("UI/", kRootName), [](const Prefab&) { Init(); });
}

void UIManager::SetUIManager(const Ref<Node>& instance) {
  Global<State>().s_UIManagerGo = instance;
  instance->KeepAcrossScenes();
}

Ref<Node> UIManager::UIManagerGo() {
  Init();
  return Global<State>().s_UIManagerGo;
}

UILayerManager& UIManager::LayerManager() { return *UIManagerGo()->Get<UILayerManager>(); }
UIStackManager& UIManager::StackManager() { return *UIManagerGo()->Get<UIStackManager>(); }

Ref<UIWindowBase> UIManager::CreateUIWindow(const std::string& uiName) {
  // A window named Shop is loaded from "UI/Shop/Shop".
  const auto window = Instantiate(Str("UI/", uiName, "/", uiName), UIManagerGo())->Get<UIWindowBase>();
  UISystemEvent::Dispatch(window, UIEvent::OnInit);
  window->windowStatus = Status::Create;
  Guard("OnInit Exception: ", [&] { window->Init(GetUIID(uiName)); });
  // A new window starts in the hidden list, as if it had been closed before. OpenUIWindow takes it
  // out again in the same way as a reused one.
  AddHideUI(*window);
  LayerManager().SetLayer(*window);
  return window;
}

Ref<UIWindowBase> UIManager::OpenUIWindow(const std::string& uiName, const UICallBack& callback,
                                          const EventArgs& objs) {
  // Only a window on top of a layer stops the opening. If one with this name is open further down
  // and none is hidden, a second instance is created.
  if (StackManager().IsLastUI(uiName)) return nullptr;
  auto window = GetHideUI(uiName);
  if (!window) window = CreateUIWindow(uiName);
  Hidden(uiName).Remove(window);
  AddUI(*window);

  // A top that is in the middle of closing has nothing to pause.
  if (const auto top = GetLastUI(window->m_UIType); top && top->IsOpen()) UIAnimManager::StartPauseAnim(*top);
  // Pushed only after the pause above; otherwise GetLastUI would return this window and it would
  // pause itself.
  StackManager().OnUIOpen(*window);
  // A reused window may lie behind its siblings, and outside the GameUI layer this moves it in
  // front of them.
  LayerManager().SetLayer(*window);

  window->windowStatus = Status::OpenAnim;
  UISystemEvent::Dispatch(window, UIEvent::OnOpen);
  Guard(uiName + " OnOpen Exception: ", [&window] { window->OnOpen(); });
  // OnOpen may have closed the window again, and then it must not animate in. In that case the
  // callback does not run either.
  if (window->IsOpen()) UIAnimManager::StartEnterAnim(*window, callback, objs);
  return window;
}

void UIManager::OpenUIAsync(const std::string& uiName, const UICallBack& callback, const EventArgs& objs) {
  // The lambda copies its arguments, because the caller's own may be gone when the load ends.
  Resources::LoadInBackground(uiName, [=](const Prefab&) { OpenUIWindow(uiName, callback, objs); });
}

Ref<UIWindowBase> UIManager::GetUI(const std::string& uiName) {
  return Open(uiName).empty() ? nullptr : Open(uiName).back();
}

Ref<UIWindowBase> UIManager::GetHideUI(const std::string& uiName) {
  return Hidden(uiName).empty() ? nullptr : Hidden(uiName).back();
}

Ref<UIWindowBase> UIManager::GetLastUI(UIType uiType) { return StackManager().GetLastUI(uiType); }
int UIManager::GetNormalUICount() { return StackManager().GetUICount(UIType::Normal); }
List<Ref<UIWindowBase>> UIManager::OpenWindows() { return StackManager().All(); }
bool UIManager::GetIsExits(const Ref<UIWindowBase>& ui) { return Open(ui->UIName()).Contains(ui); }
bool UIManager::GetIsExitsHide(const Ref<UIWindowBase>& ui) { return Hidden(ui->UIName()).Contains(ui); }

// Starts at the number of open windows with this name and counts up past ids in use. With ids 0
// and 2 open it tries 2, finds it taken and returns 3.
int UIManager::GetUIID(const std::string& uiName) {
  int id = Open(uiName).Count();
  while (std::ranges::any_of(Open(uiName), [&id](const auto& window) { return window->UIID() == id; })) ++id;
  return id;
}

void UIManager::CloseUIWindow(const Ref<UIWindowBase>& ui, bool isPlayAnim, const UICallBack& callback,
                              const EventArgs& objs) {
  if (!ui) return Logger::Error("UIManager: RemoveUI error l_UI is null: !");
  // The caller's handle may be one that closing clears.
  UIWindowBase& window = *ui;
  // The window leaves the open list at once but stays on the stack until the exit animation
  // completes. In between it is in neither list, which is why a second close ends here.
  if (!Open(window.UIName()).Remove(&window)) {
    return Logger::Error("UIManager: RemoveUI error dont find UI: ->" + window.UIName() + "<-  " +
                         window.GetNode().Path());
  }
  window.RemoveAllListener();
  if (!isPlayAnim) return CloseUIWindowCallBack(window);

  window.windowStatus = Status::CloseAnim;
  // The caller's callback runs first, while the window is still on the stack and before OnClose.
  // The callback is captured by copy, since an animation can outlast this call.
  const auto finish = [callback](UIWindowBase& closed, const EventArgs& arguments) {
    if (callback) Guard("", [&] { callback(closed, arguments); });
    CloseUIWindowCallBackPlayAnim(closed);
  };
  UIAnimManager::StartExitAnim(window, finish, objs);
}

void UIManager::CloseUIWindow(const std::string& uiName, bool isPlayAnim, const UICallBack& callback,
                              const EventArgs& objs) {
  const auto window = GetUI(uiName);
  if (!window) return Logger::Info("CloseUIWindow Error UI ->" + uiName + "<-  not Exist!");
  CloseUIWindow(window, isPlayAnim, callback, objs);
}

void UIManager::CloseLastUI(UIType uiType) { StackManager().CloseLastUIWindow(uiType); }

void UIManager::CloseAllUI(bool isPlayerAnim) {
  for (const auto& window : AllBut(Global<State>().s_UIs)) {
    // Closing one window may run code that closes another from the copied list, so each is checked
    // again first.
    if (GetIsExits(window)) CloseUIWindow(window, isPlayerAnim);
  }
}

void UIManager::OpenTip(const std::string& tip) {
  // If the tip window is already on top, its text is replaced instead of a second one opening.
  if (const auto window = OpenOrGet<TipWindow>()) window->InitTip(tip);
}

// Calls are not counted: with the mask on top a second show opens nothing, and one hide closes it.
void UIManager::ShowMask(bool isShow) {
  if (isShow) {
    OpenUIWindow(kMaskName);
  } else {
    CloseUIWindow(std::string(kMaskName));
  }
}

void UIManager::OpenTreasureChest(ChestTyep type) {
  // This runs when the enter animation completes, so after OnOpen. It does not run if the chest
  // window is already on top, because OpenUIWindow then returns early.
  OpenUIAsync<TreasureChestWindow>([type](UIWindowBase& window, const EventArgs&) {
    window.GetNode().Get<TreasureChestWindow>()->InitTreasureChest(type, false);
  });
}

Ref<UIWindowBase> UIManager::ShowUI(const Ref<UIWindowBase>& ui) {
  if (!ui) return nullptr;
  ui->windowStatus = Status::Open;
  UISystemEvent::Dispatch(ui, UIEvent::OnShow);
  Guard(ui->UIName() + " OnShow Exception: ", [&ui] {
    ui->Show();
    ui->OnShow();
  });
  return ui;
}

// The window stays in the open list and on the stack, so IsOpen remains true and ShowUI can bring
// it back.
Ref<UIWindowBase> UIManager::HideUI(const Ref<UIWindowBase>& ui) {
  if (!ui) return nullptr;
  ui->windowStatus = Status::Hide;
  UISystemEvent::Dispatch(ui, UIEvent::OnHide);
  Guard("", [&ui] {
    ui->Hide();
    ui->OnHide();
  });
  return ui;
}

// Windows are skipped by name, so every open instance of that name is left alone.
void UIManager::ShowOtherUI(const std::string& uiName) {
  for (const auto& window : AllBut(Global<State>().s_UIs, uiName)) ShowUI(window);
}

void UIManager::HideOtherUI(const std::string& uiName) {
  for (const auto& window : AllBut(Global<State>().s_UIs, uiName)) HideUI(window);
}

void UIManager::DestroyUI(const Ref<UIWindowBase>& ui) {
  Logger::Info("UIManager DestroyUI " + ui->GetNode().Name());
  Dispose(*ui);
}

void UIManager::DestroyAllActiveUI() {
  for (const auto& window : AllBut(Global<State>().s_UIs)) Dispose(*window);
}

void UIManager::DestroyAllHideUI() {
  for (const auto& window : AllBut(Global<State>().s_hideUIs)) Dispose(*window);
}

void UIManager::DestroyAllUI() {
  DestroyAllActiveUI();
  DestroyAllHideUI();
}

Ref<UIWindowBase> UIManager::GetUIWindowByEventKey(const std::string& eventKey) {
  const auto& windows = Open(eventKey.substr(0, eventKey.find_last_of("0123456789")));
  if (windows.empty()) Fail("UIManager: GetUIWindowByEventKey error dont find UI name: ->" + eventKey + "<-  ");
  // A name with no open window has failed above, whereas a key that matches none of the open ones
  // gives null.
  const auto found = std::ranges::find(windows, eventKey, [](const auto& window) { return window->UIEventKey(); });
  return found != windows.end() ? *found : nullptr;
}

Ref<UIBase> UIManager::GetUIBaseByEventKey(const std::string& eventKey) {
  Ref<UIBase> found;
  std::string path;
  // Each lookup uses the path so far: "Shop0_Item2_Icon1.x" loses its ".x", then finds window
  // "Shop0", its item "Shop0_Item2" and in that "Shop0_Item2_Icon1".
  for (const auto& piece : Split(Split(eventKey, '.').front(), '_')) {
    const bool isWindow = path.empty();
    path += isWindow ? piece : "_" + piece;
    Logger::Info("uiEventKey " + path);
    found = isWindow ? Ref<UIBase>(GetUIWindowByEventKey(path)) : found->GetItemByKey(path);
  }
  return found;
}

List<std::string> UIManager::GetCameraNames() {
  List<std::string> keys;
  for (const auto& rig : LayerManager().UICameraList) keys.push_back(rig->m_key);
  return keys;
}

Ref<Canvas> UIManager::GetCamera(const std::string& cameraKey) {
  return LayerManager().GetUICameraDataByKey(cameraKey).m_camera;
}

// The window's own cameraKey is unchanged, so ResetUICamera can undo this, and the next opening
// also returns it to its own rig.
void UIManager::ChangeUICamera(UIWindowBase& ui, const std::string& cameraKey) {
  LayerManager().SetLayer(ui, cameraKey);
}

void UIManager::SetEventSystemEnable(bool enable) { Input::SetEnabled(enable); }

}  // namespace game
