// The formation of a team on foot: the hero in front, the vice generals beside it, and a square of followers behind.

#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

constexpr int kMostViceGenerals = 2;
constexpr std::array kFrontToBack = {CharacterProfession::Giant, CharacterProfession::ChuShi,
                                     CharacterProfession::ZuiHan, CharacterProfession::DaMa,
                                     CharacterProfession::XiongHaiZi};

/// The cell of a place in a square block, filled from the front right; the hero's row is `front`.
Vec2 BlockCell(int place, int side, float front) {
  // Columns are centred on the hero. With side 3 and front 1 the first row is 0, so place 0 is (1,
  // 0) and place 4 is (0, -1). With side 2 and front 1 it starts at -0.5, so place 0 is (0.5,
  // -0.5).
  const float firstRow = front - (side % 2 == 0 ? 1.5F : 1);
  return Vec2(static_cast<float>(side - 1) / 2, firstRow) - Vec2(Remainder(place, side), Divide(place, side));
}

}  // namespace

void TeamManager::KeepFormation() {
  // Compares with the list as it was at the last numbering, so places are dealt out again only
  // when the members or their order have changed.
  if (characters != listedMembers) ReListCharacter();
}

Ref<Character> TeamManager::Leader() const {
  // Vice generals are heroes too, so they have to be ruled out by their flag. The result is null
  // when no other hero is left.
  const auto leader = std::ranges::find_if(characters, [](const Ref<Character>& member) {
    return member && IsHero(member->profession) && !member->isViceGeneral;
  });
  return leader == characters.end() ? nullptr : *leader;
}

void TeamManager::InitCharacterList() {
  _characters.clear();
  viceGeneral.clear();
  for (const Ref<Character>& member : characters) {
    // The first two vice generals get the places beside the hero; further ones go to the head of
    // the block.
    if (!IsHero(member->profession) || !member->isViceGeneral) continue;
    (viceGeneral.Count() < kMostViceGenerals ? viceGeneral : _characters).push_back(member);
  }
  // One pass for each kind sorts the block by `kFrontToBack`, while members of the same kind keep
  // their order in the team.
  for (const CharacterProfession kind : kFrontToBack) {
    std::ranges::copy_if(characters, std::back_inserter(_characters),
                         [kind](const Ref<Character>& member) { return member->profession == kind; });
  }
}

void TeamManager::ReListCharacter() {
  // Has to come first: the steps below read the members without a null check, and the snapshot
  // should hold only those that remain.
  ForgetDestroyedMembers();
  listedMembers = characters;
  ChangeSpeed(moveSpeed);
  InitCharacterList();
  // Units fight whoever has their own seat, so numbering them pairs two formations off.
  for (int index = 0; index < characters.Count(); ++index) {
    characters[index]->seatInfo = {.index = index, .direction = SeatDirection::Center, .transform = nullptr};
  }
  // A lone member stands on the centre itself, whatever its profession.
  if (characters.Count() == 1) {
    characters.front()->followTarget = FormationCentre();
    return;
  }
  // The smallest square that holds the block: 5 followers need side 3, which puts the hero's row
  // at 1. With no followers the side is 0 and that row is 0.
  const int side = CeilToInt(std::sqrt(_characters.Count()));
  const auto front = static_cast<float>(CeilToInt((side - 1) / 2.0));
  if (const Ref<Character> leader = Leader()) leader->followTarget = FormationPoint({0, front});
  for (int vice = 0; vice < viceGeneral.Count(); ++vice) {
    viceGeneral[vice]->followTarget = FormationPoint({vice == 0 ? -1 : 1, front});
  }
  for (int place = 0; place < _characters.Count(); ++place) {
    _characters[place]->followTarget = FormationPoint(BlockCell(place, side, front));
  }
}

Ref<Node> TeamManager::FormationCentre() { return FormationPoint({0, 0}); }

Ref<Node> TeamManager::FormationPoint(Vec2 cell) {
  // Cells may lie on halves, so the key doubles them into whole numbers: (0.5, -1.5) becomes (1,
  // -3). Each point is made once and then shared by later formations.
  Ref<Node>& point = points[{RoundToInt(cell.x * 2), RoundToInt(cell.y * 2)}];
  if (!point) {
    const auto game = DataGameData::Row("A");
    point = Node::Create(Str("point_", cell.x, "_", cell.y), pointObjParent);
    point->SetLocalPosition({cell.x * game.Float(GameDataType::Wide), 0, cell.y * game.Float(GameDataType::High)});
  }
  return point;
}

}  // namespace game
