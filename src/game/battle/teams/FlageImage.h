#pragma once

#include "game/Game.h"

namespace game {

class CharacterSkill;

/// The badge on a flag that shows the team's hero skill and its cooldown.
class TeamSkill final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;
  void InitTeamSkill(const Ref<CharacterSkill>& shown);

 private:
  Ref<CharacterSkill> skill;
  Ref<Image> skillIcon;
  Ref<Node> cdObj;
  Ref<Text> cdText;
};

/// The flag that follows a team across the HUD, with its name, power, title, skill and taunts.
class FlageImage final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;

  void SetName(const std::string& name);
  void SetColor(Color color);
  std::string GetNname() const;
  /// 0 is no title.
  void SetTitle(int index);
  /// Floats above that point of the canvas, and never leaves it.
  void SetPos(Vec2 position, const Node& canvas, float capacity);
  /// After `SetPos`: slides up or down, off the flags that come before it in the list and off what is `taken`.
  void KeepClearOf(const List<Ref<FlageImage>>& flags, const Node& canvas, List<Rect> taken = {});
  void SetSkill(const Ref<CharacterSkill>& skill);
  /// Names a skill that has just been cast.
  void ShowSkillZiti(int skillID);
  void ShowTalk(const std::string& talk);

 private:
  void ShowFor(const Ref<Node>& part, float seconds);
  void ShowCapacity(float capacity);
  /// How far from the middle of the canvas the plate's centre may go, its frame still on the screen.
  Vec2 Reach(const Node& canvas) const;
  /// The plate and what stands above it, where they are heading.
  Rect Extent() const;

  Ref<Text> rankText, nameText, skillziti, talkText, titleText;
  /// `details` is all but the power; there is no room for it at the edge of the screen.
  Ref<Node> details, skillZiti, talkObj;
  Ref<Image> titleIcon;
  Ref<TeamSkill> teamSkill;
  /// The plate's size in the layout; a long figure only widens it.
  Vec2 plateSize{0};
  float shownCapacity = -1;
  /// Where its team puts it; how far above that it is heading, and has come.
  Vec2 home{0};
  float wantedLift = 0, lift = 0;
  bool isPlaced = false;
};

/// A cell of the name-colour choice.
class PlayerColorObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitColorObj(int index);

 private:
  Ref<Image> icon;
  Ref<Node> isSelectObJ;
};

}  // namespace game
