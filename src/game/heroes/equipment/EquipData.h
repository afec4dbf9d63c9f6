#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/Reasons.h"
#include "game/shell/Singleton.h"

namespace game {

/// All the player's copies of one piece of equipment. One hero at most wears it.
struct EquipEntry {
  static constexpr int kNone = -1;

  bool IsWorn() const { return pos != kNone; }

  int id = 0;
  /// May fall to 0; the entry stays.
  int num = 0;
  /// 1 while worn.
  int state = kNone;
  int heroId = kNone;
  /// The slot that it is worn in: 1 weapon, 2 helmet, 3 armour, 4 bracer.
  int pos = kNone;
  int level = 0;
};

/// What a hero's equipment adds up to, as fractions.
struct EquipBonus {
  float life = 0;
  float attack = 0;
  float attackSpeed = 0;
  float recovery = 0;
};

/// The player's equipment: what is owned, who wears it and what it is worth. Every change is saved at once.
class EquipData final : public Singleton<EquipData> {
 public:
  static constexpr int kWeaponSlot = 1;
  static constexpr int kSlots = 4;
  static constexpr int maxEquipLevel = 20;

  void Init() override;

  void AddEquip(int id, int count, OutputWay way = OutputWay::Default);
  /// Takes it from whoever wore it. The caller first takes off what the hero wears in that slot.
  void WearEquip(int id, CharacterProfession hero);
  void TakeOffEquip(int id);
  /// Does nothing unless the spare copies pay for it.
  void UPLevel(int id);
  /// Trades `consume` copies for one of `nextId`; the level is not carried over.
  void UpStage(int id, int consume, int nextId);
  void SetEquip() const;

  /// Every entry, the best quality first.
  List<EquipEntry> GetBackpackEquip() const;
  /// The id in each slot that the hero has filled.
  std::map<int, int> GetHeroEquip(CharacterProfession hero) const;
  bool Owns(int id) const { return IndexOf(id) >= 0; }
  /// Throws unless the id is owned.
  EquipEntry GetEquipInfo(int id) const { return EquipmentDic[OwnedIndex(id)]; }
  /// "num", "state", "heroId", "pos" or "level"; 0 when the id is not owned.
  int GetEquipDataByKey(int id, std::string_view field) const;

  // One stat of a piece at its level; a piece that is not owned is at level 0.
  float GetEquipAddLife(int id) const;
  float GetEquipAddAttack(int id) const;
  float GetEquipAddAttackSpeed(int id) const;
  float GetEquipAddRecovery(int id) const;
  float GetEquipExclusiveAttack(int id) const;
  float GetEquipSuitLife(int id) const;
  float GetEquipAddDeDamage(int id) const;

  float GetEquipFightingCapacity(int id) const;
  /// What a weapon adds for the hero whom the hero panel shows.
  float GetExclusiveFightingCapacity(int id) const;
  EquipBonus GetHeroEquipAddProperty(CharacterProfession hero) const;

  /// In the stored order.
  List<EquipEntry> EquipmentDic;

 private:
  int IndexOf(int id) const;
  int OwnedIndex(int id) const;
  int LevelOf(int id) const;
  void AddCopies(int id, int count);
  float SuitLifeOf(const std::map<int, int>& worn) const;
};

}  // namespace game
