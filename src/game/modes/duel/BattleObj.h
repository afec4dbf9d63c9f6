#pragma once

#include "game/battle/CharacterProfession.h"

namespace engine {
class Animator;
class GroundRing;
class Model;
class NavAgent;
class WorldSprite;
class WorldText;
}  // namespace engine

namespace game {

/// One hero of a duel, who walks to the nearest enemy and attacks each time that the scene steps it.
class BattleObj final : public Component {
 public:
  enum class State { Idle, Run, Attack, Death };
  static constexpr float kRunSpeed = 6;

  void Bind(Binder& bind) override;

  void InitHero(CharacterProfession hero, int heroLevel, bool isOwn);
  void UpState();
  /// True when the unit is dead afterwards. A dead one still shows the hit.
  bool BeAttack(float damage);
  void PlayHitFX();
  void ShowDamage(AnyNode over, float damage) { ShowNumber("GameScene/DamageUI2", over, damage); }
  void ShowDamageDouble(AnyNode over, float damage) { ShowNumber("GameScene/DamageUI3", over, damage); }
  /// Stands still and plays that clip for `time` seconds.
  void SkillAttack(const std::string& animName, float time);
  /// Plays the state's clip, unless it is playing already or the unit is dead.
  void SetState(State state);
  /// A pooled effect beside the unit, for a second.
  Ref<Node> PlayEffect(const std::string& path, Vec3 position);
  /// Where its name and life bar float.
  Vec3 LabelPosition() const { return marker->Position(); }
  /// Draws its label from that order on, plate, bar and name in turn.
  void StackLabel(int order);
  /// Of its label's plate, bar and name, how many orders it takes.
  static constexpr int kLabelOrders = 3;

  CharacterProfession profession = CharacterProfession::DW;
  int level = 1;
  float heroAttack = 0, heroLife = 0, attackRang = 2;
  /// The seconds between attacks.
  float attackSpeed = 1;
  bool isDeath = false;
  Ref<Node> hitPosition;
  Ref<BattleObj> currentTarget;

 private:
  void WearModel();
  void DressInSideColours(Model& model);
  void ReadStats();
  void FindAttackTarget();
  void Attack();
  void Shoot(const std::string& projectile, const std::string& hitPath);
  void Die();
  void ShowNumber(const std::string& path, AnyNode over, float damage);

  Ref<Node> shootPosition, modeObj, marker;
  Ref<GroundRing> ring;
  Ref<WorldSprite> plate, lifeBar;
  Ref<WorldText> nameText;
  Ref<NavAgent> m_Agent;
  Ref<Animator> m_Animators;
  /// The player's colour, and the opponent's; and the same for their labels' plates.
  List<Color> skins, plates;
  /// The duel shows its heroes smaller than the crowd battle does, so that a blow's range leaves room between them, and
  /// smaller still where a side is crowded. A hero longer than `longest` from back to front at the first scale, as one
  /// in a cart, is drawn down to that length, or to its share of it at the crowded scale.
  float modelScale = 1, crowdedScale = 1, longest = std::numeric_limits<float>::max();
  /// How high the label floats over a crowded side's smaller heroes.
  float crowdedLabel = 0;
  bool isMyTeam = false;
  float fullLife = 0, attackTime = 0;
  std::string nowAnimName;
};

/// A pooled projectile of the duel, which homes on its target even after the target's death.
class ShootMoveBattle final : public Component {
 public:
  void InitShoot(Ref<BattleObj> target, float amount, std::string hitEffect);
  void OnFrame() override;

 private:
  void Finish();

  Ref<BattleObj> beAttackCharacter;
  std::string hitPath;
  float damage = 0;
  bool isRemove = true;
};

}  // namespace game
