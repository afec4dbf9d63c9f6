/*
 * Lays the lobby's pages side by side and keeps the tabs, the paged view and each page's own
 * refreshes in step. A tab press goes through ChangePage, which selects the tab and then turns the
 * view; the view reports its pages through OnPageChanged and a callback that animates the tabs.
 * Both routes meet in SelectBtn, where selectBtnIndex stops the same page from being handled twice
 * running. The activity red dot follows one saved day, written when ChangePage opens that page and
 * compared on refresh.
 */
#include "engine/audio/Audio.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/activities/ranks/RankManager.h"
#include "game/heroes/followers/Soldier.h"
#include "game/heroes/roster/General.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/LevelScrollView.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shop/page/Shop.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

/// How far the backgrounds reach beyond the pages, above and below together.
constexpr float kBackgroundBleed = 300;
constexpr float kTallTopBarY = -100;
constexpr float kTallPageDrop = 60;

// The tab strip has six slots, and the selected tab takes two.
constexpr float kSlotWidth = 120;
constexpr float kSmallTabScale = 0.7F;
// Slot centres run from x = -300 for slot 0 to x = 300 for slot 5.
Vec2 Slot(int index) { return {-300 + kSlotWidth * static_cast<float>(index), 20}; }

Saved<std::string> ActivitySeenDay() { return {"Activity", "RedShowTime"}; }

void PlaceAtX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

}  // namespace

REGISTER_COMPONENT(MainBtn);
REGISTER_COMPONENT(LevelScrollView);

void MainBtn::Bind(Binder& bind) {
  BIND_FIELDS(name);
  BIND_PROPERTIES(iPage);
  BIND_HANDLERS(OnClickBtn);
}

void MainBtn::OnClickBtn() {
  LevelScene::Instance->ChangePage(iPage, false);
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->GuideOnClickBtn();
}

void LevelScrollView::OnFirstRun() { InitManager(LevelScene::kPageCount, LevelScene::kMainPage, false, true); }

void LevelScrollView::OnPageChanged(int page, bool init) {
  LevelScene& lobby = *LevelScene::Instance;
  if (page == LevelScene::kShopPage) lobby.shopScroll->SetEnabled(true);
  if (page == LevelScene::kFollowerPage && Soldier::Instance) Soldier::Instance->UpSoldier();
  lobby.SelectBtn(page, init);
}

void LevelScene::LayOutPages() {
  laidOutFor = GetDevice().screenSize;
  const Vec2 design = Canvas::kDesignSize;
  const float aspect = laidOutFor.x / laidOutFor.y;
  // On a screen with 1.2 times the design's aspect, width and height both grow by 1.2. A narrower
  // screen keeps the design width and gains only height.
  const float widening = std::max(aspect * design.y / design.x, 1.0F);
  const float width = design.x * widening;
  const float height = widening > 1 ? design.y * widening : design.x / aspect;

  content->SetSize({width * kPageCount, content->Size().y});
  for (int index = 0; index < backgrounds.Count(); ++index) {
    backgrounds[index]->SetSize({width, height + kBackgroundBleed});
    // The backgrounds start one page further left than the pages do, so background 1 is the one
    // behind page 0.
    PlaceAtX(*backgrounds[index], width * static_cast<float>(index - 1 - kMainPage));
  }
  for (int page = 0; page < kPageCount; ++page) PlaceAtX(*pages[page], width * static_cast<float>(page - kMainPage));

  const bool isTall = GameEntry::GetFullWindow();
  topTrs->SetAnchoredPosition({0, isTall ? kTallTopBarY : topBarY});
  contentTrs->SetOffsets(contentTrs->OffsetMin(), {0, isTall ? -kTallPageDrop : 0});
}

void LevelScene::ChangePage(int index, bool init) {
  SelectBtn(index, init);
  levelScrollView->ChangePage(index, true, init);
  if (index != kActivityPage || !activityRedTip->IsActive()) return;
  activityRedTip->SetActive(false);
  ActivitySeenDay().Set(UserData::GetDay());
}

void LevelScene::SelectBtn(int index, bool init) {
  // Swapping the index in before the test means that a second report of the same page ends here,
  // and the sound isn't repeated.
  if (std::exchange(selectBtnIndex, index) == index) return;
  auto& manager = LevelSceneManager::Instance();
  if (index == kShopPage) {
    manager.isShowShop = true;
  } else if (manager.isShowShop) {
    // isShowShop stays set here, so after one visit to the shop this runs on every later move to
    // another page.
    manager.shopAdRed = false;
  }
  if (!init) Audio::Play("menu");
}

void LevelScene::OnScrollViewChangePageCallback(int page) {
  for (int tab = 0; tab < kPageCount; ++tab) AnimateTab(tab, page);
  // The page is tested first, so isUpHero stays set through visits to other pages and is cleared,
  // with one upload, on reaching the main page.
  if (page == kMainPage && std::exchange(LevelSceneManager::Instance().isUpHero, false)) {
    RankManager::Instance().SendServerData("武将升级");
  }
  if (page == kHeroPage && General::Instance) General::Instance->RefreshHeroList();
}

void LevelScene::AnimateTab(int tab, int selected) {
  const auto& button = btnList[tab];
  const bool isLeft = tab < selected;
  const bool isSelected = tab == selected;
  // Tabs right of the selected one move over by a slot to make room for its double width. With tab
  // 2 selected, the tabs rest at x = -300, -180, 0, 180 and 300.
  const Vec2 shift(isLeft ? 0 : isSelected ? kSlotWidth / 2 : kSlotWidth, 0);
  tween::AnchorMove(button, Slot(tab) + shift, isLeft ? 0.3F : 0.4F);
  tween::Scale(button, isSelected ? 1 : kSmallTabScale, 0.3F);
  tween::Kill(button->name);
  tween::Fade(button->name, isSelected ? 1 : 0, isSelected ? 0.3F : 0.15F);
  if (lineList.HasIndex(tab))
    tween::AnchorMove(lineList[tab], {Slot(tab).x + kSlotWidth * (isLeft ? 0.5F : 1.5F), 0}, 0.3F);
}

// The slider covers only 0 to 0.4: a position of 0.5 gives 0.2, and anything from 1 up stays at
// 0.4.
void LevelScene::OnScrollScrollBarValueChange(float position) { slider->SetValue(Clamp(position / 2.5F, 0, 0.4F)); }

void LevelScene::ScrollToPos(Vec2 pos, float time) {
  // Every position is a place on the buy tab.
  if (Shop::Instance) Shop::Instance->OnClickBuyShop();
  // A scroll still running would pull the view away from the new position.
  tween::Kill(shopScroll);
  if (time <= 0) return shopScroll->SetNormalizedPosition(pos);
  tween::Scroll(shopScroll, pos, time);
}

void LevelScene::RefreshActivityRed() {
  if (UserData::GetLevel() < DataGameData::Row("A").Int(GameDataType::UnLockActivity)) return;
  activityRedTip->SetActive(ActivitySeenDay().Get() != UserData::GetDay());
}

}  // namespace game
