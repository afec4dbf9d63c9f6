#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class CountdownLabel;
class RankBoard;
class RewardRow;

/// The three leaderboards, side by side.
class RankListWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void RefreshView();
  /// 0 is this server, and 1 all of them.
  void OnClickServerBtn(int index);
  void OnClickTips();

 private:
  enum class ServerType { Current, All };

  Ref<CountdownLabel> timeText;
  Ref<RankBoard> levelBoard, heroBoard, soarBoard;
  Ref<Node> selectImg1, selectImg2;
  ServerType server = ServerType::Current;
};

/// The fighting-power board as last downloaded. Its first opening of a day pays for the player's place.
class RankSoaringWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void RefreshView();
  void OnClickTips();
  void OnClickChampion();

 private:
  Routine PayDayReward();

  Ref<CountdownLabel> timeText;
  Ref<RankBoard> soarBoard;
  Ref<Node> championBtn;
};

/// What each band of places earns a day.
class RankRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

 private:
  Prefab itemObj;
  Ref<Node> itemParent;
};

/// The day's reward for a place on the fighting-power board.
class RankDayRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// Shows the reward, and grants it.
  void InitUI(int place);

 private:
  Ref<Text> rankText;
  Ref<RewardRow> reward;
};

}  // namespace game
