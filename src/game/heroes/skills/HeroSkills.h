#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/tables/PlayerTables.h"
#include "game/tables/SkillTables.h"

namespace game {

/// What the hero screens say about skills.
struct HeroSkills {
  using Row = DataHeroSkill::RowType;

  static constexpr int kMaxLevel = 10;

  /// In the table's order.
  static List<Row> Of(CharacterProfession hero);
  static int LevelOf(const Row& skill);
  /// The last level is its own next.
  static int NextLevelOf(const Row& skill) { return std::min(LevelOf(skill), kMaxLevel - 1) + 1; }
  static List<std::string> FiguresAt(const Row& skill, int level) {
    return Split(skill[Str("SkillLevel", level)], '|');
  }
  static Sprite IconOf(const Row& skill) { return "Skill/SkillIcon_New/" + skill[HeroSkillType::LightImg]; }

  /// Fills {0} to {3}, showing figures below 1 as percentages, and ends the line.
  static std::string FormatSkillDesc(const std::string& format, const List<std::string>& values);
  /// At the skill's current level.
  static std::string Describe(const Row& skill);
};

/// What the next level of a skill costs.
struct SkillPrice {
  explicit SkillPrice(const HeroSkills::Row& skill);

  ItemKey stone;
  int stones;
  double coins;
};

}  // namespace game
