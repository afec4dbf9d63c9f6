#pragma once

#include "game/battle/GameData.h"
#include "game/player/UserData.h"

namespace game {

/// Makes the server's time known, and corrects the clock so that it reads `now`.
inline void SetServerTime(DateTime now) {
  GameData::Instance().initGameTime = true;
  GameData::Instance().networkTimeDifference += UserData::GetDateTime() - now;
}

inline void SetLoginDay(int day) { RecordManager::SaveRecord("UserData", "totalLoginDay", day); }

}  // namespace game
