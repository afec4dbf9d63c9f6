/*
 * Drives windows, toasts, the dialog, tabs and the event buses through their public calls and
 * simulated taps. UIManager decides which window of a layer is active, and the tests read each
 * step from window status, the list of open windows or the texts on screen. Frames and waits
 * passed through Do let openings, closings and toasts run on, so the waits are part of what is
 * tested.
 */
#include "engine/ui/Slider.h"
#include "game/shell/EventController.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/Tabs.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/InputEvents.h"
#include "game/shell/windows/UIManager.h"
#include "game/shell/windows/UISystemEvent.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using Status = UIWindowBase::WindowStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class WindowSystem : public GameTest {
 protected:
  WindowSystem() : GameTest({.scene = ""}) {}

  /// A window of another name on the dialog's layer.
  static Ref<UIWindowBase> OpenCover() {
    // The layer has to be set before opening, because opening is what pauses the other windows of
    // that layer. A closed cover is kept hidden with its layer and is used again.
    if (!UIManager::GetHideUI("UIMaskWindow")) UIManager::CreateUIWindow("UIMaskWindow")->m_UIType = UIType::Layer5;
    return UIManager::OpenUIWindow("UIMaskWindow");
  }
};

TEST_F(WindowSystem, WindowsOfOneLayerPauseAndResumeEachOther) {
  const auto dialog = UIManager::OpenUIWindow<ChooseWindow>();
  // The dialog is already open in front, so a second opening gives nothing.
  EXPECT_FALSE(UIManager::OpenUIWindow<ChooseWindow>());
  UIManager::OpenTip("another layer");
  EXPECT_EQ(dialog->windowStatus, Status::Open);

  const auto cover = OpenCover();
  EXPECT_FALSE(dialog->IsActive());
  UIManager::CloseUIWindow(cover);
  EXPECT_TRUE(dialog->IsActive());

  EXPECT_EQ(OpenCover(), cover);
  // This time the dialog is paused beneath the cover, so the same call makes a second instance,
  // whose key carries a number.
  const auto second = UIManager::OpenUIWindow<ChooseWindow>();
  EXPECT_EQ(second->UIEventKey(), "ChooseWindow1");
  // With false the callback must not run, neither during this call nor when CloseAllUI follows.
  // The cover is still paused right after it.
  UIManager::CloseUIWindow(second, false, [](UIWindowBase&, const EventArgs&) { ADD_FAILURE(); });
  EXPECT_EQ(cover->windowStatus, Status::Pause);
  EXPECT_EQ(UIManager::GetUI<ChooseWindow>(), dialog);
  UIManager::CloseAllUI();
  EXPECT_THAT(UIManager::OpenWindows(), IsEmpty());
}

TEST_F(WindowSystem, AFailingCallbackOrASecondCloseLeavesAWindowUsable) {
  const auto dialog = UIManager::OpenUIWindow<ChooseWindow>();
  // The failure inside the callback becomes one logged error and must not stop the closing. The
  // second close adds no error, and the same window opens again afterwards.
  UIManager::CloseUIWindow(dialog, true, [](UIWindowBase&, const EventArgs&) { Fail("contained"); });
  UIManager::CloseUIWindow(dialog);
  EXPECT_EQ(Do("errors").Count(), 1);
  EXPECT_EQ(UIManager::OpenUIWindow<ChooseWindow>(), dialog);
}

TEST_F(WindowSystem, ABackgroundOpeningTellsOfEachStepInOrder) {
  // The registered handlers share ownership of the list, so it lives as long as any of them.
  const auto steps = std::make_shared<List<std::string>>();
  const auto note = [steps](std::string step) -> UICallBack {
    return [steps, step](UIWindowBase& window, const EventArgs&) {
      steps->push_back(Str(step, ":", window.windowStatus));
    };
  };
  for (const auto event : {UIEvent::OnInit, UIEvent::OnOpen, UIEvent::OnClose}) {
    UISystemEvent::RegisterEvent("ChooseWindow", event, note(NameOf(event)));
  }
  UIManager::OpenUIAsync<ChooseWindow>(note("opened"));
  // Opening in the background does nothing within the call itself; even OnInit waits for a later
  // frame.
  EXPECT_THAT(*steps, IsEmpty());
  Do("frames 3");
  UIManager::CloseUIWindow<ChooseWindow>(true, note("closed"));
  // On opening, the caller's callback comes after OnOpen, once the animation has given way to
  // Open. On closing it comes before OnClose.
  EXPECT_THAT(*steps, ElementsAre("OnInit:Create", "OnOpen:OpenAnim", "opened:Open", "closed:Close", "OnClose:Close"));
}

TEST_F(WindowSystem, ToastsComeOneByOneAndSurviveBeingClosedInFlight) {
  // This toast is closed while still on its way and must not hold up the queue for the next two.
  UIManager::OpenTip("cut short");
  Do("wait 1");
  UIManager::CloseAllUI();
  UIManager::OpenTip("one");
  UIManager::OpenTip("two");
  Do("wait 0.1");
  EXPECT_THAT(Texts(), ElementsAre("one"));
  // At 1.3 seconds the second toast has joined the first, and by 1.9 both are gone.
  Do("wait 1.2");
  EXPECT_THAT(Texts(), ElementsAre("one", "two"));
  Do("wait 0.6");
  EXPECT_THAT(UIManager::OpenWindows(), IsEmpty());
}

TEST_F(WindowSystem, TheDialogRunsItsActionsEvenWhilePausedAndStaysOpen) {
  int confirmed = 0;
  // Game time stands still here, so the opening and the tap must not depend on it.
  Time::SetScale(0);
  const auto dialog = UIManager::OpenUIWindow<ChooseWindow>();
  // Code 7 has no text of its own, so the dialog shows the general error text with the number
  // added.
  dialog->SetViewText(7);
  dialog->SetButtonCallBack([&] { ++confirmed; });
  Do("tap ChooseWindow.OnClickConfirm");
  EXPECT_EQ(confirmed, 1);
  EXPECT_THAT(Texts(), ElementsAre("未知错误! 错误码7", "确认", "提示"));
}

TEST_F(WindowSystem, AButtonHiddenWhileHeldDoesNotEatTheNextTap) {
  const auto dialog = UIManager::OpenUIWindow<ChooseWindow>();
  // No Up follows this Down. A press left open must not make the later tap on another button go
  // unheard.
  SendPointerEvent(dialog->GetNode().FindDeep("cancleBtn"), PointerAction::Down, {});
  EXPECT_TRUE(GameEntry::isButtonDown);
  dialog->SetButtonCallBack([] { UIManager::CloseAllUI(); });
  Do("tap ChooseWindow.OnClickConfirm");
  EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(WindowSystem, OnlyOneTabIsEverSelected) {
  const auto strip =
      Prefab::FromText(R"(<Tabs><Tab/><Tab isOn="true"/><Tab isOn="true"/></Tabs>)").Instantiate<TabGroup>({});
  const auto states = [&strip] {
    return Str(strip->tabGroups[0]->isOn, strip->tabGroups[1]->isOn, strip->tabGroups[2]->isOn);
  };
  // With three tabs the index 3 names none, so the selection stays on the first of the two tabs
  // marked isOn.
  strip->SetTabSelect(3);
  EXPECT_EQ(states(), "FalseTrueFalse");
  SendPointerEvent(strip->tabGroups[0], PointerAction::Click, {});
  EXPECT_EQ(states(), "TrueFalseFalse");
}

TEST_F(WindowSystem, ClickListenersAreFoundByKeyAndDroppedTogether) {
  const auto panel =
      Prefab::FromText(R"(<UIBase name="Shop"><Node class="Button" name="Btn" field="m_objectList"/></UIBase>)")
          .Instantiate<UIBase>({});
  panel->Init(0);
  // Fail leaves the event's key in the error list. The second click comes after the removal, so
  // the list holds one entry.
  panel->AddOnClickListener("Btn", [](const InputUIOnClickEvent& click) { Fail(click.EventKey()); });
  panel->GetPart<Button>("Btn")->onClick();
  panel->RemoveAllListener();
  panel->GetPart<Button>("Btn")->onClick();
  EXPECT_EQ(Do("errors"), Json::Array({"Shop0.Btn..Click"}));
  EXPECT_THROW(panel->GetPart<Slider>("Btn"), Error);
}

TEST_F(WindowSystem, TheTypedEventBusRefusesHandlersOfAnotherType) {
  EventController bus;
  const EventController::Handler<int*> count = [](int* calls) { ++*calls; };
  int calls = 0;
  bus.AddEventListener(EventID::Bullet, count);
  // The first listener fixes the argument type for its id. A handler of another type is refused on
  // adding, whereas a trigger with another type passes over the listener without an error.
  EXPECT_THROW(bus.AddEventListener(EventID::Bullet, +[] {}), Error);
  bus.TriggerEvent(EventID::Bullet, 1.5F);
  bus.TriggerEvent(EventID::Bullet, &calls);
  bus.RemoveEventListener(EventID::Bullet, count);
  bus.TriggerEvent(EventID::Bullet, &calls);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
