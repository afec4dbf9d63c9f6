/*
 * Turns the server's raw replies into steps for the callers and seals what is sent. HandleReply
 * wraps a plan into a handler: NextStep opens, parses and reads the reply, and only then does the
 * chosen step run. An exception on the way leads to the plan's onFailure, which may call
 * RetryLater.
 */
#include "game/services/server/Message.h"

#include "game/player/records/EncryptTools.h"
#include "game/services/Service.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

constexpr float kRetrySeconds = 2;

/// Carries the waits of retries, as timers end with their scene.
struct Retries final : Service<Retries> {
  static constexpr const char* kObjectName = "[Retries]";
};

Action Read(const ReplyPlan& plan, const std::string& received) {
  const std::string text = plan.isSealed ? OpenMessage(received) : received;
  if (!plan.logPrefix.empty()) Logger::Info(plan.logPrefix + text);
  return plan.read ? plan.read(Json::Parse(text)) : nullptr;
}

// Returns the step instead of running it, so an exception thrown by the step itself is not
// mistaken for a failed request.
Action NextStep(const ReplyPlan& plan, NetState state, const std::string& text) {
  std::string error = text;
  try {
    if (state == NetState::Success) return Read(plan, text);
  } catch (const std::exception& unreadable) {
    error = unreadable.what();
  }
  Log::Error(plan.errorPrefix + error);
  return plan.onFailure;
}

}  // namespace

std::string SealMessage(const std::string& text) { return EncryptTools::AESEncrypt(text, Params::MessageKey); }
std::string OpenMessage(const std::string& sealed) { return EncryptTools::AESDecrypt(sealed, Params::MessageKey); }

bool IsAccepted(const Json& reply) { return reply["code"].Text() == "0"; }
Json DataOf(const Json& reply) { return Json::Parse(reply["data"].Text()); }
std::string MessageOf(const Json& reply) { return reply.Has("msg") ? reply["msg"].Text() : ""; }

std::string WithoutLoginNumber(std::string text) {
  constexpr std::string_view kEntry = "#randId";
  for (size_t at = text.find(kEntry); at != std::string::npos; at = text.find(kEntry, at + 1)) {
    // The value ends at the next comma or brace, or with the text if neither follows. Only digits
    // are masked, so #randId":123 becomes #randId":***.
    const size_t end = std::min(text.find_first_of(",}", at), text.size());
    std::replace_if(&text[at], &text[end], [](char letter) { return letter >= '0' && letter <= '9'; }, '*');
  }
  return text;
}

ServerData::ReplyHandler HandleReply(ReplyPlan plan) {
  return [plan = std::move(plan)](NetState state, const std::string& text) {
    if (const Action step = NextStep(plan, state, text)) step();
  };
}

void RetryLater(Action retry) { Retries::Instance().After(kRetrySeconds, std::move(retry)); }

}  // namespace game
