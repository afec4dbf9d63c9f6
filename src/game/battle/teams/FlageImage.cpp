#include "game/battle/teams/FlageImage.h"

#include "game/battle/units/CharacterSkill.h"
#include "game/player/NumberHelper.h"
#include "game/player/records/RecordManager.h"
#include "game/tables/DataManage.h"
#include "game/tables/PlayerTables.h"
#include "game/tables/SkillTables.h"

namespace game {
namespace {

const Vec2 kAboveTeam{0, 150};
/// The plate's frame lies outside its rectangle; the power keeps this much room inside it.
constexpr float kFrame = 4.5F, kPlatePadding = 8;
/// The height that a name and a title need above the plate.
constexpr float kDetailsRoom = 60;
constexpr float kGap = 6, kLongestLift = 150, kLiftSpeed = 700;
/// Marks run faster: a queue on an edge that turns over would otherwise show them passing through one another.
constexpr float kMarkSpeed = 1800;
/// How long a mark that has hopped takes to fade in.
constexpr float kHopSeconds = 0.15F;
constexpr float kSkillNameSeconds = 1, kTalkSeconds = 2;
/// On the edge, from the plate's centre: the face's disc, and the ellipse that the wedge runs on round plate and face.
const Vec2 kFaceCentre{0, 46};
constexpr float kFaceRadius = 37;
const Vec2 kWedgeOrbitCentre{0, 33}, kWedgeOrbit{52, 64};

Rect Around(Vec2 centre, Vec2 half) { return {centre - half, centre + half}; }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// Where a flag may slide to free itself.
struct Slide {
  int axis;
  float longest;
  Rect limits;
};

/// The move along the slide's axis that frees `own`: a short one, and not far from the `present` one. Each
/// candidate ends just beside something that is taken.
std::optional<Vec2> FreeSlide(const Rect& own, const List<Rect>& taken, Vec2 present, const Slide& slide) {
  const auto isFree = [&](Vec2 move) {
    const Rect moved = Moved(own, move);
    return std::ranges::none_of(taken, [&moved](const Rect& other) { return other.Overlaps(moved); });
  };
  if (isFree(Vec2(0))) return Vec2(0);
  const auto cost = [present](Vec2 move) { return glm::length(move) + glm::length(move - present) / 2; };
  const int axis = slide.axis;
  std::optional<Vec2> best;
  for (const Rect& other : taken) {
    for (const float by : {other.max[axis] - own.min[axis] + kGap, other.min[axis] - own.max[axis] - kGap}) {
      Vec2 move(0);
      move[axis] = by;
      const Rect moved = Moved(own, move);
      if (std::abs(by) > slide.longest || moved.min[axis] < slide.limits.min[axis] ||
          moved.max[axis] > slide.limits.max[axis])
        continue;
      if ((!best || cost(move) < cost(*best)) && isFree(move)) best = move;
    }
  }
  return best;
}

}  // namespace

REGISTER_COMPONENT(TeamSkill);
REGISTER_COMPONENT(FlageImage);
REGISTER_COMPONENT(PlayerColorObj);

void TeamSkill::Bind(Binder& bind) { BIND_FIELDS(skillIcon, cdObj, cdText); }

void TeamSkill::InitTeamSkill(const Ref<CharacterSkill>& shown) {
  if (std::exchange(skill, shown) == shown) return;
  skillIcon->SetSprite("Skill/SkillIcon/" + DataHeroSkill::Row(skill->skillID)[HeroSkillType::LightImg]);
}

void TeamSkill::OnFrame() {
  if (!skill) return;
  cdObj->SetActive(!skill->SkillIsReady());
  if (cdObj->IsActive()) cdText->SetText(Format("{0:F1}", skill->GetCD()));
}

void FlageImage::Bind(Binder& bind) {
  BIND_FIELDS(rankText, details, nameText, teamSkill, skillZiti, skillziti, talkObj, talkText, titleIcon, titleText,
              marker, markerRing, markerFace, pointer);
}

void FlageImage::OnCreated() {
  plateSize = GetNode().Size();
  skillZiti->SetActive(false);
  talkObj->SetActive(false);
  marker->SetActive(false);
  pointer->SetActive(false);
  SetTitle(0);
  // Until its team first places it, a flag would stand in a heap with the others in the middle of the screen.
  GetNode().Get<AlphaGroup>()->SetAlpha(0);
}

void FlageImage::SetName(const std::string& name) { nameText->SetPlainText(name); }

void FlageImage::SetColor(Color color) {
  GetNode().Get<Image>()->SetColor(color);
  markerRing->SetColor(color);
  pointer->SetColor(color);
}

void FlageImage::SetFace(const Sprite& face) {
  if (markerFace->GetSprite() != face) markerFace->SetSprite(face);
}

std::string FlageImage::GetNname() const { return nameText->GetText(); }

void FlageImage::SetTitle(int index) {
  titleIcon->GetNode().Parent()->SetActive(index != 0);
  if (index == 0) return;
  const auto title = DataTitle::Row(index);
  titleText->SetText(title[TitleType::Name]);
  titleIcon->SetSprite("UI/TitleWindow/" + title[TitleType::Icon]);
}

void FlageImage::SetPos(Vec2 position, const Node& canvas, float capacity) {
  if (std::exchange(shownCapacity, capacity) != capacity) ShowCapacity(capacity);
  const Vec2 half = canvas.Size() / 2.0F;
  ShowMarker(std::abs(position.x) > half.x || std::abs(position.y) > half.y);
  const Vec2 wanted = isMarker ? position : position + kAboveTeam;
  teamPoint = position;
  home = glm::clamp(wanted, Reach(canvas).min, Reach(canvas).max);
  if (isMarker) {
    // The wedge turns to the team, and the mark then leans out as far as the wedge lets it.
    const bool isLevel = std::abs(position.y) / half.y > std::abs(position.x) / half.x;
    edgeIsLevel = isLevel;
    PointAt(position);
    home = glm::clamp(wanted, Reach(canvas).min, Reach(canvas).max);
    PointAt(position);
  }
  GetNode().SetAnchoredPosition(home);
  details->SetActive(!isMarker && home == wanted && home.y + kDetailsRoom < Reach(canvas).max.y);
  const float room = std::max(0.0F, canvas.Size().x - details->Size().x) / 2 - kFrame;
  details->SetAnchoredPosition({Clamp(home.x, -room, room) - home.x, details->AnchoredPosition().y});
}

// A plate widens for a long figure rather than let it spill over its ends.
void FlageImage::ShowCapacity(float capacity) {
  rankText->SetText(NumberHelper::ToStringScientific(capacity));
  const float width = std::max(plateSize.x, rankText->PreferredSize().x + 2 * kPlatePadding);
  GetNode().SetSize({width, plateSize.y});
}

void FlageImage::ShowMarker(bool shown) {
  if (std::exchange(isMarker, shown) == shown) return;
  lift = wantedLift = Vec2(0);
  marker->SetActive(shown);
  pointer->SetActive(shown);
}

void FlageImage::PointAt(Vec2 target) {
  const Vec2 way = target - (home + kWedgeOrbitCentre);
  const float angle = std::atan2(way.y, way.x);
  Node& wedge = pointer->GetNode();
  wedge.SetAnchoredPosition(kWedgeOrbitCentre + kWedgeOrbit * Vec2(std::cos(angle), std::sin(angle)));
  wedge.SetLocalEuler({0, 0, angle * kRadToDeg});
}

void FlageImage::AimFrom(Vec2 place) {
  const Vec2 way = teamPoint - (place + pointer->GetNode().AnchoredPosition());
  pointer->GetNode().SetLocalEuler({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
}

Rect FlageImage::Bounds() const {
  const Rect plate = Around(Vec2(0), GetNode().Size() / 2.0F + kFrame);
  if (!isMarker) return plate;
  const Rect face = Around(kFaceCentre, Vec2(kFaceRadius));
  // The wedge may turn about its place as the mark slides: it is given room for any turn.
  const Node& wedge = pointer->GetNode();
  const Vec2 half(glm::length(wedge.Size()) / 2.0F);
  return Union(Union(plate, face), Around(wedge.AnchoredPosition(), half));
}

Rect FlageImage::Reach(const Node& canvas) const {
  const Rect bounds = Bounds();
  const Vec2 half = canvas.Size() / 2.0F;
  return {-half - bounds.min, half - bounds.max};
}

Rect FlageImage::Extent() const {
  const Vec2 middle = home + wantedLift;
  const Rect bounds = Bounds();
  Rect extent{middle + bounds.min, middle + bounds.max};
  if (isMarker) return extent;
  for (const Ref<Node>& row : {nameText->GetNode().Parent(), titleIcon->GetNode().Parent(), skillZiti, talkObj}) {
    if (!row->IsActiveInHierarchy()) continue;
    const float x = middle.x + details->AnchoredPosition().x, reach = row->Size().x / 2;
    extent.min.x = std::min(extent.min.x, x - reach);
    extent.max = {std::max(extent.max.x, x + reach), extent.max.y + row->Size().y};
  }
  return extent;
}

void FlageImage::KeepClearOf(const List<Ref<FlageImage>>& flags, const Node& canvas, List<Rect> taken,
                             const List<Rect>& alsoByMarks) {
  // A flag on the screen keeps off the flags on the screen before it. A mark keeps off every flag on the screen, so
  // that it never hides a name, and off the marks ahead of it along the edges, so that marks keep their order
  // rather than pass through one another as their teams move.
  bool isBefore = true;
  for (const Ref<FlageImage>& flag : flags) {
    if (flag == this) {
      isBefore = false;
    } else if (flag->IsActive() &&
               (flag->isMarker ? isMarker && flag->IsAheadOf(*this, isBefore) : isBefore || isMarker)) {
      taken.push_back(flag->Extent());
    }
  }
  if (isMarker) taken.insert(taken.end(), alsoByMarks.begin(), alsoByMarks.end());
  const Vec2 side = canvas.Size() / 2.0F - kFrame;
  // A named flag moves up or down and stays near its team. A mark may queue along the whole of its edge, and where
  // that is full, turn the corner onto the next one.
  const int along = isMarker && edgeIsLevel ? 0 : 1;
  const float longest = details->IsActive() ? kLongestLift : canvas.Size()[along];
  wantedLift = Vec2(0);
  auto free = FreeSlide(Extent(), taken, lift, {along, longest, {-side, side}});
  if (!free && isMarker) free = FreeSlide(Extent(), taken, lift, {1 - along, canvas.Size()[1 - along], {-side, side}});
  wantedLift = free.value_or(Vec2(0));
  // The placings of the first frame take their places at once: the flags would start in a heap.
  if (placedOn < 0) placedOn = Time::FrameCount();
  AlphaGroup& shown = *GetNode().Get<AlphaGroup>();
  const Rect reach = Reach(canvas);
  if (placedOn != Time::FrameCount()) {
    const float speed = isMarker ? kMarkSpeed : kLiftSpeed;
    const Rect mine = Moved(Bounds(), glm::clamp(home + lift, reach.min, reach.max));
    lift = Vec2(MoveTowards(Vec3(lift, 0), Vec3(wantedLift, 0), speed * Time::Delta()));
    // Two marks that trade places would slide through one another: they hop instead, and fade in where they land.
    if (isMarker &&
        std::ranges::any_of(flags, [&](const Ref<FlageImage>& flag) { return MustCross(*flag, mine, along); })) {
      lift = wantedLift;
      shown.SetAlpha(0);
    }
    shown.SetAlpha(std::min(1.0F, shown.Alpha() + Time::Delta() / kHopSeconds));
  } else {
    lift = wantedLift;
    shown.SetAlpha(1);
  }
  const Vec2 placed = glm::clamp(home + lift, reach.min, reach.max);
  GetNode().SetAnchoredPosition(placed);
  // A mark pushed along its edge still points at its team, from where it now stands.
  if (isMarker) AimFrom(placed);
}

bool FlageImage::MustCross(const FlageImage& other, const Rect& mine, int along) const {
  if (&other == this || !other.IsActive() || !other.isMarker || !other.IsPlaced()) return false;
  const Rect theirs = other.Standing();
  const int across = 1 - along;
  if (mine.min[across] >= theirs.max[across] || theirs.min[across] >= mine.max[across]) return false;
  const float now = mine.Center()[along] - theirs.Center()[along];
  const float then = Extent().Center()[along] - other.Extent().Center()[along];
  return now * then < 0;
}

Rect FlageImage::Standing() const { return Moved(Bounds(), GetNode().AnchoredPosition()); }

int FlageImage::Edge() const {
  if (edgeIsLevel) return home.y > 0 ? 2 : 3;
  return home.x < 0 ? 0 : 1;
}

bool FlageImage::IsAheadOf(const FlageImage& other, bool isEarlier) const {
  if (Edge() != other.Edge()) return Edge() < other.Edge();
  const float mine = edgeIsLevel ? home.x : -home.y, theirs = edgeIsLevel ? other.home.x : -other.home.y;
  return mine != theirs ? mine < theirs : isEarlier;
}

void FlageImage::SetSkill(const Ref<CharacterSkill>& skill) {
  teamSkill->SetActive(static_cast<bool>(skill));
  if (skill) teamSkill->InitTeamSkill(skill);
}

void FlageImage::ShowSkillZiti(int skillID) {
  if (!IsActive() || DataManage::Instance().isGameOver) return;
  skillziti->SetText(DataHeroSkill::Row(skillID)[HeroSkillType::Name]);
  ShowFor(skillZiti, kSkillNameSeconds);
}

void FlageImage::ShowTalk(const std::string& talk) {
  talkText->SetPlainText(talk);
  ShowFor(talkObj, kTalkSeconds);
}

void FlageImage::ShowFor(const Ref<Node>& part, float seconds) {
  part->SetActive(true);
  if (IsRunning()) After(seconds, [part] { part->SetActive(false); });
}

void PlayerColorObj::Bind(Binder& bind) { BIND_FIELDS(icon, isSelectObJ); }

void PlayerColorObj::InitColorObj(int index) {
  icon->SetSprite(Str("UI/PlayerNameWindow/changename_img_", index));
  isSelectObJ->SetActive(index == RecordManager::GetIntRecord("UserName", "SelectColor", 1));
}

}  // namespace game
