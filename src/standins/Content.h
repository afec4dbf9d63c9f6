#pragma once

// What the stand-in server has to show from the start.

#include "standins/Store.h"

namespace standins {

/// The one WeChat account of the sandbox.
constexpr const char* kWeChatOpenId = "wx_sandbox_player";

/// The same rows in every run, unranked.
List<Json> RankRivals();
List<Json> ArenaRivals();
/// The reward list of each code.
Json GiftCodes();
Json WelcomeMails();

}  // namespace standins
