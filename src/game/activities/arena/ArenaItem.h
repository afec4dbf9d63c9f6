#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

struct ArenaPlayer;

/// What a row of the board and its details both show of a player.
struct ArenaFigures {
  void Bind(Binder& bind);
  void Show(const ArenaPlayer& player) const;

  Ref<Text> playerName, playerFc, rankLevel, levelText, cupNumText;
  Ref<Image> levelIcon;
};

/// One row of the arena's board.
class ArenaItem final : public Component {
 public:
  static constexpr int kOwnRow = 0;

  void Bind(Binder& bind) override;
  /// The board's rows count from 1.
  void InitUI(int index);
  void OnClickItem();

 private:
  ArenaFigures figures;
  Ref<Image> rankIcon;
  int m_index = kOwnRow;
};

/// A player of the board, with their line-up.
class ArenaPlayerInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// As for `ArenaItem`.
  void InitUI(int index);

 private:
  ArenaFigures figures;
  Ref<Text> levelName;
  Ref<Node> parent;
  Prefab heroItem;
};

}  // namespace game
