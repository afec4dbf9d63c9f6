#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

RowKeys GrowGiftRows();
RowKeys RechargeActivityRows();

/// A product's name is its id in an order, and the members of a family are reached by adding to its first.
NAMED_ENUM(ShopItemKey, None, BuyGem1, BuyGem2, BuyGem3, BuyGem4, BuyGem5, BuyGem6, BuyGrow1, BuyGrow2, BuyGrow3,
           BuyGrow4, BuyGrow5, BuyGrow6, BuyForage1, BuyForage2, BuyGold1, BuyGold2, BuyGold3, BuyGold4, BuyGold5,
           BuyGold6, BuyFirst1, BuyFirst2, BuyFirst3, BuyXinshou1, BuyXinshou2, BuyXinshou3, BuyZhuHouLing,
           BuyBaiWuZhanLing, BuyStage1, BuyStage2, BuyStage3, BuyStage4, BuyStage5, BuyStage6, BuyStage7, BuyStage8,
           BuyStage9, BuyStage10, BuyStage11, BuyStage12, BuyStage13, BuyStage14, BuyStage15, BuyStage16, BuyStage17,
           BuyStage18, BuyStage19, BuyStage20, BuyStage21, BuyAdVIP, BuyEquip, BuyGrowGem, BuyGrowCoin, BuyGrowHero,
           BuyGrowGift1, BuyGrowGift2, BuyGrowGift3, BuyDayGift, BuyDayGift3, BuyDayGift6, BuyDayGift12, BuyDayGiftzy1,
           BuyDayGiftzy2, BuyDayGiftzy3, BuyDayGiftzy4, Buy7DayGift, BuyHeroGift1, BuyHeroGift2, BuyHeroGift3,
           BuyOptionalGift1, BuyOptionalGift2, BuyOptionalGift3, BuyGodLB1, BuyGodLB2, BuyGodLB3, BuyGodLB4, BuyGodLB5,
           BuyGodLBLevel1, BuyGodLBLevel2, BuyGodLBLevel3, BuyGodLBLevel4, BuyGodLBLevel5, BuyGodLBLevel6, BuyGodGY1,
           BuyGodGY2, BuyGodGY3, BuyGodGY4, BuyGodGY5, BuyGodGYLevel1, BuyGodGYLevel2, BuyGodGYLevel3, BuyGodGYLevel4,
           BuyGodGYLevel5, BuyGodGYLevel6, BuyGodZY1, BuyGodZY2, BuyGodZY3, BuyGodZY4, BuyGodZY5, BuyGodZYLevel1,
           BuyGodZYLevel2, BuyGodZYLevel3, BuyGodZYLevel4, BuyGodZYLevel5, BuyGodZYLevel6, BuyGodZG1, BuyGodZG2,
           BuyGodZG3, BuyGodZG4, BuyGodZG5, BuyGodZGLevel1, BuyGodZGLevel2, BuyGodZGLevel3, BuyGodZGLevel4,
           BuyGodZGLevel5, BuyGodZGLevel6, BuyMergeGift1, BuyMergeGift2, BuyMergeGift3, BuyMergeGift4, BuyMergeGift5,
           BuyMergeGift6);

/// The price and contents of each product.
KEYED_CONFIG_TABLE(ShopItem, ID, Currency, Price, GemNum, CoinNum, ExtraID, ExtraType, ExtraNum, Name, Type,
                   Information);

/// The pool from which the limited sale draws its three offers.
CONFIG_TABLE(ShopLimitSale, NumberedRows(1, 22), ID, BuyType, LimitCount, Price, RewardID, RewardType, RewardNum);

/// The steps of the diamond (A), coin (B) and hero (C) funds.
CONFIG_TABLE(ShopGrowGift, GrowGiftRows(), ID, GiftType, Level, RewardID, RewardType, RewardNum);

/// The player level at which each stage gift is offered.
CONFIG_TABLE(StageGift, NumberedRows(1, 21), ID, Level);

/// The player levels that renew the pick-one gift.
CONFIG_TABLE(PushGift, NumberedRows(1, 9), ID, Level);

/// The tasks of one payment (A), today's total (B), the lifetime total (C) and today's ads (D).
CONFIG_TABLE(RechargeActivity, RechargeActivityRows(), ID, RechargeAmount, RechargeTitle, ActivityType, CoinsNum,
             GemNum, ItemId, ItemNum, HeroId, HeroNum);

/// The titles awarded for lifetime payments.
CONFIG_TABLE(RechargeTotal, NumberedRows(1, 6), ID, Amount, TitleID);

/// The free and the paid reward of each level of the season pass.
CONFIG_TABLE(ZhuHouLing, NumberedRows(1, 80), ID, Level, RewardType, RewardId, RewardNum, RewardUpType, RewardUpId,
             RewardUpNum);

}  // namespace game
