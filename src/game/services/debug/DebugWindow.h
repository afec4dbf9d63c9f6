#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine

namespace game {

/// The developer's panel, with the switches and tuning values that the game consults. Nothing stores them.
class DebugWindow final : public UIWindowBase {
 public:
  static constexpr int kDefaultTeams = 12, kDefaultSoldiers = 50, kDefaultInterval = 9;

  // Each gives the game's own value in release mode, and else the panel's.
  static int getTeamNum(int num);
  static int getSoldierNum(int num);
  static float getRefreshInterval(float num);
  static float getSpeed(float value);
  static int getCarId() { return ValueOf(carId); }

  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnItemValueChange();
  void OnInputValueChange();
  void OnIntervalChange();
  void OnTeamNumChange();
  void OnSoliderNumChange();
  void OnClickLogBtn();
  void OnClickReLogin();

  static inline bool ADShow = true, SoldierRandomVideo = false;
  static inline bool HeadInfoShow = true, HeroSkillShow = true, AISkillShow = true, DefeatUIShow = true, FogShow = true,
                     LifebarUI = true, DamageUI = true, FleeProb = true, RecruitUI = true;

  static inline float speed = 12;
  static inline int teamNum = kDefaultTeams, soldierNum = kDefaultSoldiers, soldierInterval = kDefaultInterval;
  static inline CharacterProfession carId = CharacterProfession::DW;

  int currentType = 0;
  int addnum = 0;

 private:
  Ref<Text> versionText;
  Ref<Dropdown> dropdown;
  /// The amount, the interval of waves, the teams and the first wave.
  Ref<InputField> inputTxt, inputTxt1, inputTxt2, inputTxt3;
};

}  // namespace game
