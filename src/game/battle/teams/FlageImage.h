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
  /// The face that stands for the team while it is out of sight.
  void SetFace(const Sprite& face);
  std::string GetNname() const;
  /// 0 is no title.
  void SetTitle(int index);
  /// Floats 150 above that point of the canvas, kept 35 inside its sides and 15 inside its top and bottom. A team out
  /// of sight shows its face on the flag, with a wedge that points its way.
  void SetPos(Vec2 position, const Node& canvas, float capacity);
  bool IsMarkingEdge() const { return isMarker; }
  /// Draws it over every other flag from now on: the player's own.
  void KeepOnTop();
  void SetSkill(const Ref<CharacterSkill>& skill);
  /// Names a skill that has just been cast.
  void ShowSkillZiti(int skillID);
  void ShowTalk(const std::string& talk);

 private:
  /// Where a flag is drawn among the others: the marks of teams out of sight beneath those in sight.
  enum class Stack { Beneath, Among, OnTop };

  void ShowFor(const Ref<Node>& part, float seconds);
  /// Draws it over the flags of its own band and of those below.
  void Restack(Stack band);
  void ShowCapacity(float capacity);
  void ShowMarker(bool shown);
  /// Stacks the face and the rows over the plate, or under it where the top of the canvas leaves no room.
  void Arrange(const Node& canvas);
  /// Turns the wedge round the face to point at the team.
  void PointAt(Vec2 team);

  Ref<Text> rankText, nameText, skillziti, talkText, titleText;
  /// `details` holds the rows above the plate: the taunt, the skill's name, the title, and the name with the skill.
  Ref<Node> details, skillZiti, talkObj;
  /// The face in its team's colour, with the wedge pointing at the team, shown while the team is out of sight.
  Ref<Node> marker;
  /// `pointer` is the wedge's outline, `pointerFill` its colour.
  Ref<Image> titleIcon, markerRing, markerFace, pointer, pointerFill;
  Ref<TeamSkill> teamSkill;
  float shownCapacity = -1, rankFontSize = 0, nameRowWidth = 0;
  Stack stack = Stack::Among;
  /// Until its team has placed it, it is not drawn.
  bool isPlaced = false, isMarker = false, isHanging = false;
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
