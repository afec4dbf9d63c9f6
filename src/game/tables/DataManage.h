#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// The state that a run carries from scene to scene; above all a match's result, until the lobby has paid it.
class DataManage final : public Singleton<DataManage> {
 public:
  static constexpr int kMainPage = 2;
  static constexpr int GribWidth = 9;
  static constexpr int GribHeight = 9;

  /// Whether tables are read from the working directory in place of the assets.
  static bool GetIsLocalData() { return IsWindows(); }
  /// Any nickname of the name table; draws may repeat.
  static std::string GetRandmoName();

  /// Also set while a defence window holds the run.
  bool isGameOver = false;
  /// The standing in a lost match; 0 is first.
  int iRanking = 1;
  /// Tells the lobby to pay the gold and the pass score when it starts.
  bool changeLevelSceneAddGold = false;
  /// Before the multiplier.
  double addGoldNum = 0;
  int addGoldTimes = 1;
  int addZhlScore = 0;
  /// The lobby page to return to: 0 shop, 1 heroes, 2 main, 3 followers, 4 activities.
  int PageNum = kMainPage;
  int addGemNum = 0;
  int addCupNum = 0;
  /// The names of the next match's computer teams; team t takes entry t - 2.
  List<std::string> userName;
};

}  // namespace game
