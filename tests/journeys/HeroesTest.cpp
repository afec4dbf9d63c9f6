/*
 * Plays the growth of heroes from the lobby's hero page. The fixture boots a veteran and opens
 * that page; the tests then mix taps sent through the driver with direct writes to the saved data,
 * so that a step starts from an exact level, purse or stock of fragments. Where a test needs the
 * page redrawn after such a write, it goes through General::InitHero; the tests on dots also
 * change the data without it, to see the page react by itself. Results are read from the visible
 * texts as well as from the saved values.
 */
#include "engine/render/ModelData.h"
#include "engine/render/ModelView.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/GameData.h"
#include "game/battle/units/SoldierData.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/roster/AwakenWindow.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/HeroScrollView.h"
#include "game/heroes/roster/HeroWindow.h"
#include "game/heroes/roster/LevelSceneHero.h"
#include "game/heroes/roster/LevelSceneHeroWindow.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/roster/StarRow.h"
#include "game/heroes/skills/HeroSkillInfo.h"
#include "game/heroes/skills/HeroSkills.h"
#include "game/lobby/LevelScene.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using enum CharacterProfession;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

// The expected power, worked out apart from the page. The bonus is a fraction that raises the
// attack alone: attack 100, life 400, attack speed 1 and no bonus give 1.4 * sqrt(40000) = 280,
// while a bonus of 0.21 gives 1.4 * sqrt(48400) = 308.
float PowerOf(CharacterProfession hero, int level, float attackBonus) {
  return 1.4F * std::sqrt(UserData::GetAttackByProfession(hero, level, true) * (1 + attackBonus) *
                          UserData::GetLifeByProfession(hero, level, true) /
                          UserData::GetAttackSpeedByProfession(hero, level));
}

class Heroes : public GameTest {
 protected:
  Heroes() {
    Do("until scene LevelScene 20");
    Do("preset veteran");
    OpenPage();
  }

  // Windows are closed before the tap so that none stands over the tab. A test that restarts the
  // game has to open the page again, since the new run begins in the lobby.
  void OpenPage() {
    Do("wait 1");
    Do("close-windows");
    Do("tap generalBtn/button");
    Do("wait 1");
  }

  // The pause after a tap lets its effect show before the next command or check. A tap that cannot
  // be made ends the test inside Do, so tapping a window's button also proves that the window is
  // open.
  void Tap(const std::string& control, int times = 1) {
    for (int count = 0; count < times; ++count) {
      Do("tap " + control);
      Do("wait 0.6");
    }
  }

  // Reads the heroes from the page's own items in node order, so the result shows the sorting on
  // screen and its positions serve as tap indexes.
  static List<CharacterProfession> Listed() {
    List<CharacterProfession> heroes;
    for (const auto& cell : General::Instance->GetNode().GetAllInChildren<GeneralItem>()) {
      heroes.push_back(cell->m_profession);
    }
    return heroes;
  }

  // The index is looked up at the time of the tap because the order changes with a hero's
  // standing. The hero must be listed.
  void View(CharacterProfession hero) { Tap(Str("GeneralItem.OnClickItem ", Listed().IndexOf(hero))); }

  // Redraws the page after writing the level. Tests set coins, stones and fragments before calling
  // this, so that the one redraw takes in all of them.
  static void PutAtLevel(CharacterProfession hero, int level) {
    UserData::SetSoldierLevel(hero, level);
    General::Instance->InitHero();
  }

  // Makes the hero one that is not owned yet, with no stage and level 1. PutAtLevel comes last, so
  // the page is redrawn from the finished state.
  static void Lock(CharacterProfession hero, int fragments) {
    UserData::SetHeroUnlock(hero, 0);
    UserData::SetHeroDebris(hero, fragments);
    saved::HeroStage(hero).Set(0);
    PutAtLevel(hero, 1);
  }
};

// One hero goes through every step in turn, and the restart near the end shows that the results
// were saved and not just displayed.
TEST_F(Heroes, OneGrowsFromFragmentsToAnAwakeningWithAViceASkillLevelAndAWeapon) {
  Lock(LB, 6);
  View(LB);
  Tap("General.OnClickSummon");
  Tap("UnLockHeroWindow.OnClikCloseAnim");
  // Tried at level 1 on purpose: the refusal must leave the stage at 0.
  Tap("General.OnClickUpStage");
  EXPECT_EQ(saved::HeroStage(LB).Get(), 0) << "the level is too low";
  // Nine steps from level 1 reach level 10, where the awakening is accepted and which the power
  // check below counts on.
  Tap("General.OnClickUpHero", 9);
  Tap("General.OnClickUpStage");
  EXPECT_THAT(Texts("AwakenWindow"), Contains("天下无敌"));
  Tap("AwakenWindow.OnClickClose");
  Tap("General.OnClickSelectViceGeneral 0");
  Tap("ViceGeneralItem.OnClickItem 0");
  Tap("HeroSkillItem.OnClickItem 0");
  Tap("SkillInfoWindow.OnClickUpLevelBtn");
  Tap("SkillInfoWindow.OnClickClose");
  EXPECT_THAT(Texts("skills"), Contains("Lv.2"));
  Tap("EquipBtn.OnClickEquip 0");
  Tap("wearBtn 0");
  Do("close-windows");
  Tap("GeneralItem.OnClickTheBattle");

  // The new run uses the same data folder, so everything checked from here on was read back from
  // it.
  Restart();
  Do("until scene LevelScene 20");
  OpenPage();
  const float weapon = EquipData::Instance().GetHeroEquipAddProperty(LB).attack;
  EXPECT_GT(weapon, 0);
  // The vice adds his whole power at his own level. The weapon's bonus goes to the lord alone,
  // hence the 0 for ZhaoYun.
  const float power = PowerOf(LB, 10, weapon) + PowerOf(ZhaoYun, UserData::GetSoldierLevel(ZhaoYun), 0);
  EXPECT_THAT(Texts("HeroPage"), IsSupersetOf<std::string>({"吕布", "10", "Lv.2", "30级可觉醒", "1/10",
                                                            NumberHelper::ToStringScientific(power)}));
  EXPECT_THAT(Texts("vices"), Contains("赵云"));
  // Sending him to battle has moved him to the head of the list.
  EXPECT_EQ(Listed().front(), LB);
}

// The two locked heroes close the list, and DC with one fragment stands before ZhaoYun with none.
TEST_F(Heroes, AreListedByStandingAndThenByQuality) {
  Lock(ZhaoYun, 0);
  Lock(DC, 1);
  EXPECT_THAT(Listed(), ElementsAre(DW, ZhuGeLiang, CaoCao, GuanYu, LB, SiMaYi, ZhouYu, XiaoQiao, DC, ZhaoYun));
  // GGuanYu is not among the ten heroes matched above and joins them once five login days are
  // stored. The command changes just the field, so the list has to be refreshed by hand.
  Do("set UserData totalLoginDay int 5");
  General::Instance->RefreshHeroList();
  EXPECT_THAT(Listed(), Contains(GGuanYu));
}

// Levels 20, 40 and 60 are stops that an ordinary level-up does not pass. Each is passed here by a
// different button: for diamonds, after a wait, and with the unlock button.
TEST_F(Heroes, ABreakIsWaitedOutOrPaidFor) {
  PutAtLevel(DW, 20);
  const int diamonds = UserData::GetDiamond();
  Tap("General.OnClickGemBreak");
  Do("close-windows");
  EXPECT_EQ(UserData::GetSoldierLevel(DW), 21);
  // The price stands in the row of the level being reached, so leaving level 20 is paid by row 21.
  EXPECT_EQ(UserData::GetDiamond(), diamonds - DataHeroUpgrade::Row(21).Int(HeroUpgradeType::GemNum));

  PutAtLevel(DW, 40);
  // Before the hour has passed the free button must not be tappable; ErrorOf fails the test if the
  // tap works.
  ErrorOf("tap General.OnClickUpFreeBtn");
  Do("clock +3600");
  GameData::Instance().initGameTime = true;
  Do("frames 2");
  Tap("General.OnClickUpFreeBtn");
  EXPECT_EQ(UserData::GetSoldierLevel(DW), 41);
  // Read after the diamond break and the waited one but before the third, so the count is 2.
  EXPECT_EQ(Do("get DayTask ProA3"), "2") << "each kind of break counts once";

  PutAtLevel(DW, 60);
  Tap("General.OnClickUnlockBtn");
  EXPECT_EQ(UserData::GetSoldierLevel(DW), 61);
}

// With an empty purse, level 5 stops for coins and level 20 for diamonds. Closing the offer by its
// name proves that the right window opened, and the level must be the one set before.
TEST_F(Heroes, AStepThatCannotBePaidLeadsToAnOfferAndChangesNothing) {
  UserData::SetCoin(0);
  UserData::SetDiamond(0);
  const List<std::tuple<int, std::string, std::string>> cases{{5, "OnClickUpHero", "BuyCoinsWindow"},
                                                              {20, "OnClickGemBreak", "ShopBuyGemWindow"}};
  for (const auto& [level, step, offer] : cases) {
    PutAtLevel(DW, level);
    Tap("General." + step);
    Tap(offer + ".OnClickClose");
    EXPECT_EQ(UserData::GetSoldierLevel(DW), level);
  }
}

TEST_F(Heroes, TheTabIsMarkedWhileAHeroCanGrow) {
  // The dot counts as lit when its path appears in the node tree.
  const auto isMarked = [this] { return Do("tree").Dump().find("generalBtn/button/Image/dot") != std::string::npos; };
  // Fragments light the dot too, so every hero's are cleared to leave coins as the one possible
  // cause.
  for (const auto hero : Roster::Heroes()) UserData::SetHeroDebris(hero, 0);
  // One coin less than the step from 5 to 6 costs. DW at level 5 therefore cannot pay, but at
  // level 4, where row 5 applies, he can.
  UserData::SetCoin(DataHeroUpgrade::Row(6).Int(HeroUpgradeType::CoinNum) - 1);
  UserData::SetSoldierLevel(DW, 5);
  Lock(LB, 0);
  PutAtLevel(DC, 1);
  EXPECT_FALSE(isMarked()) << "coins count for the battle hero alone";
  PutAtLevel(DW, 4);
  EXPECT_TRUE(isMarked());
  PutAtLevel(DW, 5);
  // DW is back at the level he cannot pay for, so the dot now comes from LB's first fragment. No
  // redraw is called: the dot must follow the change itself.
  UserData::AddHeroDebris(LB);
  EXPECT_TRUE(isMarked());
}

TEST_F(Heroes, TheLevelUpDotsFollowCoinsSpentAndEarnedElsewhere) {
  // Gives the dots of the level button, the skills and the lobby tab, in that order.
  const auto marks = [this] {
    const std::string tree = Do("tree").Dump();
    return std::tuple(tree.find("steps/upLevelBtn/dot") != std::string::npos,
                      tree.find("heroSkillItem/dot") != std::string::npos,
                      tree.find("generalBtn/button/Image/dot") != std::string::npos);
  };
  ASSERT_TRUE(Roster::IsBattleHero(DW));
  for (const auto hero : Roster::Heroes()) UserData::SetHeroDebris(hero, 0);
  Lock(LB, 0);
  PutAtLevel(DC, 1);
  // The first skill costs as many coins as the level, and the stones are there.
  const auto skill = HeroSkills::Of(DW)[0];
  const SkillPrice price(skill);
  // The stones of all his skills are cleared first and the first skill's are stocked afterwards,
  // as the loop clears that kind as well. No other kind of stone can then light a skill's dot.
  for (const auto& other : HeroSkills::Of(DW)) UserData::SetItemNum(SkillPrice(other).stone, 0);
  UserData::SetItemNum(price.stone, price.stones);
  const int coins = DataHeroUpgrade::Row(6).Int(HeroUpgradeType::CoinNum);
  // The sums below rest on this. With 100 coins and a skill price of 80, spending 100 - 80 + 1 =
  // 21 leaves 79, one short of the skill and also short of the level. A dearer skill would break
  // that.
  ASSERT_LE(price.coins, coins);
  UserData::SetCoin(coins);
  PutAtLevel(DW, 5);
  EXPECT_EQ(marks(), std::tuple(true, true, true));
  // Neither the spending nor the earning below is followed by InitHero, so the dots have to follow
  // the purse on their own.
  UserData::DelCoin(coins - price.coins + 1, ConsumeWay::SoliderUp);
  EXPECT_EQ(marks(), std::tuple(false, false, false));
  UserData::AddCoin(coins - price.coins + 1, OutputWay::Default);
  EXPECT_EQ(marks(), std::tuple(true, true, true));
}

// Stones come by mail, sign-in, packs and the stone shop, all while the page stands behind some window.
TEST_F(Heroes, ASkillsDotFollowsTheStonesGainedAndSpentElsewhere) {
  const auto isMarked = [this] { return Do("tree").Dump().find("heroSkillItem/dot") != std::string::npos; };
  ASSERT_TRUE(Roster::IsBattleHero(DW));
  const SkillPrice price(HeroSkills::Of(DW)[0]);
  for (const auto& skill : HeroSkills::Of(DW)) UserData::SetItemNum(SkillPrice(skill).stone, 0);
  // One stone short, set after the loop because the loop clears this stone too.
  UserData::SetItemNum(price.stone, price.stones - 1);
  // Writes back the level he already has, just for the redraw that comes with it.
  PutAtLevel(DW, UserData::GetSoldierLevel(DW));
  ASSERT_FALSE(isMarked());

  // The one stone that was lacking arrives, and is taken away again below, without a redraw by the
  // test.
  UserData::AddItemByIdAndType(NameOf(price.stone), RewardType::Item, 1, OutputWay::Email, false);
  EXPECT_TRUE(isMarked());
  UserData::DelItemNum(price.stone, 1, ConsumeWay::SkillStone2);
  EXPECT_FALSE(isMarked());
}

TEST_F(Heroes, StarUpsBeginAfterLevel300AndLevelsEndAt600) {
  // With four fragments the first tap must change nothing. The fifth lets the second tap through,
  // and all five are spent.
  Roster::Stars(DW).Set(4);
  UserData::SetHeroDebris(DW, 4);
  PutAtLevel(DW, 300);
  Tap("General.OnClickUpstar");
  EXPECT_EQ(UserData::GetSoldierLevel(DW), 300);
  UserData::AddHeroDebris(DW);
  Tap("General.OnClickUpstar");
  EXPECT_THAT(Texts("UpStarWindow"), IsSupersetOf({"0阶", "1阶"}));
  EXPECT_THAT(Texts("HeroPage"), Contains("稀有+1"));
  EXPECT_EQ(UserData::GetHeroDebris(DW), 0);

  // A level beyond the end is written on purpose: 700 must read back as 600.
  PutAtLevel(DW, 700);
  EXPECT_EQ(UserData::GetSoldierLevel(DW), 600);
  EXPECT_THAT(Texts("steps"), Contains("已满级"));
}

TEST_F(Heroes, StarsAndMoonsShowTheTierBelowThrough) {
  // The window has to be shown, because a mark counts as lit only while its parents are active
  // too.
  Do("show UpStarWindow");
  const Node& window = UIManager::GetUI("UpStarWindow")->GetNode();
  // Spells a row as one character per lit mark: the last character of the sprite's path, which
  // tells the tier.
  const auto lit = [](const Component& row) {
    std::string tiers;
    for (const auto& socket : row.GetNode().Children()) {
      const auto mark = socket->Child(0);
      if (mark->IsActiveInHierarchy()) tiers += mark->Get<Image>()->GetSprite().Path().back();
    }
    return tiers;
  };
  // Each text is the stars, a bar, then the moons. Six is five stars of tier 1 with the first
  // raised to tier 2. Fifteen fill the stars to tier 3, so 16 lights the first moon, and 19 is
  // three moons of tier 1 with the first raised to tier 2.
  const std::map<int, std::string> cases{{0, "|"},        {3, "111|"},       {5, "11111|"},    {6, "21111|"},
                                         {16, "33333|1"}, {19, "33333|211"}, {31, "33333|544"}};
  for (const auto& [count, marks] : cases) {
    window.GetInChildren<StarRow>()->ShowStarUps(count);
    window.GetInChildren<MoonRow>()->ShowStarUps(count);
    EXPECT_EQ(lit(*window.GetInChildren<StarRow>()) + "|" + lit(*window.GetInChildren<MoonRow>()), marks);
  }
}

// Slot 1 is still locked and just tells what opens it; the rest of the test uses slot 0.
TEST_F(Heroes, AViceServesOneLordAndLeavesHimToLeadTheTeam) {
  Tap("General.OnClickSelectViceGeneral 1");
  EXPECT_THAT(Texts(), Contains("3星解锁"));
  // Both lords pick the first hero offered, and both times it is ZhaoYun: serving DW does not take
  // him off the list for LB.
  for (const auto lord : {DW, LB}) {
    View(lord);
    Tap("General.OnClickSelectViceGeneral 0");
    Tap("ViceGeneralItem.OnClickItem 0");
    EXPECT_EQ(Roster::ViceOf(lord, 0), ZhaoYun);
  }
  // LB's choice has taken him away from DW.
  EXPECT_FALSE(Roster::ViceOf(DW, 0));
  View(ZhaoYun);
  Tap("GeneralItem.OnClickTheBattle");
  // Leading the team himself must clear both sides of the link: the lord's slot and the vice's
  // note of his lord.
  EXPECT_FALSE(Roster::ViceOf(LB, 0));
  EXPECT_EQ(Roster::LordOf(ZhaoYun).Get(), 0);
}

TEST_F(Heroes, TheGuideLeadsToASkillAndItsOneGiftPaysForTheLevel) {
  // With the guide not yet done and neither coins nor stones in hand, whatever pays for the skill
  // below must come from the gift. The restart lets the game begin from this state.
  saved::SkillUpGuided().Set(false);
  UserData::SetCoin(0);
  UserData::SetItemNum(ItemKey::A1010, 0);
  Restart();
  Do("until scene LevelScene 20");
  Do("wait 1");
  Do("close-windows");
  Tap("generalBtn/button");
  Do("wait 1");
  Tap("HeroSkillItem.OnClickItem 0");
  Tap("SkillInfoWindow.OnClickClose");
  // The window is opened a second time on purpose. A second gift would leave coins or stones over
  // after the one level, and both are checked to be 0.
  Tap("HeroSkillItem.OnClickItem 0");
  Tap("SkillInfoWindow.OnClickUpLevelBtn");
  EXPECT_EQ(saved::HeroSkillLevel(1000).Get(), 2);
  EXPECT_EQ(UserData::GetCoin(), 0);
  EXPECT_EQ(UserData::GetItemNum(ItemKey::A1010), 0);
  EXPECT_TRUE(saved::SkillUpGuided().Get());
}

TEST_F(Heroes, ALockedSkillIsOnlyDescribed) {
  // Stage 0 locks the second skill. The stage is written directly, so the page must be told to
  // read it again.
  saved::HeroStage(DW).Set(0);
  General::Instance->InitHero();
  Tap("HeroSkillItem.OnClickItem 1");
  EXPECT_THAT(Texts("skillInfo"), IsSupersetOf({"被动技能", "冷却时间：无冷却", "所有上阵武将生命提升5%\n"}));
  // A tap at a bare point of the screen, not on a named control, puts the description away.
  Tap("30 300");
  EXPECT_FALSE(General::Instance->heroSkillInfo->IsActive());
}

TEST_F(Heroes, MissingStonesAreExchangedOrBought) {
  UserData::SetItemNum(ItemKey::A1010, 7);
  UserData::SetItemNum(ItemKey::A1011, 0);
  Tap("HeroSkillItem.OnClickItem 1");
  Tap("SkillInfoWindow.OnClickUpLevelBtn");
  // An exchange turns four lower stones into one middle stone. The first tap leaves 7 - 4 = 3 and
  // gives one; the second cannot be paid with three, so the texts still show 3/4 and 1/1.
  Tap("SkillStoneWindow.OnClickDuihuanBtn", 2);
  EXPECT_THAT(Texts(), IsSupersetOf({"当前可升级", "3/4", "中级技能石：1/1"}));

  Do("close-windows");
  Do("show SkillStoneShopWindow");
  Do("wait 0.5");
  // Enough for one lower stone. It makes the three left over into four, and the exchange turns
  // those into a second middle stone: 0 and 2 remain.
  UserData::SetDiamond(10);
  Tap("SkillStoneShopWindow.OnClickBuyBtn 0");
  Tap("SkillStoneShopWindow.OnClickDuihuanBtn 0");
  EXPECT_EQ(UserData::GetDiamond(), 0);
  EXPECT_THAT(Texts("SkillStoneShopWindow"), IsSupersetOf({"x0", "x2", "0/4", "2/4"}));
}

TEST_F(Heroes, AFollowersNewStageNamesItsSkill) {
  // InitWindow is given just the follower, so the stage has to be in the saved data before the
  // call.
  saved::FollowerStage(ZuiHan).Set(2);
  UIManager::OpenOrGet<AwakenWindow>()->InitWindow(ZuiHan);
  EXPECT_THAT(Texts("AwakenWindow"), IsSupersetOf({"借酒还击", "被大妈或熊孩子击中时，有几率反弹30%的伤害（已解锁）"}));
}

TEST_F(Heroes, TheCollectionPageGuidesALevelUpAndLeadsToTheShop) {
  Do("set Guid isGuidHeroLevelUp bool false");
  UserData::SetHeroDebris(DW, 0);
  PutAtLevel(DW, 1);
  // The collection page takes the hero page's place under the same parent, and the hero page is
  // hidden so that the taps and texts below belong to the new one.
  General::Instance->SetActive(false);
  Instantiate("UI/LevelScene/CollectionPage", General::Instance->GetNode().Parent());
  Do("wait 0.5");
  Tap("HaveHeroObj.OnClickHero 0");
  Tap("HeroSkillItem.OnClickItem 1");
  Tap("SkillInfoWindow.OnClickClose");
  // DW has no fragments, so just one of the two taps raises him, from 1 to 2, and the shortage is
  // announced.
  Tap("LevelSceneHeroWindow.OnClickUpHero", 2);
  EXPECT_THAT(Texts(), Contains("碎片不足"));
  EXPECT_EQ(UserData::GetSoldierLevel(DW), 2);
  EXPECT_THAT(Texts("CollectionPage"), IsSupersetOf({"2级", "15级"}));

  Tap("LevelSceneHeroWindow.OnClickObtainBtn");
  Tap("OriginWindow.OnClickGotoShop");
  // Going to the shop must also close the hero window, not merely turn the page behind it.
  EXPECT_FALSE(UIManager::GetUI("LevelSceneHeroWindow"));
  EXPECT_EQ(LevelScene::Instance->selectBtnIndex, LevelScene::kShopPage);
}

// The collection page's window shows two vice slots, but a lord on the hero panel may use a third.
TEST_F(Heroes, TheCollectionWindowFreesANewLeaderFromEverySlotOfItsLord) {
  // Slots count from 0, so this is the third. The link is kept on both sides, the lord's slot and
  // the vice's lord, and a test that writes it by hand must set both.
  saved::ViceGeneral(DW, 2).Set(ValueOf(ZhaoYun));
  Roster::LordOf(ZhaoYun).Set(ValueOf(DW));
  UIManager::OpenOrGet<LevelSceneHeroWindow>()->InitHero(ZhaoYun);
  Tap("LevelSceneHeroWindow.OnClickTheBattle");

  EXPECT_EQ(UserData::GetSelectHero(), ZhaoYun);
  EXPECT_EQ(saved::ViceGeneral(DW, 2).Get(), 0) << "no hero both leads and serves";
  EXPECT_EQ(Roster::LordOf(ZhaoYun).Get(), 0);
}

// Both windows of the collection page stand the hero's own model on the plinth, facing the player at a set size,
// and leave the drawn picture out; the hero window keeps its model until it is opened again. Where the model stands
// is measured from the window's own origin, not from the page body under its header.
TEST_F(Heroes, TheCollectionWindowsShowTheHerosModelAndNoPicture) {
  // Lists the active models with their places, rounded so that tiny differences in the position do
  // not matter. Models are compared by address, which relies on ModelData::Load giving the same
  // object for the same path.
  const auto shown = [](const std::string& window) {
    const Node& root = UIManager::GetUI(window)->GetNode();
    List<std::pair<const ModelData*, Vec3>> models;
    for (const auto& view : root.GetAllInChildren<ModelView>()) {
      if (view->GetNode().IsActiveInHierarchy())
        models.emplace_back(view->GetModel().get(), glm::round(root.ToLocal(view->GetNode().Position())));
    }
    return models;
  };
  // A picture counts only if it would be seen: the image enabled, its node active, and the sprite
  // this hero's own.
  const auto drawsPicture = [](const std::string& window, CharacterProfession hero) {
    return std::ranges::any_of(UIManager::GetUI(window)->GetNode().GetAllInChildren<Image>(),
                               [hero](const auto& image) {
                                 return image->IsEnabled() && image->GetNode().IsActiveInHierarchy() &&
                                        image->GetSprite() == GameEntry::GetHeroWindowIcon(hero);
                               });
  };
  const auto modelOf = [](CharacterProfession hero) { return ModelData::Load(SoldierData::GetPath(hero)).get(); };

  // Two heroes in a row: ElementsAre allows one model, so the second must have replaced the first.
  UIManager::OpenOrGet<LevelSceneUnlockHeroWindow>()->InitHero(GuanYu);
  UIManager::OpenOrGet<LevelSceneUnlockHeroWindow>()->InitHero(CaoCao);
  Do("frames 1");
  EXPECT_THAT(shown("LevelSceneUnlockHeroWindow"), ElementsAre(std::pair(modelOf(CaoCao), Vec3(0, 85, 0))));
  EXPECT_FALSE(drawsPicture("LevelSceneUnlockHeroWindow", CaoCao));

  UIManager::OpenOrGet<LevelSceneHeroWindow>()->InitHero(GuanYu);
  Do("frames 1");
  EXPECT_THAT(shown("LevelSceneHeroWindow"), ElementsAre(std::pair(modelOf(GuanYu), Vec3(0, 135, 0))));
  EXPECT_FALSE(drawsPicture("LevelSceneHeroWindow", GuanYu));
  // Unlike the unlock window, this one keeps GuanYu's model when given another hero while open.
  // Closing and opening it below brings ZhaoYun's.
  UIManager::OpenOrGet<LevelSceneHeroWindow>()->InitHero(ZhaoYun);
  EXPECT_THAT(shown("LevelSceneHeroWindow"), ElementsAre(Pair(modelOf(GuanYu), _))) << "a model already shown stays";
  Do("close-windows");
  UIManager::OpenOrGet<LevelSceneHeroWindow>()->InitHero(ZhaoYun);
  Do("frames 1");
  EXPECT_THAT(shown("LevelSceneHeroWindow"), ElementsAre(Pair(modelOf(ZhaoYun), _)));
}

// Two purchases bring one fragment apiece and take 200 of the 250 diamonds.
TEST_F(Heroes, FragmentsAreSoldOneByOne) {
  Do("show OriginWindow");
  Do("wait 0.5");
  const int fragments = UserData::GetHeroDebris(ZhaoYun);
  UserData::SetDiamond(250);
  Tap("OriginWindow.OnClickBuyBtn", 2);
  EXPECT_THAT(Texts("OriginWindow"), Contains("当前武将可升级"));
  EXPECT_EQ(UserData::GetHeroDebris(ZhaoYun), fragments + 2);
  EXPECT_EQ(UserData::GetDiamond(), 50);
}

TEST_F(Heroes, ThePickerTurnsByTheLengthOfADragAndSummons) {
  Lock(DC, 1);
  Do("show HeroWindow");
  const auto pager = HeroWindow::Instance->GetNode().GetInChildren<HeroScrollView>();
  // Each row is the page at the start, the position at release and the page expected. From page 0,
  // letting go at 0.02 falls back and at 0.04 turns one page, while 0.74 reaches page 2, so one
  // drag may cross several pages. The last row matters beyond the loop: it leaves the picker on
  // DC, whom the taps below summon with his single fragment.
  const List<std::tuple<int, float, int>> drags{
      {0, 0.02F, 0}, {0, 0.04F, 1}, {2, 0.45F, 1}, {2, 0.2F, 0}, {0, 0.74F, 2}};
  for (const auto& [from, position, to] : drags) {
    // Placed without animation, so the position set next is not overrun by a page still moving.
    pager->ChangePage(from, false);
    pager->scrollRect->SetHorizontalPosition(position);
    pager->OnEndDrag({});
    EXPECT_EQ(pager->GetPageNum(), to) << position;
  }
  Tap("HeroWindow.SummonBtnClick");
  Tap("UnLockHeroWindow.OnClikCloseAnim");
  Tap("HeroWindow.ChooseBtnClick");
  Tap("HeroWindow.OnCloseHeroWindow");
  EXPECT_EQ(Listed().front(), DC);
  EXPECT_EQ(UserData::GetHeroDebris(DC), 0);
}

}  // namespace
}  // namespace game
