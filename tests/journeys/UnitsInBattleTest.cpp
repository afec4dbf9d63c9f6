/*
 * Checks how units are built inside running battles: those a skill brings, the car with its
 * driver, and a recruit under a team skin. Each test enters a battle by command, then calls the
 * team or the hero directly and looks at the resulting nodes and models.
 */
#include "engine/render/Model.h"
#include "engine/render/ModelData.h"
#include "game/battle/teams/Car.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/battle/units/Character.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

TEST_F(GameTest, TheCallToArmsBringsFreeUnitsToAMatch) {
  Do("enter melee");
  // Counts the characters under the shared parent, so units of every team there are included.
  const int before = Scenes::Find<Character>()->GetNode().Parent()->GetAllInChildren<Character>().Count();
  const auto hero = PlayerManager::Instance->characters.front();
  hero->UseSkill(5000);
  // The hero's frame is run by hand, so the two newcomers can be counted without the rest of the
  // battle moving on.
  hero->OnFrame();
  EXPECT_EQ(hero->GetNode().Parent()->GetAllInChildren<Character>().Count(), before + 2);
}

TEST_F(GameTest, ACarHasItsDriverAsAHeroAndIsEmptyAsAVehicle) {
  Do("enter match");
  const auto team = PlayerManager::Instance;
  const auto hero = team->InitHero(1, 1, team->Position())->modeObj;
  EXPECT_EQ(hero->Name(), "CarSedan");
  EXPECT_EQ(hero->Get<Model>()->GetModel(), ModelData::Load("Models/Hero/dianwei"));
  // The node bears the same name as the hero's, so only the model tells the driver from the
  // vehicle.
  const auto vehicle = team->m_car->GetNode().Find("CarSedan");
  EXPECT_EQ(vehicle->Get<Model>()->GetModel(), ModelData::Load("Models/Car/CarSedan"));
}

TEST_F(GameTest, InTheMeleeARecruitPutsOnItsTeamsSkin) {
  Do("enter melee");
  const auto team = PlayerManager::Instance;
  // The skin is set before the recruit is made, and decides its model, colour and reach in place
  // of its own profession.
  team->modelType = ModelType::JianJiaoJi;
  team->CreateCharacter(1, CharacterProfession::ChuShi, team->Position());
  Do("wait 0.5");
  const auto recruit = team->characters.back();
  EXPECT_EQ(recruit->modeObj->Name(), "Jianjiaoji");
  EXPECT_EQ(recruit->modeObj->Get<Model>()->skin, SoldierData::GetTeamColor(1));
  EXPECT_EQ(recruit->attackRang, 3);
}

}  // namespace
}  // namespace game
