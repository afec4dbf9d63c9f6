/*
 * Manages the child items of a UI element: builds them from prefabs, finds them by node name,
 * position or event key, and destroys them, with m_ChildList as the shared record. A new item is
 * named after its parent's event key, so nested items carry a path that GetItemByKey can match.
 * The same code lifts nodes above the windows for a guide, and notes each node's earlier sorting
 * in m_GuideList so that cancelling can restore it.
 */
#include "game/shell/windows/UIBase.h"

namespace game {
namespace {

/// Where the sort orders of guide mode begin: above every window layer.
constexpr int kGuideSortOrder = 1000;

}  // namespace

Ref<UIBase> UIBase::CreateItem(const std::string& itemName, const std::string& prantName) {
  return CreateItem(Prefab::Load(itemName), GetElement(prantName));
}

Ref<UIBase> UIBase::CreateItem(const Prefab& itemObj, const Ref<Node>& parent) {
  const auto object = itemObj.Instantiate(parent);
  object->SetLocalScale(1);
  object->SetLocalPosition(Vec3(0));
  const auto item = object->Get<UIBase>();
  if (!item) Fail("CreateItem Error : ->" + object->Name() + "<- don't have UIBase Component!");
  // DestroyItem leaves this counter alone, so after items 0, 1 and 2 the next gets 3 even if 1 is
  // gone. CleanItem starts it again at 0.
  item->Init(m_childUIIndex++);
  item->SetUIName(UIEventKey() + "_" + item->UIName());
  m_ChildList.push_back(item);
  return item;
}

void UIBase::DestroyItem(const Ref<UIBase>& item, float delay) {
  // The handle may be an element of m_ChildList itself, so the object is taken from it before
  // Remove alters the list.
  UIBase& doomed = *item;
  if (!m_ChildList.Remove(&doomed)) return;
  doomed.RemoveAllListener();
  doomed.OnUIDestroy();
  doomed.GetNode().Destroy(delay);
}

void UIBase::CleanItem() {
  for (const auto& item : m_ChildList.Snapshot()) DestroyItem(item);
  m_childUIIndex = 0;
}

Ref<Node> UIBase::GetItem(const std::string& itemName) {
  Ref<UIBase> item = this;
  for (const auto& step : Split(itemName, '.')) {
    const auto pieces = Split(Replace(step, "]", ""), '[');
    // For "a[2].b" the first step splits into "a" and "2" and asks for the third child named a;
    // the second takes the first child named b inside that.
    item = item->GetItemByIndex(pieces[0], pieces.Count() > 1 ? ParseInt(pieces[1]) + 1 : 1);
  }
  return item->GetNode();
}

Ref<UIBase> UIBase::GetItemByIndex(const std::string& itemName, int index) {
  for (const auto& item : m_ChildList) {
    if (item->GetNode().Name() == itemName && --index == 0) return item;
  }
  FailItem(itemName);
}

Ref<UIBase> UIBase::GetItemByKey(const std::string& uiEvenyKey) {
  for (const auto& item : m_ChildList) {
    if (item->UIEventKey() == uiEvenyKey) return item;
  }
  FailItem(uiEvenyKey);
}

bool UIBase::GetItemIsExist(const std::string& itemName) {
  return std::ranges::any_of(m_ChildList, [&itemName](const auto& item) { return item->GetNode().Name() == itemName; });
}

void UIBase::FailItem(const std::string& itemName) {
  Fail(UIName() + " GetItem Exception Dont find Item: " + itemName);
}

void UIBase::SetGuideMode(const Ref<Node>& go, int order) {
  if (std::ranges::find(m_GuideList, go, &GuideChangeData::element) != m_GuideList.end()) {
    return Logger::Error("m_CreateCanvasDict " + go->Path());
  }
  const auto existing = go->Get<SortOverride>();
  // A node without an enabled SortOverride counts as created here, so cancelling switches the
  // override off again.
  const bool isCreateCanvas = !existing || !existing->IsEnabled();
  const auto sorting = go->GetOrAdd<SortOverride>();
  m_GuideList.push_back({go, isCreateCanvas, sorting->sortOrder});
  sorting->SetEnabled(true);
  sorting->sortOrder = kGuideSortOrder + order;
}

void UIBase::SetItemGuideModeByIndex(const std::string& itemName, int index, int order) {
  SetGuideMode(GetItemByIndex(itemName, index)->GetNode(), order);
}

void UIBase::CancelGuideModel(const Ref<Node>& go) {
  if (!go) return Logger::Error("go is null");
  const auto change = std::ranges::find(m_GuideList, go, &GuideChangeData::element);
  if (change == m_GuideList.end()) return Logger::Error("m_CreateCanvasDict.ContainsKey(go) is error");
  const auto sorting = go->Get<SortOverride>();
  sorting->sortOrder = change->OldSortingOrder;
  sorting->SetEnabled(!change->isCreateCanvas);
  m_GuideList.erase(change);
}

void UIBase::ClearGuideModel() {
  // Cancelling erases from m_GuideList, hence the snapshot. It returns early for a null element,
  // and the clear below drops such entries.
  for (const auto& change : m_GuideList.Snapshot()) CancelGuideModel(change.element);
  for (const auto& item : m_ChildList) item->ClearGuideModel();
  m_GuideList.clear();
}

}  // namespace game
