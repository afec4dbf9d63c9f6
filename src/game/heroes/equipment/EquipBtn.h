#pragma once

#include "game/Game.h"

namespace game {

/// One of a hero's four equipment slots: `<Include src="UI/Common/EquipBtn" slot="1" size="104"/>`.
class EquipBtn final : public Component {
 public:
  static constexpr int kEmpty = -1;

  void Bind(Binder& bind) override;

  /// `onlyShow` is for another player's equipment, whose level is given.
  void InitEquiBtn(int id, bool onlyShow = false, int level = 0);
  void OnClickEquip();
  bool GetRedActive() const { return red->IsActive(); }

 private:
  Ref<Image> bg, icon;
  Ref<Text> levelText;
  Ref<Node> nomal, red, up;
  int equipID = kEmpty;
  std::string equipType;
  bool m_onlyShow = false;
};

}  // namespace game
