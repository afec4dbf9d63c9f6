// The analytics events of gains and spends.

#include "game/player/UserData.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/Log.h"

namespace game {
namespace {

using Method = SensorsManager::Method;

// Gives each gain the two texts that Report sends as "method" and "method_type". Both are needed
// to tell ways apart: ShopAdCardBag and ShopCardBag2 share "高级卡包" and differ in the second text,
// as do the two Arena rewards. A new OutputWay needs a row here, or its events go out without a
// method. Default has no row because the four reporting methods stop at it first.
const std::map<OutputWay, Method> kGains{
    {OutputWay::ShopAdGem, {"免费钻石", "广告"}},
    {OutputWay::ShopAdCoin, {"免费金币", "广告"}},
    {OutputWay::ShopAdCardBag, {"高级卡包", "免费广告"}},
    {OutputWay::ShopXinShouGift, {"新手礼包", "内购"}},
    {OutputWay::ShopFirstGift, {"首充礼包", "内购"}},
    {OutputWay::ShopDayGiftzy1, {"每日礼包1", "内购"}},
    {OutputWay::ShopDayGiftzy2, {"每日礼包2", "内购"}},
    {OutputWay::ShopDayGiftzy3, {"每日礼包3", "内购"}},
    {OutputWay::ShopDayGiftzy4, {"每日礼包4", "内购"}},
    {OutputWay::ShopDayGift1, {"每日免费礼包", "内购"}},
    {OutputWay::ShopDayGift2, {"每日3元", "内购"}},
    {OutputWay::ShopDayGift3, {"每日6元", "内购"}},
    {OutputWay::ShopDayGift4, {"每日12元", "内购"}},
    {OutputWay::Shop7DayGift, {"购买七日", "内购"}},
    {OutputWay::ShopGrowthGift, {"成长礼包", "内购"}},
    {OutputWay::ShopStageGift1, {"粮草补充", "内购"}},
    {OutputWay::ShopStageGift2, {"粮草补充2", "内购"}},
    {OutputWay::ShopEquipGift, {"装备礼包", "装备礼包"}},
    {OutputWay::ShopWeekForage, {"钻石周卡", "内购"}},
    {OutputWay::ShopForeverForage, {"钻石终身卡", "内购"}},
    {OutputWay::ShopEquipBox1, {"黄金宝箱", "开启宝箱"}},
    {OutputWay::ShopEquipBox2, {"紫耀石宝箱", "开启宝箱"}},
    {OutputWay::ShopCardBag1, {"普通卡包", "开启卡包"}},
    {OutputWay::ShopCardBag2, {"高级卡包", "开启卡包"}},
    {OutputWay::ShopGem, {"钻石直购", "内购"}},
    {OutputWay::ShopCoin, {"金币直购", "内购"}},
    {OutputWay::PvP, {"演武场", "演武场"}},
    {OutputWay::Activity0, {"魔法世界活动", "活动"}},
    {OutputWay::Activity1, {"暴走行动活动", "活动"}},
    {OutputWay::Activity2, {"神兽养殖活动", "活动"}},
    {OutputWay::Activity3, {"老当益壮活动", "活动"}},
    {OutputWay::LuckyDraw, {"幸运大转盘", "幸运大转盘"}},
    {OutputWay::SoarRank, {"飙升榜奖励", "飙升榜"}},
    {OutputWay::SignIn, {"签到", "签到"}},
    {OutputWay::LevelReward, {"达到指定段位奖励", "段位奖励"}},
    {OutputWay::UpStageReward, {"升段奖励", "段位奖励"}},
    {OutputWay::ZhlFreeReward, {"诸侯令免费奖励", "诸侯令"}},
    {OutputWay::ZhlUpReward, {"诸侯令进阶奖励", "诸侯令"}},
    {OutputWay::ZhlThesaurus, {"诸侯令", "诸侯宝箱"}},
    {OutputWay::ArenaFreeReward, {"百武战令", "百武战令免费奖励"}},
    {OutputWay::ArenaUpReward, {"百武战令", "百武战令进阶奖励"}},
    {OutputWay::DayTask, {"每日任务", "每日任务"}},
    {OutputWay::DayTask20, {"每日任务20钻石", "每日任务"}},
    {OutputWay::Offline, {"离线收益", "离线收益"}},
    {OutputWay::BattleFinish, {"对战结算", "对战结算"}},
    {OutputWay::RechargeActivity, {"充值活动", "单笔充值"}},
    {OutputWay::RechargeActivity1, {"充值活动", "单日累充"}},
    {OutputWay::RechargeActivity2, {"充值活动", "累计充值"}},
    {OutputWay::RechargeActivity3, {"充值活动", "单日广告"}},
    {OutputWay::HeroOrigin, {"来源", "购买碎片"}},
    {OutputWay::ZhanHun, {"战魂", "单倍领取"}},
    {OutputWay::ZhanHunDouble, {"战魂", "双倍领取"}},
    {OutputWay::DefenceEnd, {"幸运宝箱", "幸运宝箱"}},
    {OutputWay::BuyCoins, {"金币不足", "广告"}},
    {OutputWay::SkillStone1, {"原石购买", "原石商城"}},
    {OutputWay::SkillStone2, {"原石升阶", "原石商城"}},
    {OutputWay::GrowGifts, {"成长基金", "成长基金"}},
    {OutputWay::CDKey, {"兑换码", "兑换码"}},
    {OutputWay::Email, {"邮件", "邮件"}},
    {OutputWay::GrowthTask, {"初入成长", "初入成长"}},
    {OutputWay::ShopHeroGift1, {"武将推送1", "内购"}},
    {OutputWay::ShopHeroGift2, {"武将推送2", "内购"}},
    {OutputWay::ShopHeroGift3, {"武将推送3", "内购"}},
    {OutputWay::OptionalGift, {"专属礼包", "内购"}},
    {OutputWay::Wishing, {"许愿池", "许愿池"}},
    {OutputWay::MeleeEnd, {"次元乱斗", "次元乱斗"}},
    {OutputWay::BuyGodHero, {"神将商城", "神将商城"}},
    {OutputWay::GodHeroOne, {"转1次", "神将转转"}},
    {OutputWay::GodHeroTen, {"转10次", "神将转转"}},
    {OutputWay::MergeActivity, {"合服活动", "合服活动"}},
};

// The counterpart for spends. Some rows equal those for gains: ShopEquipBox1 has the same two
// texts in both tables, so only the event's name tells whether something was paid or received.
// Others differ under the same name: ShopCoin is a direct purchase among the gains, and here the
// exchange of diamonds for gold.
const std::map<ConsumeWay, Method> kSpends{
    {ConsumeWay::SoliderUp, {"小兵升级", "小兵变强"}},
    {ConsumeWay::SoliderWake, {"小兵觉醒", "小兵变强"}},
    {ConsumeWay::Soliderbreak, {"小兵突破", "小兵变强"}},
    {ConsumeWay::GeneralUp, {"武将升级", "武将升级"}},
    {ConsumeWay::GeneralSummon, {"武将招募", "武将招募"}},
    {ConsumeWay::GeneralWake, {"武将觉醒", "武将觉醒"}},
    {ConsumeWay::ShopEquipBox1, {"黄金宝箱", "开启宝箱"}},
    {ConsumeWay::ShopEquipBox2, {"紫耀石宝箱", "开启宝箱"}},
    {ConsumeWay::ShopCardBag1, {"普通卡包", "开启卡包"}},
    {ConsumeWay::ShopCardBag2, {"高级卡包", "开启卡包"}},
    {ConsumeWay::ShopCoin, {"消耗钻石兑换金币", "消耗钻石兑换金币"}},
    {ConsumeWay::AddLife, {"购买体力", "购买体力"}},
    {ConsumeWay::EquipUpStage, {"装备提升品质", "装备提升品质"}},
    {ConsumeWay::LuckyDrawOne, {"幸运转盘转1次", "幸运转盘"}},
    {ConsumeWay::LuckyDrawFive, {"幸运转盘转5次", "幸运转盘"}},
    {ConsumeWay::ZhuHouLing, {"诸侯令增加积分", "诸侯令增加积分"}},
    {ConsumeWay::BaiWuZhanLing, {"百武战令增加积分", "百武战令增加积分"}},
    {ConsumeWay::BattleFinish, {"对战结算", "消耗双倍金币卡"}},
    {ConsumeWay::BattlePKRandomTeam, {"大哥PK", "换一批敌方阵容"}},
    {ConsumeWay::BattlePKAddNum, {"大哥PK", "大哥PK增加调整机会"}},
    {ConsumeWay::HeroOrigin, {"来源", "购买碎片"}},
    {ConsumeWay::ZhanHun, {"战魂", "战魂礼包"}},
    {ConsumeWay::EquipUp, {"装备升级", "装备升级"}},
    {ConsumeWay::DefenceBattle, {"幸运宝箱挑战", "幸运宝箱挑战"}},
    {ConsumeWay::DefenceBuff, {"幸运宝箱Buff激活", "幸运宝箱Buff激活"}},
    {ConsumeWay::SkillUp, {"技能升级", "技能升级"}},
    {ConsumeWay::SkillStone1, {"原石购买", "原石商城"}},
    {ConsumeWay::SkillStone2, {"原石升阶", "原石商城"}},
    {ConsumeWay::Wishing, {"许愿池", "许愿池"}},
    {ConsumeWay::GodHeroOne, {"神将转转转一次", "神将转转转一次"}},
    {ConsumeWay::GodHeroTen, {"神将转转转十次", "神将转转转十次"}},
};

// One lookup for both tables; kind serves only the error message. A way without a row is logged as
// an error and gives a default Method, so the caller carries on and the event is still sent,
// without a usable method.
template <class Way>
Method MethodOf(const std::map<Way, Method>& methods, const char* kind, Way way) {
  if (methods.contains(way)) return methods.at(way);
  Log::Error(Format("SensorsManager {0} {1} method is empty!!!", kind, way));
  return {};
}

// The amount is passed on as it came, with no sign for spends; the event's name carries the
// direction.
Json MoneyOf(const std::string& coinType, int amount) {
  // Only kGold selects the gold balance, converted to int; every other coin type gets the
  // diamonds. The balance is read here, so whether coin_left includes the change depends on
  // whether the caller reports before or after making it.
  const int left = coinType == SensorsManager::kGold ? ToInt(UserData::GetCoin()) : UserData::GetDiamond();
  return Json::Object({{"coin_type", coinType}, {"coin_num", amount}, {"coin_left", left}});
}

// The name fills both item_name and item_type. Unlike money, items are reported without the number
// left.
Json ItemsOf(const std::string& name, int count) {
  return Json::Object({{"item_name", name}, {"item_type", name}, {"item_num", count}});
}

/// The first of the properties names what changed hands.
void Report(const char* event, const char* verb, Json properties, const Method& how) {
  // Set adds the two texts to properties itself, which is why the log below can still read from
  // it. They are added behind the existing members.
  SensorsManager::Instance().Track(event, properties.Set("method", how.method).Set("method_type", how.methodType));
  // Reads the first member, so coin_type and item_name must stay first in MoneyOf and ItemsOf. An
  // item X gained by DayTask is logged as "#### 产出X method每日任务，每日任务".
  Logger::Info(
      Format("#### {0}{1} method{2}，{3}", verb, properties.Members()[0].second.Text(), how.method, how.methodType));
}

}  // namespace

// Calling this directly with Default logs an error, since the check for Default sits in the
// reporting methods and not in the lookup.
Method SensorsManager::GetOutPutMethod(OutputWay way) { return MethodOf(kGains, "OutputWay", way); }
Method SensorsManager::GetConsumeMethod(ConsumeWay way) { return MethodOf(kSpends, "ConsumeWay", way); }

// Default means that the gain is not reported at all, neither to analytics nor to the log. A
// sign-in gain of 50 gold with a balance of 1200 at that moment sends coin_num 50, coin_left 1200
// and "签到" for both method texts.
void SensorsManager::ObtainMoney(OutputWay way, int amount, const std::string& coinType) {
  if (way != OutputWay::Default) Report("get_coins", "产出", MoneyOf(coinType, amount), GetOutPutMethod(way));
}

// Amounts are expected in the same form as for gains: a spend of 30 is sent as coin_num 30 under
// "cost_coins".
void SensorsManager::CostMoney(ConsumeWay way, int amount, const std::string& coinType) {
  if (way != ConsumeWay::Default) Report("cost_coins", "消耗", MoneyOf(coinType, amount), GetConsumeMethod(way));
}

// The way comes last here but first in the money methods. The name is sent and logged exactly as
// the caller gives it.
void SensorsManager::ObtainItems(const std::string& itemName, int count, OutputWay way) {
  if (way != OutputWay::Default) Report("get_items", "产出", ItemsOf(itemName, count), GetOutPutMethod(way));
}

// Uses the table of spends, so the same item can carry different method texts when gained and when
// used up: ZhanHun gives "单倍领取" as the second text for a gain and "战魂礼包" here.
void SensorsManager::CostItems(const std::string& itemName, int count, ConsumeWay way) {
  if (way != ConsumeWay::Default) Report("cost_items", "消耗", ItemsOf(itemName, count), GetConsumeMethod(way));
}

}  // namespace game
