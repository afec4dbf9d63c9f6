/*
 * Keeps a local copy of the server's mails and applies reads, deletions and claims to it.
 * ReceiveEmailsData replaces the whole list, passing each mail through ReadMail and
 * ReadAttachments, and then redraws. The other changes redraw nothing, so their callers have to
 * refresh the views.
 */
#include "game/activities/mail/EmailManager.h"

#include "game/activities/mail/EmailWindow.h"
#include "game/lobby/LevelScene.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/account/SettingWindow.h"
#include "game/shell/Log.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

bool CanGrant(const RewardStruct& reward) {
  // Text that is not a number counts as 0 and is refused, like a zero or negative amount.
  if (TryParseInt(reward.rewardNum).value_or(0) <= 0) return false;
  switch (TryParseInt(reward.rewardType).value_or(-1)) {
    case ValueOf(RewardType::Item): return DataItem::HasRow(reward.rewardId);
    case ValueOf(RewardType::Equip): return DataConfigEquip::HasRow(reward.rewardId);
    case ValueOf(RewardType::Hero): return DataHeroConfig::HasRow(reward.rewardId);
    default: return false;
  }
}

RewardList ReadAttachments(const Json& items) {
  RewardList rewards;
  if (!items.IsArray()) return rewards;
  for (const Json& item : items.Items()) {
    // A missing key reads as empty text, which leaves the decision to CanGrant.
    const auto text = [&item](const char* key) { return item.Has(key) ? item[key].Text() : ""; };
    const RewardStruct reward(text("id"), text("num"), text("type"));
    if (CanGrant(reward)) {
      rewards.push_back(reward);
    } else {
      // One bad attachment does not cost the mail its others. If none is left, the mail counts as
      // having no attachments and can be deleted once read.
      Log::Error("Unknown mail attachment: " + item.Dump());
    }
  }
  return rewards;
}

// The field is_reward tells whether the attachments have been claimed, not whether there are any.
Email ReadMail(const Json& mail) {
  return {.emailId = mail["email_id"].Text(),
          .title = mail["title"].Text(),
          .sender = mail["sender"].Text(),
          .sendTime = NumberHelper::ToLong(mail["send_time"].Text()),
          .endTime = NumberHelper::ToLong(mail["end_time"].Text()),
          .info = mail["content"].Text(),
          .isRead = NumberHelper::ToBool(mail["is_read"].Text()),
          .isGet = NumberHelper::ToBool(mail["is_reward"].Text()),
          .rewards = ReadAttachments(mail["rewards"])};
}

void Claim(Email& mail) {
  // Makes a repeated claim harmless: a mail claimed singly is skipped when all are claimed later,
  // so its rewards are added once.
  if (!mail.HasUnclaimed()) return;
  mail.isRead = mail.isGet = true;
  for (const RewardStruct& reward : mail.rewards) UserData::AddReward(reward, OutputWay::Email);
}

}  // namespace

void EmailManager::ReceiveEmailsData(const Json& mails) {
  // Local read and claimed marks go too; the server's list decides from here on.
  emailList.clear();
  for (const Json& mail : mails.Items()) emailList.push_back(ReadMail(mail));
  RefreshViews();
}

// Returns a copy, which stays valid when a new list replaces the mails.
std::optional<Email> EmailManager::Find(const std::string& id) const {
  const auto mail = std::ranges::find(emailList, id, &Email::emailId);
  return mail == emailList.end() ? std::nullopt : std::optional(*mail);
}

int EmailManager::GetEmailunReadCount() const {
  return static_cast<int>(std::ranges::count(emailList, false, &Email::isRead));
}

void EmailManager::RefreshReadState(const std::string& id) {
  const auto mail = std::ranges::find(emailList, id, &Email::emailId);
  if (mail != emailList.end()) mail->isRead = true;
}

void EmailManager::DeleteEmail(const std::string& id) {
  std::erase_if(emailList, [&id](const Email& mail) { return mail.emailId == id; });
}

void EmailManager::GetMailReward(const std::string& id) {
  const auto mail = std::ranges::find(emailList, id, &Email::emailId);
  if (mail != emailList.end()) Claim(*mail);
}

void EmailManager::GetAllMailReward() { std::ranges::for_each(emailList, Claim); }

void EmailManager::RefreshViews() {
  // Each view is redrawn only if it currently exists.
  if (const auto window = UIManager::GetUI<EmailWindow>()) window->RefreshMail();
  if (SettingWindow::Instance) SettingWindow::Instance->RefreshEmailRed();
  if (LevelScene::Instance) LevelScene::Instance->RefreshSettingRed();
}

}  // namespace game
