/*
 * Runs the developer's panel: each input handler parses its field into a number that the rest of
 * the game reads through the static getters. In release mode the getters hand the caller's own
 * value back, so the panel changes nothing there. The tuning values are static and outlive the
 * window, which is why OnOpen writes them back into the fields.
 */
#include "game/services/debug/DebugWindow.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/services/debug/DebugPCWindow.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

RESET_EACH_RUN(DebugWindow::ADShow, DebugWindow::SoldierRandomVideo, DebugWindow::teamNum, DebugWindow::soldierNum,
               DebugWindow::soldierInterval, DebugPCWindow::IsPCGM);

// An amount holds for the types above the previous row's lastType, up to and including its own.
struct DefaultAmount {
  int lastType, amount;
};
// Must stay sorted by lastType, because the lookup is a binary search. Type 3 finds the row of 12
// and gets 10; type 18 finds none.
constexpr std::array<DefaultAmount, 5> kDefaultAmounts{{{0, 1000}, {1, 1'000'000}, {2, 5}, {12, 10}, {17, 100}}};

int NumberIn(const Ref<InputField>& field, int fallback) { return TryParseInt(field->GetText()).value_or(fallback); }

}  // namespace

REGISTER_WINDOW(DebugWindow);
REGISTER_WINDOW(DebugPCWindow);

int DebugWindow::getTeamNum(int num) { return ApplicationManager::isRelease() ? num : teamNum; }
int DebugWindow::getSoldierNum(int num) { return ApplicationManager::isRelease() ? num : soldierNum; }
// Unlike the other getters this one scales the game's value: with speed at 12, a value of 2
// becomes 24.
float DebugWindow::getSpeed(float value) { return ApplicationManager::isRelease() ? value : speed * value; }

float DebugWindow::getRefreshInterval(float num) {
  return ApplicationManager::isRelease() ? num : static_cast<float>(soldierInterval);
}

void DebugWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(versionText, dropdown, inputTxt, inputTxt1, inputTxt2, inputTxt3);
  BIND_HANDLERS(OnItemValueChange, OnInputValueChange, OnIntervalChange, OnTeamNumChange, OnSoliderNumChange,
                OnClickLogBtn, OnClickReLogin);
}

void DebugWindow::OnOpen() {
  OnInputValueChange();
  inputTxt1->SetText(Str(soldierInterval));
  inputTxt2->SetText(Str(teamNum));
  inputTxt3->SetText(Str(soldierNum));
  // The label breaks after the commas, since the name and the address can't be broken.
  versionText->SetPlainText(Format("当前Release模式,{0},{1}", Params::AppName, Params::Domain_Name));
}

void DebugWindow::OnItemValueChange() {
  currentType = dropdown->Value();
  const auto usual = std::ranges::lower_bound(kDefaultAmounts, currentType, {}, &DefaultAmount::lastType);
  if (usual != kDefaultAmounts.end()) inputTxt->SetText(Str(usual->amount));
  // Keeps addnum in step with the field, also for a type that has no usual amount and leaves the
  // old text standing.
  OnInputValueChange();
}

void DebugWindow::OnInputValueChange() { addnum = NumberIn(inputTxt, 0); }
void DebugWindow::OnIntervalChange() { soldierInterval = NumberIn(inputTxt1, kDefaultInterval); }
// An entry of 0 becomes 1 and 20 becomes 12; text that is no number gives 12 as well.
void DebugWindow::OnTeamNumChange() { teamNum = Clamp(NumberIn(inputTxt2, kDefaultTeams), 1, kDefaultTeams); }
void DebugWindow::OnSoliderNumChange() { soldierNum = NumberIn(inputTxt3, kDefaultSoldiers); }

void DebugWindow::OnClickLogBtn() {
  // At creation AndroidManager passes true here only outside release mode; the button does so in
  // any mode.
  Log::Init(true);
  AndroidManager::Instance().SetLogEnable(true);
}

void DebugWindow::OnClickReLogin() { GameEntry::ChangeScene(ApplicationManager::MainScene); }

}  // namespace game
