#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Describes a piece of another player's equipment.
class RankEquipInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// `levelText` is "+" and the level, or empty.
  void InitEuiqpInfo(int equipID, const std::string& levelText);

 private:
  Ref<Text> nameText, infoText, level;
  Ref<Image> qualityImage, iconImage;
};

}  // namespace game
