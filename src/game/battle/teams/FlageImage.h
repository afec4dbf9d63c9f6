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
  /// The face that stands for the team on the edge of the screen, when it is out of sight.
  void SetFace(const Sprite& face);
  std::string GetNname() const;
  /// 0 is no title.
  void SetTitle(int index);
  /// Floats above that point of the canvas, and never leaves it. A team out of sight is marked on the edge nearest
  /// to it, with a wedge that points its way.
  void SetPos(Vec2 position, const Node& canvas, float capacity);
  /// After `SetPos`: slides off what is `taken`, and off the flags that come before it in the list. A mark on the
  /// edge slides along it, and keeps off every flag on the screen and off `alsoByMarks` too.
  void KeepClearOf(const List<Ref<FlageImage>>& flags, const Node& canvas, List<Rect> taken = {},
                   const List<Rect>& alsoByMarks = {});
  bool IsMarkingEdge() const { return isMarker; }
  /// Whether its team has placed it on an earlier frame or on this one.
  bool IsPlaced() const { return placedOn >= 0; }
  void SetSkill(const Ref<CharacterSkill>& skill);
  /// Names a skill that has just been cast.
  void ShowSkillZiti(int skillID);
  void ShowTalk(const std::string& talk);

 private:
  void ShowFor(const Ref<Node>& part, float seconds);
  void ShowCapacity(float capacity);
  void ShowMarker(bool shown);
  /// Turns the wedge round the mark to face `target`, a point of the canvas.
  void PointAt(Vec2 target);
  /// Turns the wedge where it stands to face the team, the mark standing at `place`.
  void AimFrom(Vec2 place);
  /// Around the plate's centre: the plate, and on the edge its mark too.
  Rect Bounds() const;
  /// How far from the middle of the canvas the plate's centre may go, all of it still on the screen.
  Rect Reach(const Node& canvas) const;
  /// Of a mark: where it stands now.
  Rect Standing() const;
  /// Whether this mark, standing on `mine` and on its way along the `along` axis, and `other` on its way must pass
  /// one another.
  bool MustCross(const FlageImage& other, const Rect& mine, int along) const;
  /// The plate and what stands above it, where they are heading.
  Rect Extent() const;
  /// Of a mark: the left, right, top or bottom edge, in that order.
  int Edge() const;
  /// Of two marks: whether this one comes first, by edge and then from the top or the left; `isEarlier` settles a tie.
  bool IsAheadOf(const FlageImage& other, bool isEarlier) const;

  Ref<Text> rankText, nameText, skillziti, talkText, titleText;
  /// `details` is all but the power; there is no room for it at the edge of the screen.
  Ref<Node> details, skillZiti, talkObj;
  /// The face in its team's colour, and the wedge pointing at the team, shown on the edge of the screen.
  Ref<Node> marker;
  Ref<Image> titleIcon, markerRing, markerFace, pointer;
  Ref<TeamSkill> teamSkill;
  /// The plate's size in the layout; a long figure only widens it.
  Vec2 plateSize{0};
  float shownCapacity = -1;
  /// Where its team puts it; how far from that it is heading, and has come.
  Vec2 home{0}, wantedLift{0}, lift{0};
  /// Where its team stands on the canvas.
  Vec2 teamPoint{0};
  /// The frame of its first placing.
  std::int64_t placedOn = -1;
  /// A mark stands on the top or bottom edge, rather than on a side.
  bool isMarker = false, edgeIsLevel = false;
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
