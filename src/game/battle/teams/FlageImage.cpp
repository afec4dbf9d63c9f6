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
constexpr float kSkillNameSeconds = 1, kTalkSeconds = 2;

/// The move up or down that frees `own` within `reach`: a short one, and not far from the `present` one.
float FreeLift(Rect own, const List<Rect>& taken, float present, float longest, float reach) {
  const auto isFree = [&](float lift) {
    const Rect moved{own.min + Vec2(0, lift), own.max + Vec2(0, lift)};
    return std::ranges::none_of(taken, [&moved](const Rect& other) { return other.Overlaps(moved); });
  };
  if (isFree(0)) return 0;
  std::optional<float> best;
  for (const Rect& other : taken) {
    for (const float lift : {other.max.y - own.min.y + kGap, other.min.y - own.max.y - kGap}) {
      if (std::abs(lift) > longest || own.min.y + lift < -reach || own.max.y + lift > reach) continue;
      const auto cost = [present](float move) { return std::abs(move) + std::abs(move - present) / 2; };
      if ((!best || cost(lift) < cost(*best)) && isFree(lift)) best = lift;
    }
  }
  return best.value_or(0);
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
  BIND_FIELDS(rankText, details, nameText, teamSkill, skillZiti, skillziti, talkObj, talkText, titleIcon, titleText);
}

void FlageImage::OnCreated() {
  plateSize = GetNode().Size();
  skillZiti->SetActive(false);
  talkObj->SetActive(false);
  SetTitle(0);
}

void FlageImage::SetName(const std::string& name) { nameText->SetPlainText(name); }

void FlageImage::SetColor(Color color) { GetNode().Get<Image>()->SetColor(color); }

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
  const Vec2 wanted = position + kAboveTeam, reach = Reach(canvas);
  home = {Clamp(wanted.x, -reach.x, reach.x), Clamp(wanted.y, -reach.y, reach.y)};
  GetNode().SetAnchoredPosition(home);
  details->SetActive(home == wanted && home.y + kDetailsRoom < reach.y);
  const float room = std::max(0.0F, canvas.Size().x - details->Size().x) / 2 - kFrame;
  details->SetAnchoredPosition({Clamp(home.x, -room, room) - home.x, details->AnchoredPosition().y});
}

// A plate widens for a long figure rather than let it spill over its ends.
void FlageImage::ShowCapacity(float capacity) {
  rankText->SetText(NumberHelper::ToStringScientific(capacity));
  const float width = std::max(plateSize.x, rankText->PreferredSize().x + 2 * kPlatePadding);
  GetNode().SetSize({width, plateSize.y});
}

Vec2 FlageImage::Reach(const Node& canvas) const { return canvas.Size() / 2.0F - GetNode().Size() / 2.0F - kFrame; }

Rect FlageImage::Extent() const {
  const Vec2 middle = home + Vec2(0, wantedLift), half = GetNode().Size() / 2.0F;
  Rect extent{middle - half, middle + half};
  for (const Ref<Node>& row : {nameText->GetNode().Parent(), titleIcon->GetNode().Parent(), skillZiti, talkObj}) {
    if (!row->IsActiveInHierarchy()) continue;
    const float x = middle.x + details->AnchoredPosition().x, reach = row->Size().x / 2;
    extent.min.x = std::min(extent.min.x, x - reach);
    extent.max = {std::max(extent.max.x, x + reach), extent.max.y + row->Size().y};
  }
  return extent;
}

void FlageImage::KeepClearOf(const List<Ref<FlageImage>>& flags, const Node& canvas, List<Rect> taken) {
  for (int index = 0; flags[index] != this; ++index) {
    if (flags[index]->IsActive()) taken.push_back(flags[index]->Extent());
  }
  wantedLift = 0;
  // A named flag stays near its team; bare plates may queue along the whole edge.
  const float longest = details->IsActive() ? kLongestLift : canvas.Size().y;
  wantedLift = FreeLift(Extent(), taken, lift, longest, canvas.Size().y / 2 - kFrame);
  // The first placing takes its place at once: the flags would start in a heap.
  lift = std::exchange(isPlaced, true) ? MoveTowards(lift, wantedLift, kLiftSpeed * Time::Delta()) : wantedLift;
  const float reach = Reach(canvas).y;
  GetNode().SetAnchoredPosition({home.x, Clamp(home.y + lift, -reach, reach)});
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
