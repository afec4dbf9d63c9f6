#pragma once

#include "game/Game.h"

namespace game {

/// The kinds of unit: five followers, then the heroes. Tables and art go by the number, so that `End` is hero 16.
NAMED_ENUM(CharacterProfession, ZuiHan, DaMa, ChuShi, XiongHaiZi, Giant, DW, LB, DC, ZhaoYun, ZhuGeLiang, CaoCao,
           SiMaYi, XiaoQiao, GuanYu, ZhouYu, GGuanYu, End, GLvBu, GZhaoYun, GZhuGeLiang);

inline constexpr int kFollowerKinds = 5;
// The hero numbers that the tables know.
inline constexpr int kFirstHero = 5;
inline constexpr int kLastHero = 18;

constexpr CharacterProfession ProfessionOf(int number) { return static_cast<CharacterProfession>(number); }
constexpr bool IsHero(CharacterProfession profession) { return ValueOf(profession) >= kFirstHero; }

/// The professions from `first` to `last`, both included.
inline List<CharacterProfession> Professions(int first, int last) {
  List<CharacterProfession> professions;
  for (int number = first; number <= last; ++number) professions.push_back(ProfessionOf(number));
  return professions;
}
inline List<CharacterProfession> AllFollowers() { return Professions(0, kFollowerKinds - 1); }
inline List<CharacterProfession> AllHeroes() { return Professions(kFirstHero, kLastHero); }

}  // namespace game
