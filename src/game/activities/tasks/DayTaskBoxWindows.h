#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/rewards/RewardStruct.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class DayTaskOptionalItem;
class RewardItem;

/// A popup that pays one of the daily boxes, unless the day has changed under it.
class DayTaskBoxWindow : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// `action` runs once that box has been paid and marked as opened.
  void SetCallback(int boxIndex, Action action);
  void OnClickGetBtn();

 protected:
  virtual void Grant() = 0;

 private:
  int box = 0;
  Action callback;
};

/// Pays a box with a fixed reward.
class DayTaskRewardWindow final : public DayTaskBoxWindow {
 public:
  void Bind(Binder& bind) override;
  void InitView(const RewardStruct& shown);

 private:
  void Grant() override;

  Ref<RewardItem> rewardItem;
  RewardStruct reward;
};

/// Pays the last box: a fragment of whichever unlocked hero the player picks.
class DayTaskOptionalWindow final : public DayTaskBoxWindow {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  /// Anything but a hero selects nothing.
  void RefreshSelectItem(CharacterProfession profession);

 private:
  void Grant() override;
  Ref<DayTaskOptionalItem> AddCell(const Prefab& cell, CharacterProfession hero);

  Prefab normalItem, greyItem;
  Ref<Node> parent, getBtn, greyBtn;
  List<Ref<DayTaskOptionalItem>> itemList;
  CharacterProfession currentSelect{};
};

/// One hero to pick; a locked one has no selection mark and takes no tap.
class DayTaskOptionalItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem(CharacterProfession profession, const Ref<DayTaskOptionalWindow>& parent);
  void SetSelect(bool isSelected);
  void OnClickItem() { m_parent->RefreshSelectItem(m_profession); }

  CharacterProfession m_profession{};

 private:
  Ref<Image> icon, qualityBg;
  Ref<Text> itemName;
  Ref<Node> select;
  Ref<DayTaskOptionalWindow> m_parent;
};

}  // namespace game
