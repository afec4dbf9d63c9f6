/*
 * Gives a window or item access to its elements by name and keeps track of the listeners it adds.
 * `Init` sets the identity and builds the name table before `OnInit` runs, so the hook can already
 * use both. Setters go through `GetElement` or `GetPart`, and so fail on an unknown name. Click
 * listeners are registered under a key made from the window's name and id, and `DestroyUI` drops
 * them along with the event listeners.
 */
#include "game/shell/windows/UIBase.h"

#include "engine/render/WorldGraphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/InputEvents.h"

namespace game {

REGISTER_COMPONENT(UIBase);

void UIBase::Bind(Binder& bind) { BIND_OPTIONAL_FIELDS(m_objectList); }

void UIBase::Init(int id) {
  m_UIID = id;
  // Drops a name given earlier through `SetUIName`; the next `UIName` call takes the node's name
  // again.
  m_UIName.clear();
  CreateObjectTable();
  OnInit();
}

// Listeners go before the items and before `OnUIDestroy`, so nothing registered through this class
// is still attached when that hook runs.
void UIBase::DestroyUI() {
  ClearGuideModel();
  RemoveAllListener();
  CleanItem();
  OnUIDestroy();
}

const std::string& UIBase::UIName() {
  if (m_UIName.empty()) m_UIName = GetNode().Name();
  return m_UIName;
}

void UIBase::CreateObjectTable() {
  m_objects.clear();
  m_objectsPostion.clear();
  for (int index = 0; index < m_objectList.Count(); ++index) {
    const auto& element = m_objectList[index];
    if (!element) {
      Logger::Warning(Str(UIName(), " m_objectList[", index, "] is Null !"));
    } else if (!m_objects.emplace(element->Name(), element).second) {
      // Of two elements with the same name, the first stays in the table and the later one can't
      // be reached by name.
      Logger::Error("CreateObjectTable ContainsKey ->" + element->Name() + "<-");
    } else {
      // Remembers where the element stood when the table was built, so it can be put back after
      // being moved.
      m_objectsPostion[element->Name()] = element->AnchoredPosition();
    }
  }
}

// Tidies the list itself: drops nulls and repeated nodes, then sorts by name regardless of case.
// "b", null, "A" becomes "A", "b". The name table isn't rebuilt here.
void UIBase::ClearObject() {
  List<Ref<Node>> kept;
  for (const auto& element : m_objectList) {
    if (element && !kept.Contains(element)) kept.push_back(element);
  }
  std::ranges::stable_sort(kept, {}, [](const auto& element) { return ToLower(element->Name()); });
  m_objectList = std::move(kept);
}

Ref<Node> UIBase::GetElement(const std::string& name) {
  // Lets a look-up work before `Init` has built the table.
  if (m_objects.empty()) CreateObjectTable();
  if (!HaveObject(name)) Fail("GetElement error: " + UIName() + " dont find ->" + name + "<-");
  if (!m_objects.at(name)) Fail("GetElement error: " + UIName() + " m_objects[" + name + "] is null !!");
  return m_objects.at(name);
}

// Returns the position recorded by `CreateObjectTable`, not the present one, and unlike
// `GetElement` doesn't build the table when it is empty.
Vec2 UIBase::GetElementPostion(const std::string& name) {
  if (!m_objectsPostion.contains(name)) Fail("GetElementPostion error: " + UIName() + " dont find ->" + name + "<-");
  return m_objectsPostion.at(name);
}

Vec3 UIBase::GetPosition(const std::string& name, bool islocal) {
  return islocal ? GetElement(name)->LocalPosition() : GetElement(name)->Position();
}

void UIBase::SetText(const std::string& name, std::string text) { GetPart<Text>(name)->SetText(std::move(text)); }
void UIBase::SetTextColor(const std::string& name, Color color) { GetPart<Text>(name)->SetColor(color); }
void UIBase::SetImageColor(const std::string& name, Color color) { GetPart<Image>(name)->SetColor(color); }
void UIBase::SetImageAlpha(const std::string& name, float alpha) { GetPart<Image>(name)->SetAlpha(alpha); }
void UIBase::SetInputText(const std::string& name, const std::string& text) {
  GetPart<InputField>(name)->SetText(text);
}
void UIBase::SetMeshText(const std::string& name, std::string text) {
  GetPart<WorldText>(name)->SetText(std::move(text));
}
void UIBase::SetSlider(const std::string& name, float value) { GetPart<Slider>(name)->SetValue(value); }
void UIBase::SetActive(const std::string& name, bool active) { GetElement(name)->SetActive(active); }
void UIBase::SetEnabeled(const std::string& name, bool enabled) { GetPart<Button>(name)->SetEnabled(enabled); }
void UIBase::SetButtonInteractable(const std::string& name, bool interactable) {
  GetPart<Button>(name)->SetInteractable(interactable);
}
// Sets the height as well as the width, so a caller must pass both.
void UIBase::SetWidth(const std::string& name, float width, float height) {
  GetElement(name)->SetSizeDelta({width, height});
}
// The value counts for both sides: 10 gives a width delta of -20.
void UIBase::SetRectWidth(const std::string& name, float value, float height) { SetWidth(name, -2 * value, height); }
void UIBase::SetAnchoredPosition(const std::string& name, float x, float y) {
  GetElement(name)->SetAnchoredPosition({x, y});
}
void UIBase::SetScale(const std::string& name, float x, float y, float z) {
  GetElement(name)->SetLocalScale({x, y, z});
}

void UIBase::SetPosition(const std::string& name, float x, float y, float z, bool islocal) {
  islocal ? GetElement(name)->SetLocalPosition({x, y, z}) : GetElement(name)->SetPosition({x, y, z});
}

void UIBase::SetTextByLangeage(const std::string& textID, const std::string& contentID, const List<std::string>& objs,
                               const std::string& moduleName) {
  SetText(textID, LanguageManager::GetContent(moduleName, contentID, objs));
}

void UIBase::AddOnClickListener(const std::string& buttonName, ClickCallback callback, const std::string& parm) {
  AddOnClickListenerByCreate(GetPart<Button>(buttonName), buttonName, callback, parm);
}

void UIBase::AddOnClickListenerByCreate(const Ref<Button>& button, const std::string& compName, ClickCallback callback,
                                        const std::string& parm) {
  // Held by pointer, so the reference that `GetClickRegisterInfo` returns stays valid while the
  // list grows.
  m_OnClickEvents.push_back(std::make_shared<InputButtonClickRegisterInfo>(
      InputButtonClickRegisterInfo{InputUIOnClickEvent(UIEventKey(), compName, parm), callback, button}));
  m_OnClickEvents.back()->AddListener();
}

// The key is built from the present name and id, while a registered event keeps the key it was
// added with. After a rename or a new id, older registrations are no longer found.
InputButtonClickRegisterInfo& UIBase::GetClickRegisterInfo(const std::string& buttonName, ClickCallback callback,
                                                           const std::string& parm) {
  const std::string key = InputUIOnClickEvent::GetEventKey(UIEventKey(), buttonName, parm);
  for (const auto& info : m_OnClickEvents) {
    // Both must match, as one button can have several callbacks under the same key.
    if (info->event.EventKey() == key && info->callBack == callback) return *info;
  }
  Fail("GetClickRegisterInfo Exception not find RegisterInfo by " + buttonName + " parm " + parm);
}

void UIBase::RemoveOnClickListener(const std::string& buttonName, ClickCallback callback, const std::string& parm) {
  auto* info = &GetClickRegisterInfo(buttonName, callback, parm);
  // Must come before the erase, which may free the info.
  info->RemoveListener();
  // Compares addresses, so if the same callback was added twice, only one registration goes.
  std::erase_if(m_OnClickEvents, [info](const auto& each) { return each.get() == info; });
}

bool UIBase::GetRegister(const std::string& eventKey) const {
  return std::ranges::none_of(m_OnClickEvents,
                              [&eventKey](const auto& info) { return info->event.EventKey() == eventKey; });
}

void UIBase::AddEventListener(const EventKey& event, EventBus::Listener handle) {
  m_EventListeners.push_back(EventBus::Add(event, std::move(handle)));
}

void UIBase::RemoveAllListener() {
  // The lists are emptied before their entries are removed, so a second call finds nothing to do.
  for (const ListenerId listener : std::exchange(m_EventListeners, {})) EventBus::Remove(listener);
  for (const auto& info : std::exchange(m_OnClickEvents, {})) info->RemoveListener();
}

}  // namespace game
