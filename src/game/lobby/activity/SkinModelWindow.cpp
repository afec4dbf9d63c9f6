/*
 * Lets the player swipe through the melee skins and choose one. Two states are kept apart: the
 * page in view, which comes from the paged view, and the chosen skin, which is saved in
 * MeleeSelectModel. OnSelectModel redraws the cells, the name and the model for a page, and runs
 * both on page changes and after a choice. Closing the window updates the skin name on the
 * activity page.
 */
#include "engine/render/ModelView.h"
#include "game/battle/units/SoldierData.h"
#include "game/lobby/activity/LevelSceneActivity.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/PagedView.h"
#include "game/shell/widgets/Tabs.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {
namespace {

constexpr int kModelCount = 5;
constexpr float kInViewScale = 1.2F, kScaleSeconds = 0.2F;
const Color kChosen{1, 1, 0.4F, 1}, kPlain{1, 1, 1, 1};

}  // namespace

class SkinModelWindow;

/// One skin in the chooser's strip.
class SkinModelItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(heroIcon, selectImage, downImg, select, battleBtn);
    BIND_HANDLERS(OnClickBattleBtn);
  }

  void InitModel(int index, const Ref<SkinModelWindow>& parent) {
    m_index = index;
    m_parent = parent;
    heroIcon->SetSprite(Str("UI/SkinModelWindow/skin_model_", index));
  }

  // With skin 1 chosen and page 3 in view, cell 3 grows and offers its button, while cell 1 keeps
  // the chosen tint and mark. The button is hidden on the chosen skin, as pressing it would change
  // nothing.
  void UpHero(int nowIndex) {
    const bool isInView = m_index == nowIndex, isChosen = m_index == saved::MeleeSelectModel().Get();
    tween::Scale(heroIcon, isInView ? kInViewScale : 1, kScaleSeconds);
    selectImage->SetActive(isInView);
    selectImage->SetColor(isChosen ? kChosen : kPlain);
    downImg->SetColor(isChosen ? kChosen : kPlain);
    battleBtn->SetActive(isInView && !isChosen);
    select->SetActive(isChosen);
  }

 private:
  void OnClickBattleBtn();

  Ref<Image> heroIcon, selectImage, downImg;
  Ref<Node> select, battleBtn;
  int m_index = 0;
  Ref<SkinModelWindow> m_parent;
};

/// Lets the player choose the skin that their team wears in the melee.
class SkinModelWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(modelName, modelItem, modelParent, tabGroup, scorellView, modeObj);
    BIND_HANDLERS(OnClickPoint);
  }

  void OnOpen() override {
    // The cells are built at the first opening only; later ones find the list filled and keep the
    // page last viewed.
    if (!modelList.empty()) return;
    FillCells<SkinModelItem>(modelParent, modelItem, kModelCount, [this](SkinModelItem& cell, int index) {
      modelList.push_back(cell);
      cell.InitModel(index, this);
    });
    // Set before InitManager, so the callback is in place when the view goes to its starting page.
    scorellView->funChangePage = Weak([this](int page) { OnSelectModel(page); });
    scorellView->InitManager(kModelCount, saved::MeleeSelectModel().Get(), true);
  }

  void OnClose() override {
    if (LevelSceneActivity::Instance) LevelSceneActivity::Instance->RefreshMeleeBtnText();
  }

  void OnSelectModel(int nowPage) {
    tabGroup->SetTabSelect(nowPage);
    for (const Ref<SkinModelItem>& cell : modelList) cell->UpHero(nowPage);
    modelName->SetText(GameEntry::GetModelName(nowPage));
    // Needs a model view for each of the kModelCount pages; just the one in view is active.
    for (int index = 0; index < kModelCount; ++index) modeObj[index]->SetActive(index == nowPage);
    // Loading a model again would restart its clip.
    if (modeObj[nowPage]->GetModel()) return;
    // A model is loaded when its page is first shown. The page number serves directly as the
    // ModelType value, so the two orders must match.
    modeObj[nowPage]->SetModel(SoldierData::GetSkinPath(static_cast<ModelType>(nowPage)));
  }

 private:
  void OnClickPoint(int index) { scorellView->ChangePage(index, true); }

  Ref<Text> modelName;
  Prefab modelItem;
  Ref<Node> modelParent;
  Ref<TabGroup> tabGroup;
  Ref<PagedView> scorellView;
  List<Ref<SkinModelItem>> modelList;
  List<Ref<ModelView>> modeObj;
};

void SkinModelItem::OnClickBattleBtn() {
  // Saved before the redraw, because UpHero reads the chosen skin back from the record.
  saved::MeleeSelectModel().Set(m_index);
  m_parent->OnSelectModel(m_index);
}

REGISTER_COMPONENT(SkinModelItem);
REGISTER_WINDOW(SkinModelWindow);

}  // namespace game
