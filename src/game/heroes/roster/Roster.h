#pragma once

#include "game/player/records/SharedRecords.h"
#include "game/tables/HeroTables.h"

namespace game {

/// The rules about heroes that the hero screens share. All state is in the records.
struct Roster {
  static constexpr int kViceSlots = 3;

  /// The heroes who can be owned, in ascending order.
  static List<CharacterProfession> Heroes();
  static DataHeroConfig::RowType RowOf(CharacterProfession hero) { return DataHeroConfig::Row(ValueOf(hero)); }
  static int QualityOf(CharacterProfession hero);
  /// The best first; equals keep their order.
  static void SortByQuality(List<CharacterProfession>& heroes);
  /// The full figure, grey while the hero is locked.
  static Sprite PictureOf(CharacterProfession hero);

  static bool IsUnlocked(CharacterProfession hero);
  static bool IsBattleHero(CharacterProfession hero);
  /// Locked, with the fragments to be summoned.
  static bool CanSummon(CharacterProfession hero);
  /// None at the last stage.
  static std::optional<DataHeroStage::RowType> NextAwakening(CharacterProfession hero);
  static bool CanAwaken(CharacterProfession hero);
  /// The star-ups taken.
  static saved::Int Stars(CharacterProfession hero) { return {"Hero", Str("Star", hero)}; }

  /// The number of the hero whom this one serves, or 0. It goes stale when the vice is replaced.
  static saved::Int LordOf(CharacterProfession vice) { return {"General", Str(vice, "_LordGeneral")}; }
  static std::optional<CharacterProfession> ViceOf(CharacterProfession lord, int slot);
  static void LeaveLord(CharacterProfession vice, int slots = kViceSlots);
  /// Makes it the battle hero, who serves nobody, and tells the hero page, the leaderboard and analytics.
  static void SendToBattle(CharacterProfession hero);
  static float PowerWithVices(CharacterProfession lord, int slots = kViceSlots);
  /// The power with that of the vices; the leaderboard is told the hero's own.
  static float RefreshPower(CharacterProfession lord, int slots = kViceSlots);
};

}  // namespace game
