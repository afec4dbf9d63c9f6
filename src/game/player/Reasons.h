#pragma once

#include "game/Game.h"

namespace game {

/// Why the player gained something; analytics reports all but `Default`.
NAMED_ENUM(OutputWay, Default, ShopAdGem, ShopAdCoin, ShopAdEquipBox, ShopAdCardBag, ShopXinShouGift, ShopFirstGift,
           ShopDayGiftzy1, ShopDayGiftzy2, ShopDayGiftzy3, ShopDayGiftzy4, ShopDayGift1, ShopDayGift2, ShopDayGift3,
           ShopDayGift4, Shop7DayGift, ShopGrowthGift, ShopStageGift1, ShopStageGift2, ShopEquipGift, ShopWeekForage,
           ShopForeverForage, ShopEquipBox1, ShopEquipBox2, ShopCardBag1, ShopCardBag2, ShopGem, ShopCoin, PvP,
           Activity0, Activity1, Activity2, Activity3, LuckyDraw, SoarRank, SignIn, LevelReward, UpStageReward,
           ZhlFreeReward, ZhlUpReward, ZhlThesaurus, ArenaFreeReward, ArenaUpReward, ArenaThesaurus, DayTask, DayTask20,
           Offline, BattleFinish, RechargeActivity, RechargeActivity1, RechargeActivity2, RechargeActivity3, HeroOrigin,
           ZhanHun, ZhanHunDouble, DefenceEnd, BuyCoins, SkillStone1, SkillStone2, GrowGifts, ShopSale, FreeGift,
           KongMing, CDKey, Email, GrowthTask, ShopHeroGift1, ShopHeroGift2, ShopHeroGift3, OptionalGift, Wishing,
           MeleeEnd, BuyGodHero, GodHeroOne, GodHeroTen, MergeActivity);

/// Why the player spent something; analytics reports all but `Default`.
NAMED_ENUM(ConsumeWay, Default, SoliderUp, SoliderWake, Soliderbreak, GeneralUp, GeneralSummon, GeneralWake,
           GeneralUpStar, ShopEquipBox1, ShopEquipBox2, ShopCardBag1, ShopCardBag2, ShopCoin, AddLife, EquipUpStage,
           LuckyDrawOne, LuckyDrawFive, ZhuHouLing, BaiWuZhanLing, BattleFinish, BattlePKRandomTeam, BattlePKAddNum,
           HeroOrigin, ZhanHun, EquipUp, DefenceBattle, DefenceBuff, SkillUp, SkillStone1, SkillStone2, ShopSale,
           KongMing, Wishing, GodHeroOne, GodHeroTen);

}  // namespace game
