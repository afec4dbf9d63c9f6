#pragma once

#include "game/tables/PlayerTables.h"

namespace game {

/// How the lobby names and pictures the levels of the grade ladder.
struct Ladder {
  static constexpr int kTopLevel = 100;
  static constexpr int kLevelsPerMap = 10;
  static constexpr int kLastMap = 3;

  /// The tier and the level within it: "青铜3".
  static std::string NameOf(int level);
  /// "青铜3解锁".
  static std::string LockText(int level) { return NameOf(level) + "解锁"; }
  static int UnlockLevel(MenuKey function);
  static Sprite SmallEmblem(int level);
  static Sprite BigEmblem(int level);
  /// The map that a level belongs to, from 0.
  static int MapOf(int level) { return Clamp((level - 1) / kLevelsPerMap, 0, kLastMap); }
};

/// One star of a row of tier stars; its layout is "UI/Common/StarObj".
class StarObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowStar(bool lit) { starImg->SetActive(lit); }

 private:
  Ref<Node> starImg;
};

}  // namespace game
