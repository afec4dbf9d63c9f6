#pragma once

#include "game/Game.h"

namespace engine {
class ScrollView;
class Slider;
}  // namespace engine

namespace game {

class LevelScrollView;
enum class MenuKey;

/// One tab of the lobby's tab strip.
class MainBtn final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnClickBtn();

  Ref<Text> name;
  int iPage = 0;
};

/// The lobby: five swiped pages, their tabs and the top bar. At its start it announces and pays out what is due.
class LevelScene final : public Component {
 public:
  static constexpr int kShopPage = 0, kHeroPage = 1, kMainPage = 2, kFollowerPage = 3, kActivityPage = 4,
                       kPageCount = 5;
  /// The cooldown by which life comes back.
  static constexpr const char* kLifeTimer = "LifeTime";

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFirstRun() override;
  void OnFrame() override;

  /// `init` marks the first placement, which makes no sound.
  void ChangePage(int index, bool init = false);
  void SelectBtn(int index, bool init);
  void OnScrollViewChangePageCallback(int page);
  /// Scrolls the shop page; a time of 0 jumps.
  void ScrollToPos(Vec2 pos, float time);

  void RefreshUserLife();
  void RefreshUserDiamond();
  void RefreshUserCoin();
  void RefreshUserOfflineCoin();
  void RefreshName();
  void RefreshSettingRed();
  void RefreshActivityRed();

  void ShowTopTip(const std::string& tip);
  static void ShowCertification();
  static void PlayHaptic(int type);
  static void InitQuality();
  static void TrackingEvent();

  static inline Ref<LevelScene> Instance;
  bool initEnd = false;
  int selectBtnIndex = -1;
  Ref<LevelScrollView> levelScrollView;
  Ref<ScrollView> shopScroll;
  /// The root of the lobby guide.
  Ref<Node> gameGuid;

 private:
  bool AnnounceFirstUnlock();
  void OpenFirstPage(bool unlockAnnounced);
  void DispatchGuide();

  void LayOutPages();
  void AnimateTab(int tab, int selected);
  void OnScrollScrollBarValueChange(float position);
  void RegenerateLife();

  /// The strip of pages; its backgrounds run from left of the first page to right of the last.
  Ref<Node> content;
  List<Ref<Node>> backgrounds, pages;
  Ref<Node> topTrs, contentTrs;
  /// The screen size for which the pages were laid out.
  Vec2 laidOutFor{0};
  float topBarY = 0;

  List<Ref<MainBtn>> btnList;
  List<Ref<Node>> lineList;
  Ref<Slider> slider;
  Ref<Node> activityRedTip, setRed;
  Ref<Image> tipObj;
  Ref<Text> tipText, lifeNum, lifeTime, diamondNum, gold1Num, gold2Num, nameText;

  bool isTimeLife = false;
  /// The seconds in which one life comes back.
  int timer = 300;
};

}  // namespace game
