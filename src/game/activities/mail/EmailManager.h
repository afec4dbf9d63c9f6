#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// The mailbox.
class EmailManager final : public Singleton<EmailManager> {
 public:
  bool GetEmailRed() const { return false; }        // TODO:
  void ReceiveEmailsData(const Json& /*mails*/) {}  // TODO:
};

}  // namespace game
