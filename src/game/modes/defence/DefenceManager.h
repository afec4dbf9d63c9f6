#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/modes/defence/DefenceRun.h"
#include "game/modes/defence/DefenceTeam.h"

namespace game {

class CoinsAnimation;
class SkillPhysicsTrigger;

/// Runs the defence mode: timed stages of enemy waves, their rewards, one buff a stage, and revives.
/// While one of its windows is open, `DataManage::isGameOver` holds the run.
class DefenceManager final : public Component {
 public:
  static inline Ref<DefenceManager> Instance;

  /// The damage bonus that the n-th revive of a run gives.
  static float ReviveBonus(int revive);

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;
  void OnLateFrame() override;

  // Stages and the end (DefenceManager.cpp). A run ends once; `isWin` only reaches the analytics.
  /// Clears the stage if all its waves have come and fallen.
  void GameWin();
  void PlayEndAni(bool isWin);
  void RemoveTriggerDamage(const Ref<Character>& character);

  // Teams (DefenceWaves.cpp).
  /// One follower of a random kind that the player has unlocked.
  void CreateCharacter(Vec3 localPosition, const Ref<TeamManager>& team);

  // Rewards, buffs and revives (DefenceRewards.cpp).
  void AddKillReward(const Character& character);
  void OnClickContinueBtn();
  void AddDefenceBuff();
  void GameRevive();
  void RevivePlayer();

  Ref<Node> myPos;
  Ref<DefenceTeam> MyTeam;
  DefenceRun run;
  float leftTime = 0;
  int reviveCount = 0;

 private:
  enum class Phase { Playing, Ending, Ended };

  void SetDesignContentScale();
  void InitData();
  void InitStage();
  void InitGameSkill();
  void UpdateLeftTime();
  void ShowStageAndTime();
  void SkillUpdate();
  void LeaveStage();
  void GameLose(bool isWin);
  void SetPaused(bool isPaused);
  void OnClickPauseBtn() { SetPaused(true); }
  void OnClickCoutineBtn() { SetPaused(false); }
  void OnClickExitBtn();

  void InitMyTeam();
  void CreateFollowers(int count, const Ref<TeamManager>& team);
  Routine CreateWeave();
  void InitEnemyTeam();
  Ref<DefenceTeam> PlaceEnemyTeam(int number, const std::string& soldierLevels);
  void RollChestMonsters(DefenceTeam& team);
  void ClearAllTeam();

  void AddSkillStone(Vec3 pos);
  void RefreshGoldNum();
  void RefreshStoneNum();
  void InitBuffBtn();
  void RefreshBuffTime();
  void OnClickBuffBtn();
  void ApplyBuff();
  void BuffAddMonster(int num);
  void BuffClearAllSoldier();

  Ref<Node> enemyPos;
  Prefab EnemyTeam;
  Ref<SkillPhysicsTrigger> physiceTrigger;
  Ref<Text> waveText, leftTimeText, coinText, guanqiaText, buffInfo, buffTime;
  List<Ref<Text>> stoneText;
  Ref<CoinsAnimation> coinsAnimation;
  List<Ref<CoinsAnimation>> stoneAnimation;
  Ref<Node> topBar, pausePanel, buffBtn;
  /// The banners of a stage, of the end and of chest monsters.
  Ref<Node> guanqiaPanle, jieshuPanle, chestPanle;
  Ref<Image> buffIcon;

  Phase phase = Phase::Playing;
  RoutineHandle waves;
  /// The next wave to come, and the stage's count.
  int waveNum = 1, maxWaveNum = 1;
  float delayTime = 0;
  /// Holds the clock between stages.
  bool waitNextLevel = true;
  /// The stage has not been cleared, so that its enemies escape when it ends.
  bool isShowTips = false;
  List<CharacterProfession> soldierList;

  std::string buffId;
  int addChestProbability = 0, addSkillStoneProbability = 0;
  float addbuffDamage = 0, addLeftTime = 0;
};

}  // namespace game
