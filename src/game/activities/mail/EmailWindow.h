#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class RewardRow;

/// The list of mails.
class EmailWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;
  void RefreshMail();
  void OnClickGetAllBtn();
  void OnClickDelAllBtn();

 private:
  Ref<Text> desc;
  Prefab mailItem;
  Ref<Node> mailParent, noMail, getAllBtn, delAllBtn, dsabGetBtn, dsabDelBtn;
};

/// One mail with its attachments.
class EmailInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitView(const std::string& id);
  void OnClickGetBtn();
  void OnClickDelBtn();

 private:
  Ref<Text> title, sendTime, info;
  Ref<RewardRow> rewardParent;
  Ref<Node> getBtn, dsabGetBtn;
  /// Shown only for a mail with attachments.
  List<Ref<Node>> attachmentParts;
  std::string emailId;
};

}  // namespace game
