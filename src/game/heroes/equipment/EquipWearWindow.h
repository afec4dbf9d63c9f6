#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// A piece that the viewed hero could wear.
class EquipWearInfoItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitEquip(int id, int replacedId);
  void OnClickWearEquip();

 private:
  Ref<Text> nameText, levelText, fightingCapacityText;
  Ref<Image> iconBg, icon;
  Ref<Node> okBtn, wearBtn, changeBtn, up;
  int equipID = 0;
  /// The piece that this one would replace, or -1.
  int currentID = -1;
};

/// Lists the player's pieces that fit one slot.
class EquipWearWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitEquip(int replacedId, const std::string& slot);

 private:
  Prefab equipPrefab;
  Ref<Node> equipPrefabParTra, noEquipObj;
};

}  // namespace game
