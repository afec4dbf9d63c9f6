#pragma once

#include "game/services/Service.h"

namespace game {

/// Prepares three daily reminders whenever the player leaves, on iOS. The requests are built but not scheduled.
class GamePush final : public Service<GamePush> {
 public:
  static constexpr const char* kObjectName = "[GamePush]";

  void OnFirstRun() override;
  void OnAppFocus(bool focused) override;

  /// Picks the text that will be true `seconds` from now, and builds that slot's request.
  void GetPush(std::int64_t seconds, int hour, int minute, const std::string& id);
  void SetPush(const std::string& title, const std::string& content, int hour, int minute, const std::string& id);
  void SetPush(const std::string& title, const std::string& content, std::int64_t seconds, const std::string& id);
  void TestPush();

  std::int64_t GetHeroTime();
  std::int64_t GetSoldierTime();
  std::int64_t GetMaxLifeTime();

 private:
  std::string ChooseText(std::int64_t seconds);

  /// The texts that no slot has taken yet.
  std::map<std::string, std::string> push;
};

}  // namespace game
