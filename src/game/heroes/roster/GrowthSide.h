#pragma once

#include "game/heroes/roster/StarRow.h"
#include "game/tables/FollowerTables.h"

namespace game {

enum class CharacterProfession;

/// A hero or follower before or after a step, in a window that celebrates it: the layout `UI/Common/GrowthSide`.
class GrowthSide final : public Component {
 public:
  void Bind(Binder& bind) override;

  void ShowHero(CharacterProfession hero);
  /// The texts go by `namedStage`, the panel and its glow by `stage`.
  void ShowFollower(CharacterProfession follower, int stage, int namedStage);
  void Show(CharacterProfession profession, int grade, int namedGrade, int colour);
  void ShowPower(float power);

  Ref<StarRow> stars;

 private:
  Ref<Image> stageBG, stageIcon;
  Ref<Text> fcText, nameText, nameStageText;
  Ref<Node> powerObj;
  /// White, blue, purple and orange.
  List<Ref<Node>> fx;
};

using FollowerStageRow = std::optional<DataConfigStage::RowType>;

/// The follower's power at a level with the bonuses of a stage's row, if there is one.
float FollowerPower(CharacterProfession follower, int level, const FollowerStageRow& stage);

}  // namespace game
