#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/records/RecordManager.h"
#include "game/player/rewards/RewardStruct.h"
#include "game/tables/PlayerTables.h"

namespace game {

/// The player's belongings, standing, clock and history. It keeps nothing itself: every read goes to the records, and
/// every gain or spend is told to the lobby and to analytics. Callers check a balance before they spend.
struct UserData {
  /// What regeneration and refills stop at; a new player starts with twice as much.
  static constexpr int maxLife = 30;
  /// The life that a match costs.
  static constexpr int gameLife = 5;
  static constexpr int upLevelProgressNum = 100;
  static constexpr int maxHeroLevel = 600;
  static constexpr int maxSoldierLevel = 6000;
  static constexpr int maxDebris = 1;
  static constexpr int maxStar = 580;
  /// In place of a star count or a level: the stored one.
  static constexpr int kStored = -1;

  /// A hero's fixed figures, scaled to a level.
  struct HeroInfo {
    float Damage = 0;
    float Life = 0;
    float AttackSpeed = 0;
    float AttackRang = 0;
    /// The price of the next level.
    float Gold = 0;
  };

  // Currencies. Adding and spending keep coins whole and within 32 bits.
  static double GetCoin();
  static void SetCoin(double num);
  static void AddCoin(double num, OutputWay way = OutputWay::Default);
  static void DelCoin(double num, ConsumeWay way = ConsumeWay::Default);
  static int GetDiamond();
  static void SetDiamond(int num);
  static void AddDiamond(int num, OutputWay way = OutputWay::Default);
  static void DelDiamond(int num, ConsumeWay way = ConsumeWay::Default);

  // Items and life; spends stop at 0.
  static int GetItemNum(UserDataKey key);
  static void SetItemNum(UserDataKey key, int num);
  static void AddItemNum(UserDataKey key, int num, OutputWay way = OutputWay::Default);
  static void DelItemNum(UserDataKey key, int num, ConsumeWay way = ConsumeWay::Default);
  static int GetItemNum(ItemKey item);
  static int GetItemNum(const std::string& itemKey);
  static void SetItemNum(ItemKey item, int num);
  static void AddItemNum(ItemKey item, int num, OutputWay way = OutputWay::Default);
  static void DelItemNum(ItemKey item, int num, ConsumeWay way = ConsumeWay::Default);
  static bool IsEnoughItem(ItemKey item, int num);
  /// Whether the value is a currency or a count of something owned, which is never below 0.
  static bool IsCount(const std::string& record, const std::string& key);
  static int GetCurLife();
  static void SetCurLife(int num);
  static void AddCurLife(int num);
  static void DelCurLife(int num);

  // Heroes
  static int GetHeroDebris(CharacterProfession hero);
  static void SetHeroDebris(CharacterProfession hero, int num);
  static void AddHeroDebris(CharacterProfession hero, int addnum = 1, OutputWay way = OutputWay::Default);
  static void DelHeroDebris(CharacterProfession hero, int num, ConsumeWay way = ConsumeWay::Default);
  /// 1 or 0; `DW` is always unlocked.
  static int GetHeroUnlock(CharacterProfession hero);
  static void SetHeroUnlock(CharacterProfession hero, int unlocked);
  static CharacterProfession GetSelectHero();
  static void SetSelectHero(CharacterProfession hero);

  // Grants one reward, with a toast that names it. As text, the kind must be a number, and a bad count reads as 0.
  static void AddItemByIdAndType(const std::string& key, RewardType type, int num, OutputWay way, bool showTip = true);
  static void AddItemByIdAndType(const std::string& key, const std::string& type, const std::string& num, OutputWay way,
                                 bool showTip = true);
  static void AddReward(const RewardStruct& reward, OutputWay way, bool showTip = true);

  // Tier stars, and the standing that follows from them.
  static int GetScore();
  static void AddScore(int score);
  static void DelScore(int score);
  static int GetLevel(int gameStar = kStored);
  /// The star within the level.
  static int GetNowStar(int gameStar = kStored);
  /// The tier.
  static int GetStage();
  /// The stars in a level.
  static int GetStartNum();
  /// The level within its tier.
  static int GetRealLevel();
  static std::string GetRank();
  static int GetCurLevelProgress();
  static void SetCurLevelProgress(int num);
  static void AddCurLevelProgress(int num);
  static void DelCurLevelProgress(int num);
  static void SetLevelName(const std::string& name);

  // The season pass
  static int GetZhuhoulingScore();
  static void AddZhuhoulingScore(int num);
  static int GetZhuhoulingLevel();
  /// 0 is first.
  static int GetZhuhoulingScoreByRank(int rank);

  // The levels of followers and heroes
  static int GetUserValue(const std::string& key, int defaultValue = 0);
  static void SetUserValue(const std::string& key, int value);
  static int GetSoldierLevel(CharacterProfession profession);
  static void SetSoldierLevel(CharacterProfession profession, int level);
  static void AddSoldierLevel(CharacterProfession profession, int num);
  static int GetSoldierLowLevel();

  // Unit stats. "Attack speed" is the seconds between attacks.
  static float GetAttackSpeedByProfession(CharacterProfession profession, int level);
  static float GetAttackByProfession(CharacterProfession profession, int level, bool isMyHero);
  static float GetLifeByProfession(CharacterProfession profession, int level, bool isMyHero);
  static float GetRecoveryByProfession(CharacterProfession profession, int level);
  static float GetAttackRangByProfession(CharacterProfession profession, int level);
  static HeroInfo GetSoldierInfoByID(int index, int soldierLevel);
  static double GetUpCoinByProfession(CharacterProfession profession, int level);
  static bool GetUnlockByProfession(CharacterProfession profession, int level);
  static int GetUnlockTimeByProfession(CharacterProfession profession, int level);

  // Fighting power
  static float GetSoldierFighting(CharacterProfession profession, int soldierlevel);
  static float GetGeneralFighting(CharacterProfession hero, int herolevel = kStored, bool isMyHero = true);
  static float GetCharacterFighting(CharacterProfession profession, float attack, float interval, float life,
                                    float recovery);
  static float GetFightingNum(float attack, float interval, float life, float recovery = 0);

  // The clock, corrected by the server's time.
  static DateTime GetDateTime();
  static std::string GetDateTimeString(std::string_view format = {});
  /// "yyyy-MM-dd". Until the server's time is known it is the day of the last day change, and "" on a fresh install.
  static std::string GetDay();
  /// Unix seconds.
  static std::int64_t GetTimeStamp();
  /// From now until that moment, held within an int, as the moment may come from a damaged record.
  static int SecondsUntil(std::int64_t moment);

  // Time spent away
  static double GetOfflineTime();
  static void SetOfflineTime();
  static double GetOfflineMinutesCoin();
  static double GetOfflineGold();

  // History. A time is "" until there is one.
  static void SetLoginTime();
  static std::string GetRegisterTime();
  static std::string GetLastLoginTime();
  static std::string GetCurrentLoginTime();
  static int GetTotalLoginDay();
  static int GetTodayLoginCount();
  static void SetShowADTime();
  static std::string GetFirstShowADTime();
  static std::string GetLastShowADTime();
  static std::string GetCurrentShowADTime();
  static void AddShowADTotalCount();
  static int GetShowADTotalCount();
  static int GetTodayShowADCount();
  static void SetTodayShowADCount(int count);
  static void SetPurchaseTime(float price);
  static std::string GetFirstPurchaseTime();
  static std::string GetLastPurchaseTime();
  static std::string GetCurrentPurchaseTime();
  static float GetPurchaseTotalAmount();

  // Settings and marks
  static std::string GetUserName();
  static void SetUserName(const std::string& name);
  /// Vibration.
  static bool GetZhenDong();
  static void SetZhenDong(bool on);
  static bool GetIsGuid1();
  static void SetGuid1();
  static bool GetTodySignin();
  static void SetTodySignin();
  /// True at most once a day.
  static bool GetSigninCanShow();
  /// From -60 to 0.
  static int GetAITeamDifficulty();
  /// "win", "faild", "peace" or "recharge".
  static void SetAITeamDifficulty(std::string_view type);

  /// The value of a number in exponent form; 0 for any other text.
  static double ChangeDataToD(std::string_view text);
};

}  // namespace game
