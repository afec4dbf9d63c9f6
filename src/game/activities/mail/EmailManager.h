#pragma once

#include "game/player/rewards/RewardStruct.h"
#include "game/shell/Singleton.h"

namespace game {

/// One mail from the server. Its times are Unix seconds.
struct Email {
  bool HasUnclaimed() const { return !rewards.empty() && !isGet; }
  bool IsDeletable() const { return rewards.empty() ? isRead : isGet; }

  std::string emailId, title, sender;
  std::int64_t sendTime = 0, endTime = 0;
  std::string info;
  bool isRead = false, isGet = false;
  RewardList rewards;
};

/// The mailbox, as the server last listed it. A new list may arrive at any time, so mails are found by their id, and an
/// id that has gone changes nothing.
class EmailManager final : public Singleton<EmailManager> {
 public:
  /// Attachments that could not be granted are left out.
  void ReceiveEmailsData(const Json& mails);

  int GetMailCount() const { return emailList.Count(); }
  const Email& GetMailByIndex(int index) const { return emailList[index]; }
  std::optional<Email> Find(const std::string& id) const;
  int GetEmailunReadCount() const;
  bool GetCanReward() const { return std::ranges::any_of(emailList, &Email::HasUnclaimed); }
  bool GetCanDelete() const { return std::ranges::any_of(emailList, &Email::IsDeletable); }
  bool GetEmailRed() const { return GetEmailunReadCount() > 0 || GetCanReward(); }

  void RefreshReadState(const std::string& id);
  void DeleteEmail(const std::string& id);
  void DeleteAllMail() { std::erase_if(emailList, std::mem_fn(&Email::IsDeletable)); }
  // For when the server has confirmed the claim.
  void GetMailReward(const std::string& id);
  void GetAllMailReward();

  /// Redraws the mail window and the dots that lead to it.
  static void RefreshViews();

 private:
  List<Email> emailList;
};

}  // namespace game
