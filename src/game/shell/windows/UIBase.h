#pragma once

#include "game/Game.h"

namespace game {

class InputUIOnClickEvent;
struct InputButtonClickRegisterInfo;

/// A window or an item of one: its identity, and access by name to the elements marked `field="m_objectList"`.
/// The game's windows reach their elements through their own fields instead.
class UIBase : public Component {
 public:
  using ClickCallback = void (*)(const InputUIOnClickEvent&);

  void Bind(Binder& bind) override;
  void Init(int id);
  /// Once, when the window is built.
  virtual void OnInit() {}
  virtual void OnUIDestroy() {}
  void DestroyUI();

  int UIID() const { return m_UIID; }
  const std::string& UIName();
  void SetUIName(std::string name) { m_UIName = std::move(name); }
  std::string UIEventKey() { return UIName() + Str(m_UIID); }

  // Elements. A look-up that fails throws.
  void CreateObjectTable();
  void ClearObject();
  bool HaveObject(const std::string& name) const { return m_objects.contains(name); }
  Ref<Node> GetElement(const std::string& name);
  Vec2 GetElementPostion(const std::string& name);
  Vec3 GetPosition(const std::string& name, bool islocal);
  /// The element's image, text, button, toggle, slider or any other component.
  template <class T>
  Ref<T> GetPart(const std::string& name) {
    const auto part = GetElement(name)->Get<T>();
    if (!part) Fail("Get" + ComponentRegistry::NameOf(typeid(T)) + " ->" + name + "<- is Null !");
    return part;
  }
  void SetSizeDelta(float w, float h) { GetNode().SetSizeDelta({w, h}); }
  void SetText(const std::string& name, std::string text);
  void SetTextColor(const std::string& name, Color color);
  void SetImageColor(const std::string& name, Color color);
  void SetImageAlpha(const std::string& name, float alpha);
  void SetInputText(const std::string& name, const std::string& text);
  void SetMeshText(const std::string& name, std::string text);
  void SetSlider(const std::string& name, float value);
  using Component::SetActive;
  void SetActive(const std::string& name, bool active);
  void SetEnabeled(const std::string& name, bool enabled);
  void SetButtonInteractable(const std::string& name, bool interactable);
  void SetWidth(const std::string& name, float width, float height);
  void SetRectWidth(const std::string& name, float value, float height);
  void SetPosition(const std::string& name, float x, float y, float z, bool islocal);
  void SetAnchoredPosition(const std::string& name, float x, float y);
  void SetScale(const std::string& name, float x, float y, float z);
  void SetTextByLangeage(const std::string& textID, const std::string& contentID, const List<std::string>& objs = {},
                         const std::string& moduleName = "default");

  // Listeners, all dropped together when the window closes.
  void AddOnClickListener(const std::string& buttonName, ClickCallback callback, const std::string& parm = {});
  void AddOnClickListenerByCreate(const Ref<Button>& button, const std::string& compName, ClickCallback callback,
                                  const std::string& parm = {});
  InputButtonClickRegisterInfo& GetClickRegisterInfo(const std::string& buttonName, ClickCallback callback,
                                                     const std::string& parm);
  void RemoveOnClickListener(const std::string& buttonName, ClickCallback callback, const std::string& parm = {});
  /// True when no click is registered under that key.
  bool GetRegister(const std::string& eventKey) const;
  void AddEventListener(const EventKey& event, EventBus::Listener handle);
  virtual void RemoveAllListener();

  // Items: child elements built from layouts of their own.
  Ref<UIBase> CreateItem(const std::string& itemName, const std::string& prantName);
  Ref<UIBase> CreateItem(const Prefab& itemObj, const Ref<Node>& parent);
  void DestroyItem(const Ref<UIBase>& item, float delay = 0);
  void CleanItem();
  /// By a path such as "list.row[2]".
  Ref<Node> GetItem(const std::string& itemName);
  /// `index` counts from 1.
  Ref<UIBase> GetItemByIndex(const std::string& itemName, int index);
  Ref<UIBase> GetItemByKey(const std::string& uiEvenyKey);
  bool GetItemIsExist(const std::string& itemName);

  // Guide mode lifts single elements above every window.
  void SetGuideMode(const Ref<Node>& go, int order = 1);
  void SetGuideMode(const std::string& objName, int order = 1) { SetGuideMode(GetElement(objName), order); }
  void SetItemGuideMode(const std::string& itemName, int order = 1) { SetGuideMode(GetItem(itemName), order); }
  void SetItemGuideModeByIndex(const std::string& itemName, int index, int order = 1);
  void SetSelfGuideMode(int order = 1) { SetGuideMode(GetNode(), order); }
  void CancelGuideModel(const Ref<Node>& go);
  void ClearGuideModel();

 private:
  struct GuideChangeData {
    Ref<Node> element;
    bool isCreateCanvas;
    int OldSortingOrder;
  };

  [[noreturn]] void FailItem(const std::string& itemName);

  int m_UIID = -1;
  std::string m_UIName;
  List<Ref<Node>> m_objectList;
  std::map<std::string, Ref<Node>> m_objects;
  std::map<std::string, Vec2> m_objectsPostion;
  List<ListenerId> m_EventListeners;
  List<std::shared_ptr<InputButtonClickRegisterInfo>> m_OnClickEvents;
  List<Ref<UIBase>> m_ChildList;
  int m_childUIIndex = 0;
  List<GuideChangeData> m_GuideList;
};

}  // namespace game
