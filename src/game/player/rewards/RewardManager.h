#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/Reasons.h"
#include "game/tables/ShopTables.h"

namespace game {

enum class ChestTyep;

/// Hands the player what a payment or a watched video is worth, and marks it as had.
struct RewardManager {
  /// The coins of the shop's video, in matches' base pay.
  static constexpr float kLeastAdGold = 1.5F, kMostAdGold = 2.5F;

  // Through the lobby's flying tokens, or at once where there is no lobby.
  static void CreditCoins(double amount, OutputWay way);
  static void CreditDiamonds(int amount, OutputWay way);
  /// Grants the contents of a row of the shop table.
  static void AddShopItemData(const std::string& key, OutputWay way);
  static void AddShopItemData(ShopItemKey product, OutputWay way) { AddShopItemData(NameOf(product), way); }

  // One for each family of products; a number counts from 1 within its family.
  static void BuyDiamond(int pack);
  static void BuyCoins(int pack);
  /// 1 is the week card and 2 the lifetime card.
  static void BuyForageGift(int card);
  static void BuyGrowGift(ShopItemKey product);
  static void AddFirstGiftBag(ShopItemKey product);
  static void AddXinShouGift(ShopItemKey product);
  static void BuyZhlSuccess();
  static void BuyBwzlSuccess();
  static void BuyStageGift(int stage);
  static void BuyAdVip(ShopItemKey product);
  static void BuyEquipGiftBag();
  static void BuyGrowGiftsSuccess(ShopItemKey product);
  static void AddDayGift(ShopItemKey product);
  static void AddDayGiftzy(ShopItemKey product);
  static void Buy7DayGift(ShopItemKey product);
  static void BuyHeroGift(int pack);
  static void BuyOptionalGift(int choice);
  static void BuyGodHero(ShopItemKey product);
  static void BuyMergeGift(ShopItemKey product);

  // One for each placement of a rewarded video.
  static void Chest1Reward();
  static void Chest2Reward();
  static void Chest3Reward();
  static void ADDiamond();
  static void ADDebris();
  static void VideoBuyGold();
  static void VideoBuyGem();
  static void VideoBuyEquip();
  static void VideoBuyHero();
  static void VideoLuckDraw();
  static void UnLockSoldier(CharacterProfession follower);
  static void UnLockHero();
  static void ADLife();
  static void ADOfflineGold();
  static void ADSoliderFreeGold();
  /// Claims the next day's sign-in reward: once for the plain claim, twice after a video.
  static void ADSigninDay(int multiplier);
  /// After the last day, its week repeats.
  static int NextSigninDay();
  static void ADRewardEnd(const std::string& chestName);

  static void OpenBuyEquipWindow(ChestTyep type);
  static void OpenBuyHeroWindow(ChestTyep type, OutputWay way);
  static void OpenCardBagReward(ChestTyep type);
};

}  // namespace game
