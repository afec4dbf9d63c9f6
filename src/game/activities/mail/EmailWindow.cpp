/*
 * Shows the mailbox as a list and a detail window, and sends the player's actions to the server.
 * Reads and deletions change the local mailbox without waiting for an answer, whereas a claim
 * grants its rewards only after confirmation. Rows, windows and callbacks keep mail ids rather
 * than references, because a new list can replace the mails in between.
 */
#include "game/activities/mail/EmailWindow.h"

#include "game/activities/mail/EmailManager.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/server/ServerData.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr Color kReadTitle = Color::Bytes(217, 212, 209), kUnreadTitle = Color::Bytes(247, 222, 178);

EmailManager& Mailbox() { return EmailManager::Instance(); }

/// Blocks input until the server has answered. An empty id claims every mail.
void RequestClaim(const std::string& id, Action grant) {
  UIManager::ShowMask(true);
  ServerData::Instance().RequestGetEmailReward(id, id.empty(), [grant = std::move(grant)](bool isConfirmed) {
    // The mask is lifted before the result is looked at, so a refused claim gives input back as
    // well.
    UIManager::ShowMask(false);
    if (!isConfirmed) return UIManager::OpenTip("领取失败");
    // The rewards are granted before the redraw, so that the views show the mail as claimed.
    grant();
    EmailManager::RefreshViews();
  });
}

}  // namespace

/// One row of the list of mails.
class MailItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(title, sender, leftTime, mailBg, mailIcon, mailGift);
    BIND_HANDLERS(OnClickMailItem);
  }

  void InitItem(int index) {
    const Email& mail = Mailbox().GetMailByIndex(index);
    emailId = mail.emailId;
    title->SetPlainText(mail.title);
    title->SetColor(mail.isRead ? kReadTitle : kUnreadTitle);
    sender->SetPlainText(Format("来自：{0}", mail.sender));
    // A mail past its end shows 0 days instead of a negative number. Days are rounded down: 36
    // hours left read as 1, 23 hours as 0.
    const int secondsLeft = std::max(UserData::SecondsUntil(mail.endTime), 0);
    leftTime->SetText(Format("剩余{0}天", secondsLeft / DateTime::kSecondsPerDay));
    mailBg->SetSprite(Str("UI/EmailWindow/mail_di", mail.isRead ? 2 : 1));
    mailIcon->SetSprite(Str("UI/EmailWindow/mail_icon", mail.isRead ? 2 : 1));
    // The gift picture follows the claim, while the background and icon follow reading, so a read
    // mail can still show an unclaimed gift.
    mailGift->SetSprite(Str("UI/EmailWindow/mail_gift", mail.isGet ? 2 : 1));
    mailGift->SetActive(!mail.rewards.empty());
  }

  void OnClickMailItem() {
    UIManager::OpenOrGet<EmailInfoWindow>()->InitView(emailId);
    ServerData::Instance().RequestReadEmail(emailId);
    // This changes only the record; the row takes on its read look when InitItem next runs.
    Mailbox().RefreshReadState(emailId);
  }

 private:
  Ref<Text> title, sender, leftTime;
  Ref<Image> mailBg, mailIcon, mailGift;
  std::string emailId;
};

REGISTER_COMPONENT(MailItem);
REGISTER_WINDOW(EmailWindow);
REGISTER_WINDOW(EmailInfoWindow);

void EmailWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(desc, mailItem, mailParent, noMail, getAllBtn, delAllBtn, dsabGetBtn, dsabDelBtn);
  BIND_HANDLERS(OnClickGetAllBtn, OnClickDelAllBtn);
}

void EmailWindow::OnOpen() {
  // The mails already held are drawn at once, and the requested list redraws the window through
  // RefreshViews when it is received.
  RefreshMail();
  ServerData::Instance().RequestEmailList();
}

// Reading a mail does not refresh the dots by itself, so they catch up here.
void EmailWindow::OnClose() { EmailManager::RefreshViews(); }

void EmailWindow::RefreshMail() {
  desc->SetText(Format("{0}封邮件未读，到期的邮件将自动领取和删除", Mailbox().GetEmailunReadCount()));
  FillCells<MailItem>(mailParent, mailItem, Mailbox().GetMailCount(),
                      [](MailItem& row, int index) { row.InitItem(index); });
  noMail->SetActive(Mailbox().GetMailCount() == 0);
  // Each button has a disabled twin, and exactly one of the two shows.
  getAllBtn->SetActive(Mailbox().GetCanReward());
  dsabGetBtn->SetActive(!Mailbox().GetCanReward());
  delAllBtn->SetActive(Mailbox().GetCanDelete());
  dsabDelBtn->SetActive(!Mailbox().GetCanDelete());
}

void EmailWindow::OnClickGetAllBtn() {
  // Acts on the mailbox as it stands when the answer arrives.
  RequestClaim("", [] { Mailbox().GetAllMailReward(); });
}

void EmailWindow::OnClickDelAllBtn() {
  ServerData::Instance().RequestDeleteEmail("", true);
  // Unread mails without attachments and mails with unclaimed ones stay.
  Mailbox().DeleteAllMail();
  RefreshMail();
}

void EmailInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(title, sendTime, info, rewardParent, getBtn, dsabGetBtn, attachmentParts);
  BIND_HANDLERS(OnClickGetBtn, OnClickDelBtn);
}

void EmailInfoWindow::InitView(const std::string& id) {
  // The id is kept even if the mail has gone. The window then keeps its former contents, and the
  // buttons deal with the missing mail themselves.
  emailId = id;
  const auto mail = Mailbox().Find(id);
  if (!mail) return;
  title->SetPlainText(mail->title);
  info->SetText(mail->info);
  sendTime->SetText(DateTime::FromUnixSeconds(mail->sendTime).ToLocal().ToString());
  for (const Ref<RewardItem>& cell : rewardParent->Show(mail->rewards)) cell->SetInfoName();
  for (const Ref<Node>& part : attachmentParts) part->SetActive(!mail->rewards.empty());
  getBtn->SetActive(!mail->isGet);
  dsabGetBtn->SetActive(mail->isGet);
}

void EmailInfoWindow::OnClickGetBtn() {
  const auto mail = Mailbox().Find(emailId);
  if (!mail) return UIManager::OpenTip("领取失败");
  if (mail->rewards.empty()) return;
  if (mail->isGet) return UIManager::OpenTip("已领取");
  // The id is captured by value because the window may be closed, or show another mail, before the
  // answer comes. If it is open by then, it is drawn again with the claimed mail.
  RequestClaim(emailId, [id = emailId] {
    Mailbox().GetMailReward(id);
    if (const auto window = UIManager::GetUI<EmailInfoWindow>()) window->InitView(id);
  });
}

void EmailInfoWindow::OnClickDelBtn() {
  const auto mail = Mailbox().Find(emailId);
  // Only an unclaimed attachment stops the deletion. For a mail that has already gone, the request
  // is still sent, the local removal changes nothing and the window closes.
  if (mail && mail->HasUnclaimed()) return UIManager::OpenTip("附件未领取");
  ServerData::Instance().RequestDeleteEmail(emailId, false);
  Mailbox().DeleteEmail(emailId);
  EmailManager::RefreshViews();
  OnClickClose();
}

}  // namespace game
