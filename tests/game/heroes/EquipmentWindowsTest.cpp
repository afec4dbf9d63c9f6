/*
 * Works the equipment, backpack and title windows by tapping their controls, then checks the
 * stored state behind them. Most tests first replace the player's equipment with exact numbers of
 * copies, so that a cost or a refusal shows in what is left. Restarts in between prove that a
 * result was saved and not just displayed.
 */
#include "game/heroes/VeteranTest.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/equipment/EquipInfoWindow.h"
#include "game/lobby/LevelScene.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

constexpr auto kHero = CharacterProfession::DW;
// Ids of equipment rows. A stage up turns kAxe into kBroadAxe; kTwinHalberds, kLastWeapon,
// kLastLevelled and kLast have no better piece to turn into.
constexpr int kAxe = 1, kBroadAxe = 2, kHalberd = 3, kTwinHalberds = 4, kLastWeapon = 11, kLastLevelled = 29,
              kLast = 37;

class Equipment : public VeteranTest {
 protected:
  static EquipData& Owned() { return EquipData::Instance(); }
  static void OwnOnly(const std::map<int, int>& copies) {
    // Clearing the entries also drops who wears what, so no slot is filled afterwards.
    Owned().EquipmentDic.clear();
    for (const auto& [id, count] : copies) Owned().AddEquip(id, count);
  }
  static void ShowInfo(int id) { UIManager::OpenOrGet<EquipInfoWindow>()->InitEuiqpInfo(id, false); }
  static int StageUpCopies(int id) { return DataConfigEquip::Row(id).Int(ConfigEquipType::LevelUpEquip); }
};

TEST_F(Equipment, APieceIsWornLevelledAndStagedUpAndStaysOn) {
  // Exactly one level and one stage up: the level takes the level1 share, the stage up takes the
  // rest, and no axe remains.
  OwnOnly({{kAxe, StageUpCopies(kAxe) + DataEquipLevel::Row(kAxe).Int(EquipLevelType::level1)}});
  RestartOnPage(LevelScene::kHeroPage);
  const float bare = UserData::GetGeneralFighting(kHero);
  const int gems = UserData::GetDiamond();
  Tap("EquipBtn.OnClickEquip");
  Tap("EquipWearInfoItem.OnClickWearEquip");
  // The same button opens the list of pieces while the slot is empty and the worn piece's own
  // window once it is filled.
  Tap("EquipBtn.OnClickEquip");
  Tap("EquipInfoWindow.OnClickUpLevel");
  EXPECT_TRUE(Shows("砍柴斧+1"));
  Tap("EquipInfoWindow.OnClickUpStage");
  Tap("EquipInfoWindow.OnClickChange");
  EXPECT_FALSE(Shows("砍柴斧", "EquipWearWindow")) << "no copy is left";

  RestartOnPage(LevelScene::kHeroPage);
  // The new piece took over the slot without being put on by hand, and this survived the restart.
  EXPECT_EQ(Owned().GetHeroEquip(kHero), (std::map<int, int>{{1, kBroadAxe}}));
  EXPECT_LT(UserData::GetDiamond(), gems);
  EXPECT_GT(UserData::GetGeneralFighting(kHero), bare);
  Tap("EquipBtn.OnClickEquip");
  Tap("EquipInfoWindow.OnClickTakeOff");
  // Taking the piece off must restore the very same figure, so no bonus is left behind.
  EXPECT_EQ(UserData::GetGeneralFighting(kHero), bare);
}

TEST_F(Equipment, AStageUpWithoutCopiesOrABetterPieceCostsNothing) {
  // The axe is one copy short; the others have plenty of copies but nowhere to go.
  const std::map<int, int> copies = {
      {kAxe, StageUpCopies(kAxe) - 1}, {kTwinHalberds, 99}, {kLastWeapon, 99}, {kLastLevelled, 99}, {kLast, 99}};
  OwnOnly(copies);
  const int gems = UserData::GetDiamond();
  for (const auto& [id, count] : copies) {
    ShowInfo(id);
    Tap("EquipInfoWindow.OnClickUpStage");
    EXPECT_EQ(Owned().GetEquipInfo(id).num, count) << id;
  }
  EXPECT_EQ(UserData::GetDiamond(), gems);
  // The map is walked by rising id, so the window still shows kLast.
  EXPECT_FALSE(Shows("升级", "EquipInfoWindow")) << "the last piece has no levels";
}

TEST_F(Equipment, WhateverGoesIntoASlotTakesTheOldPieceOff) {
  OwnOnly({{kAxe, 9}, {kHalberd, 1}, {kTwinHalberds, 1}});
  Owned().WearEquip(kTwinHalberds, kHero);
  ShowInfo(kHalberd);
  Tap("EquipInfoWindow.OnClickWear");
  EXPECT_FALSE(Owned().GetEquipInfo(kTwinHalberds).IsWorn());

  Owned().WearEquip(kAxe, CharacterProfession::LB);
  ShowInfo(kAxe);
  // LB wears the axe, yet the stage up made from this window puts the new piece on kHero, where it
  // pushes out the halberd.
  Tap("EquipInfoWindow.OnClickUpStage");
  EXPECT_FALSE(Owned().GetEquipInfo(kHalberd).IsWorn());
  EXPECT_EQ(Owned().GetHeroEquip(kHero).at(1), kBroadAxe);
}

TEST_F(Equipment, InTheBackpackOnlyAnItemLeadsToTheShop) {
  RestartOnPage(LevelScene::kHeroPage);
  Tap("General.OnClickEquip");
  Tap("DebrisItem.OnClickItem");
  EXPECT_FALSE(UIManager::GetUI("ItemInfoWindow"));
  // Cells count from 0, so this index is the first cell after the eleven of fragments.
  constexpr int kFragmentCells = 11;
  Tap("DebrisItem.OnClickItem", kFragmentCells);
  EXPECT_TRUE(Shows("武将卡包", "ItemInfoWindow"));
  Tap("ItemInfoWindow.OnClickUseBtn");
  EXPECT_FALSE(UIManager::GetUI("EquipWindow"));
  EXPECT_EQ(LevelScene::Instance->selectBtnIndex, LevelScene::kShopPage);
}

using Titles = VeteranTest;

TEST_F(Titles, OnlyEarnedOnesAreOfferedAndTheChoiceReachesTheLobby) {
  for (const char* title : {"A2", "A5"}) saved::TitleOwned(title).Set(true);
  Tap("Main.OnClickTitleBtn");
  // Index 1 is A2, the first earned title; another entry stands before it.
  Tap("TitleItem.OnClickItem", 1);
  Tap("TitleWindow.OnClickClose");
  EXPECT_EQ(saved::WornTitle().Get(), "A2");
  EXPECT_TRUE(Shows(DataTitle::Row(TitleKey::A2)[TitleType::Name], "mainObj"));

  // As after a change of account.
  for (const char* title : {"A2", "A5"}) saved::TitleOwned(title).Set(false);
  Tap("Main.OnClickTitleBtn");
  // Sent as a bare command, since Tap would first wait for a control that is not expected to
  // appear.
  EXPECT_NE(ErrorOf("tap TitleItem.OnClickItem 1"), "");
}

}  // namespace
}  // namespace game
