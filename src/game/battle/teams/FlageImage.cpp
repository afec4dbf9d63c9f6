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
/// How far inside the canvas the plate's centre stays: half a plate from the sides, half its height from the ends.
const Vec2 kInside{35, 15};
/// The power keeps this much room inside the plate's frame.
constexpr float kPlatePadding = 8;
/// What the skill's badge adds to the row of the name, beside it.
constexpr float kSkillBadgeRoom = 48;
/// The room from the plate's edge to the rows above it.
constexpr float kGap = 4;
/// From the plate's centre to the face's; and from the face's centre to the wedge's, which just clears the figure.
constexpr float kFaceCentre = 40, kWedgeOrbit = 22;
/// What the face and its wedge take above the plate.
constexpr float kFaceRoom = 54;
/// The rows of a team out of sight are set smaller: such flags crowd along the edges.
constexpr float kFarRowsScale = 0.8F;
constexpr float kSkillNameSeconds = 1, kTalkSeconds = 2;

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
              marker, markerRing, markerFace, pointer, pointerFill);
}

void FlageImage::OnCreated() {
  rankFontSize = rankText->fontSize;
  nameRowWidth = nameText->GetNode().Parent()->Size().x;
  skillZiti->SetActive(false);
  talkObj->SetActive(false);
  marker->SetActive(false);
  SetTitle(0);
  // Until its team first places it, a flag would stand in a heap with the others in the middle of the screen.
  GetNode().Get<AlphaGroup>()->SetAlpha(0);
}

void FlageImage::SetName(const std::string& name) { nameText->SetPlainText(name); }

void FlageImage::SetColor(Color color) {
  GetNode().Get<Image>()->SetColor(color);
  markerRing->SetColor(color);
  pointerFill->SetColor(color);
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
  GetNode().SetLocalScale(1);
  const Vec2 half = canvas.Size() / 2.0F;
  const Vec2 raised = position + kAboveTeam;
  const Vec2 placed{Clamp(raised.x, -half.x + kInside.x, half.x - kInside.x),
                    Clamp(raised.y, -half.y + kInside.y, half.y - kInside.y)};
  GetNode().SetAnchoredPosition(placed);
  if (std::exchange(shownCapacity, capacity) != capacity) ShowCapacity(capacity);
  ShowMarker(std::abs(position.x) > half.x || std::abs(position.y) > half.y);
  Arrange(canvas);
  if (isMarker) PointAt(position);
  if (!std::exchange(isPlaced, true)) GetNode().Get<AlphaGroup>()->SetAlpha(1);
}

// A long figure is set smaller rather than let it spill over the plate's ends, which may lie on the canvas's edge.
void FlageImage::ShowCapacity(float capacity) {
  rankText->SetText(NumberHelper::ToStringScientific(capacity));
  rankText->fontSize = rankFontSize;
  const float room = GetNode().Size().x - 2 * kPlatePadding, wanted = rankText->PreferredSize().x;
  if (wanted > room) rankText->fontSize = rankFontSize * room / wanted;
}

void FlageImage::ShowMarker(bool shown) {
  if (std::exchange(isMarker, shown) == shown) return;
  marker->SetActive(shown);
  if (stack != Stack::OnTop) Restack(shown ? Stack::Beneath : Stack::Among);
}

void FlageImage::KeepOnTop() { Restack(Stack::OnTop); }

// The siblings are the other flags, and none else.
void FlageImage::Restack(Stack band) {
  if (std::exchange(stack, band) == band) return;
  int index = 0;
  for (const Ref<Node>& sibling : GetNode().Parent()->Children()) {
    const Ref<FlageImage> flag = sibling->Get<FlageImage>();
    if (sibling.Get() != &GetNode() && flag && flag->stack <= band) ++index;
  }
  GetNode().SetSiblingIndex(index);
}

void FlageImage::Arrange(const Node& canvas) {
  const Vec2 half = canvas.Size() / 2.0F, placed = GetNode().AnchoredPosition();
  const float plateHalf = GetNode().Size().y / 2, faceRoom = isMarker ? kFaceRoom : 0;
  const float scale = isMarker ? kFarRowsScale : 1;
  const Vec2 rows = details->Size() * scale;
  const bool hangs = placed.y + plateHalf + kGap + faceRoom + rows.y > half.y;
  if (std::exchange(isHanging, hangs) != hangs) {
    // Under the plate the rows run the other way, so that the name still comes next to it.
    const List<Ref<Node>> children = details->Children();
    for (std::size_t row = 0; row < children.size(); ++row) children[row]->SetSiblingIndex(0);
  }
  const float side = hangs ? -1 : 1;
  marker->SetAnchoredPosition({0, side * kFaceCentre});
  details->SetLocalScale(scale);
  details->SetAnchors({0.5F, hangs ? 0 : 1}, {0.5F, hangs ? 0 : 1});
  details->SetPivot({0.5F, hangs ? 1 : 0});
  // The rows may be wider than the plate: at the canvas's side they stay on it.
  const float room = std::max(0.0F, canvas.Size().x - rows.x) / 2;
  details->SetAnchoredPosition({Clamp(placed.x, -room, room) - placed.x, side * (kGap + faceRoom)});
}

void FlageImage::PointAt(Vec2 team) {
  const Vec2 way = team - (GetNode().AnchoredPosition() + marker->AnchoredPosition());
  if (glm::length(way) <= 0) return;
  const float angle = std::atan2(way.y, way.x);
  Node& wedge = pointer->GetNode();
  wedge.SetAnchoredPosition(kWedgeOrbit * Vec2(std::cos(angle), std::sin(angle)));
  wedge.SetLocalEuler({0, 0, angle * kRadToDeg});
}

void FlageImage::SetSkill(const Ref<CharacterSkill>& skill) {
  const bool shown = static_cast<bool>(skill);
  if (teamSkill->IsActive() != shown) {
    teamSkill->SetActive(shown);
    // The name keeps its room beside the badge.
    Node& row = *nameText->GetNode().Parent();
    row.SetSize({nameRowWidth + (shown ? kSkillBadgeRoom : 0), row.Size().y});
  }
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
