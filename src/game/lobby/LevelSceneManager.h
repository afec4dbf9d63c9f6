#pragma once

#include "game/activities/buttons/FuncEnum.h"
#include "game/shell/Singleton.h"
#include "game/tables/PlayerTables.h"

namespace game {

class FuncBtn;
enum class CharacterProfession;

/// The lobby's model: what is unlocked, what a new day resets, and the flags that its pages share.
class LevelSceneManager final : public Singleton<LevelSceneManager> {
 public:
  /// The war-soul rows that are ready to claim; 0 is an empty slot.
  using ZhanHunRewards = std::array<int, 2>;

  static bool FunctionIsUnLock(MenuKey key);
  static void ShowFunctionLockTips(MenuKey key);

  /// The lobby's part of the day change.
  void Reset();
  /// Starts a new season of the pass if the month has changed.
  static void ResetZhlData();

  void SetZhanHunData(ZhanHunRewards key) { zhunHunReward = key; }
  bool isZhunHunFull() const { return zhunHunReward[0] != 0 && zhunHunReward[1] != 0; }
  /// The fragments that summon a hero.
  int GetNeedDebris(CharacterProfession /*profession*/) const { return 1; }
  /// `sortBtn` also lays the button columns out again.
  void RefreshFuncBtn(FuncEnum kind, bool sortBtn);
  /// Every registered button decides again, and the columns are laid out again.
  void RefreshFuncBtns();

  ZhanHunRewards zhunHunReward{};
  bool shopAdRed = true;
  bool isShowShop = false;
  bool freeGiftRed = true;
  /// A hero was levelled up since the leaderboard last heard of it.
  bool isUpHero = false;
  std::map<FuncEnum, Ref<FuncBtn>> funcBtnDic;
};

}  // namespace game
