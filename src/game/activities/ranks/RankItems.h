#pragma once

#include "game/activities/ranks/RankPlayer.h"
#include "game/activities/ranks/RankType.h"

namespace game {

inline constexpr int kMedalPlaces = 3;

/// A player's tier emblem with the level within the tier, and the stars if its layout has room for them.
class TierBadge final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(int starNum);

 private:
  Ref<Image> levelIcon;
  Ref<Text> levelText;
  Ref<Node> starParent;
  Prefab starObj;
};

/// What the rows of every board share: the place, the name, and a popup on a tap.
class RankItem : public Component {
 public:
  void Bind(Binder& bind) override;
  /// `index` is the place in the list, from 1, and 0 for the player's own bar.
  void InitUI(int index, RankType type, bool isMyRank);
  virtual void OnClickItem();

 protected:
  virtual void ShowContent(const RankPlayer& row) = 0;

  int m_index = 0;
  bool m_isMyRank = false;
  RankType m_rankType = RankType::None;

 private:
  void ShowPlace(int place);

  Ref<Image> bg, rankIcon;
  Ref<Text> playerName, rankLevel;
};

/// The list of one board, with the player's own bar under it.
class RankBoard final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(RankType type);

 private:
  Prefab rowItem;
  Ref<Node> rowParent, noRows;
  Ref<RankItem> myRow;
};

}  // namespace game
