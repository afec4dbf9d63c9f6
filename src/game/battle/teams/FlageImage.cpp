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
const Vec2 kEdgeMargin{35, 15};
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
  BIND_FIELDS(rankText, details, nameText, teamSkill, skillZiti, skillziti, talkObj, talkText, titleIcon, titleText);
}

void FlageImage::OnCreated() {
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
  const Vec2 wanted = position + kAboveTeam, reach = canvas.Size() / 2.0F - kEdgeMargin;
  const Vec2 place(Clamp(wanted.x, -reach.x, reach.x), Clamp(wanted.y, -reach.y, reach.y));
  GetNode().SetAnchoredPosition(place);
  details->SetActive(place == wanted);
  if (std::exchange(shownCapacity, capacity) != capacity) {
    rankText->SetText(NumberHelper::ToStringScientific(capacity));
  }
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
