#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// "A_5_1" is the first stage of hero 5.
std::string HeroStageKey(int hero, int stage);
RowKeys HeroStageRows();

/// The name, art, quality and fixed figures of each hero, by hero number.
CONFIG_TABLE(HeroConfig, NumberedRows(5, 18), ID, Name, Icon, GreyIcon, DebrisIcon, CardIcon, Quality, Damage, Life,
             AttackSpeed, AttackRang, Gold, Price, Weight, FettersId, Info);

/// The bonds between heroes.
CONFIG_TABLE(Fetters, NumberedRows(1, 7), ID, Name, Icon, HeroGroup, SkillDesc, Damage, AddDamage);

/// The attack of the player's heroes at each level; hero n is column n - 4.
CONFIG_TABLE(HeroAttack, NumberedRows(1, 601), ID, AttackDW, AttackLB, AttackDC, AttackZY, AttackZGL, AttackCC,
             AttackSMY, AttackXQ, AttackGY, AttackZhouYu, AttackGGY, AttackGLB, AttackGZY, AttackGZGL);

/// The life of the player's heroes at each level; hero n is column n - 4.
CONFIG_TABLE(HeroLife, NumberedRows(1, 601), ID, LifeDW, LifeLB, LifeDC, LifeZY, LifeZGL, LifeCC, LifeSMY, LifeXQ,
             LifeGY, LifeZhouYu, LifeGGY, LifeGLB, LifeGZY, LifeGZGL);

/// The attack of computer heroes at each level; hero n is column n - 4.
CONFIG_TABLE(AI_Attack, NumberedRows(1, 600), ID, AttackDW, AttackLB, AttackDC, AttackZY, AttackZGL, AttackCC,
             AttackSMY, AttackXQ, AttackGY, AttackZhouYu, AttackGGY, AttackGLB, AttackGZY, AttackGZGL);

/// The life of computer heroes at each level; hero n is column n - 4.
CONFIG_TABLE(AI_Life, NumberedRows(1, 600), ID, LifeDW, LifeLB, LifeDC, LifeZY, LifeZGL, LifeCC, LifeSMY, LifeXQ,
             LifeGY, LifeZhouYu, LifeGGY, LifeGLB, LifeGZY, LifeGZGL);

/// A hero's step into each level: a star-up if it has fragments, else a break if it has a wait, else coins.
CONFIG_TABLE(HeroUpgrade, NumberedRows(1, 600), ID, CoinNum, UpDebrisNum, DebrisNum, GemNum, CDTime);

/// The price of the step into each level on the fifteen-level hero page.
CONFIG_TABLE(HeroLevel, NumberedRows(1, 100), ID, DebrisDW, DebrisLB, DebrisDC, DebrisZY, DebrisZGL, DebrisCC,
             DebrisSMY, DebrisXQ, DebrisGY, DebrisZhouYu);

/// What each awakening stage of each hero needs.
CONFIG_TABLE(HeroStage, HeroStageRows(), ID, Stage, UnlockLevel, Debris);

/// The level at which a hero earns each star.
CONFIG_TABLE(UpStar, NumberedRows(1, 16), ID, Star, UnLockLevel, Diamond);

}  // namespace game
