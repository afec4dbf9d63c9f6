/*
 * Shows the battle maps as swiped cards, with those above the player's level darkened and labelled
 * with the rank that opens them. Opening the window rebuilds the cards and then sets the paged
 * view to the player's current map. Page changes come back from the view through the static
 * Instance and update the title.
 */
#include "engine/audio/Audio.h"
#include "game/lobby/Ladder.h"
#include "game/player/UserData.h"
#include "game/shell/widgets/PagedView.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {
namespace {

struct MapCard {
  const char* title;
  const char* description;
  const char* lockText;
};

// There is one entry for each map from 0 to kLastMap, and a last one that stands for maps still to
// come.
constexpr std::array<MapCard, Ladder::kLastMap + 2> kCards = {{
    {"蛮荒草原", "一片荒芜的草原，是打架的好地方", ""},
    {"狂风沙漠", "时常刮起沙尘暴，据说有神秘宝藏", "白银1段位解锁"},
    {"极寒之地", "巨冷无比，常年积雪，寸步难行", "黄金1段位解锁"},
    {"剧毒沼泽", "沼泽表面风平浪静，实则危机重重", "铂金1段位解锁"},
    {"???", "", "暂未开放"},
}};

// An index past the end gets the placeholder card, and a negative one gets the first map.
const MapCard& CardAt(int index) { return kCards.at(Clamp(index, 0, Ladder::kLastMap + 1)); }

}  // namespace

/// One card of the map gallery.
class SelectMapItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(bgImg, infoText, stageText, lockObj, veilObj);
    BIND_PROPERTIES(mapImg);
  }

  void InitMap(int index) {
    bgImg->SetSprite(mapImg[index]);
    // If the player's level gives map 1, cards 0 and 1 are open and those from 2 on are locked.
    Ladder::MapOf(UserData::GetLevel()) < index ? UpLock(index) : UpUnlock();
    infoText->SetText(CardAt(index).description);
    infoText->SetActive(index <= Ladder::kLastMap);
  }

 private:
  void UpUnlock() {
    lockObj->SetActive(false);
    stageText->SetActive(false);
    veilObj->SetActive(false);
  }

  void UpLock(int index) {
    // Half brightness keeps a locked map recognisable, while zero turns the placeholder's picture
    // fully black.
    const float shade = index <= Ladder::kLastMap ? 0.5F : 0;
    lockObj->SetActive(true);
    stageText->SetActive(true);
    stageText->SetText(CardAt(index).lockText);
    bgImg->SetColor({shade, shade, shade, 1});
    veilObj->SetActive(index > Ladder::kLastMap);
  }

  Ref<Image> bgImg;
  Ref<Text> infoText, stageText;
  Ref<Node> lockObj;
  /// Stars and mist over the blacked-out picture of a map still to come.
  Ref<Node> veilObj;
  // Indexed by card number, so it needs a picture for each of the itemNum cards, the placeholder
  // included.
  List<Sprite> mapImg;
};

/// The map gallery's swiped cards.
class SelectMapScrollView final : public PagedView {
 private:
  void OnPageChanged(int page, bool init) override;
};

/// Shows the battle maps; which one a battle uses follows from the player's level.
class SelectMapWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(scorellView, mapObj, mapObjParent, titleText);
    BIND_PROPERTIES(itemNum);
    BIND_HANDLERS(OnClickTurn);
  }

  void OnOpen() override {
    Instance = this;
    // The cards of an earlier opening go first, or they would pile up. New cards also pick up a
    // level gained since then.
    mapObjParent->DestroyChildren();
    FillCells<SelectMapItem>(mapObjParent, mapObj, itemNum,
                             [](SelectMapItem& card, int index) { card.InitMap(index); });
    After(0.01F, [this] { scorellView->InitManager(itemNum, Ladder::MapOf(UserData::GetLevel()), false); });
  }

  void ChangePage(int index) {
    Audio::Play("menu");
    titleText->SetText(CardAt(index).title);
  }

  // The step is added to the current page, so 1 turns forward and -1 turns back.
  void OnClickTurn(int step) { scorellView->ChangePage(scorellView->GetPageNum() + step, true); }

  static inline Ref<SelectMapWindow> Instance;

 private:
  Ref<SelectMapScrollView> scorellView;
  Prefab mapObj;
  Ref<Node> mapObjParent;
  Ref<Text> titleText;
  int itemNum = 5;
};

// Defined down here because it needs the complete SelectMapWindow.
void SelectMapScrollView::OnPageChanged(int page, bool /*init*/) {
  if (SelectMapWindow::Instance) SelectMapWindow::Instance->ChangePage(page);
}

REGISTER_COMPONENT(SelectMapItem);
REGISTER_COMPONENT(SelectMapScrollView);
REGISTER_WINDOW(SelectMapWindow);

}  // namespace game
