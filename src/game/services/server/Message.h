#pragma once

#include "game/services/server/ServerData.h"

namespace game {

// Encryption with the key that the game server shares.
std::string SealMessage(const std::string& text);
std::string OpenMessage(const std::string& sealed);

/// Whether the reply's "code" is "0".
bool IsAccepted(const Json& reply);
/// The JSON inside the text of the reply's "data".
Json DataOf(const Json& reply);
/// The reply's "msg", if it has one.
std::string MessageOf(const Json& reply);
/// A text of cloud entries, made fit for the log.
std::string WithoutLoginNumber(std::string text);

/// The step that gives a caller its answer, if it wants one.
Action Answer(const auto& callback, const auto&... values) {
  if (!callback) return nullptr;
  return [=] { callback(values...); };
}

/// What to do about a reply. One that can't be decrypted, parsed or read counts as a failed request.
struct ReplyPlan {
  /// Goes in front of the error in the log.
  std::string errorPrefix = "Error：";
  /// Goes in front of the reply in the log; without one the reply is not logged.
  std::string logPrefix;
  bool isSealed = false;
  /// Takes all it needs from the reply, changing nothing, and gives the step that acts on it, if any.
  std::function<Action(const Json& reply)> read;
  Action onFailure;
};

ServerData::ReplyHandler HandleReply(ReplyPlan plan);

/// Runs `retry` after the usual pause, even if the scene has changed by then.
void RetryLater(Action retry);

}  // namespace game
