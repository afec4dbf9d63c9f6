#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

/// A hero's standing on the collection page, whose levels end at fifteen.
struct CollectionLevel {
  static constexpr int kMax = 15;

  explicit CollectionLevel(CharacterProfession hero);

  /// The stored level may be higher; it is never lowered.
  int level = 1;
  double coins = 0;
  int fragments = 0;
  bool canUpgrade = false;
};

/// An owned hero on the collection page.
class HaveHeroObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitHero(CharacterProfession hero);
  void OnClickHero();

  CharacterProfession selectHero = CharacterProfession::DW;

 private:
  Ref<Node> theBattle, upImg, fetterParent;
  Ref<Image> heroBg, heroDi, heroIcon;
  Ref<Text> heroName, heroLevelText;
  Prefab fetterIcon;
};

/// A locked hero on the collection page.
class NoHaveHeroObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitHero(CharacterProfession hero);
  void OnClickHero();

  CharacterProfession selectHero = CharacterProfession::DW;

 private:
  Ref<Image> heroIcon;
  Ref<Text> heroName;
};

/// The collection page, which a lobby may carry in place of `General` or beside it: `UI/LevelScene/CollectionPage`.
class LevelSceneHero final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;

  void InitHero();
  void RefreshLockView();
  void RefreshHeroView();
  Ref<Node> GetFirstObj() const { return haveHeroList.front()->GetNode(); }

  static inline Ref<LevelSceneHero> Instance;

 private:
  Prefab haveHeroObj, noHaveHeroObj;
  Ref<Node> haveParent, noHaveParent, content, lockObj;
  List<Ref<HaveHeroObj>> haveHeroList;
};

}  // namespace game
