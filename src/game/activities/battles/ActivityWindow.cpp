/*
 * Shows the four activity battles as cards and starts the one that is clicked. On opening, the
 * window settles today's mode before it fills the cards, because that step also clears the tries
 * that the cards print. Each card rolls its mode's prize if the day has none yet, then shows it. A
 * click hands the mode to the game scene through GameData's gameType.
 */
#include "game/activities/battles/ActivityModes.h"
#include "game/battle/GameData.h"
#include "game/lobby/Ladder.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kTallScreenInset = 60;

struct Blurb {
  const char* title;
  const char* info;
};

// Listed in the order of the mode index; a mode without an entry would make at() throw.
constexpr std::array<Blurb, ActivityMode::kCount> kBlurbs{{
    {"魔法世界", "少女魔法闪耀！咦，说好的少女呢？"},
    {"暴走行动", "一道惊雷闪过，大哥和小弟都打了鸡血！"},
    {"神兽养殖", "意外闯入一个山谷，发现全是神兽，这是什么地方？"},
    {"老当益壮", "当你老了，头发白了，还能不能骑上马大干一场！"},
}};

}  // namespace

/// The card of one activity battle.
class ActivityObj final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(titleText, infoText, bgImg, rewardParent, lockObj, lockText, playObj, noActiveteObj, nowActivate,
                noActivate, battleNumText);
    BIND_HANDLERS(OnClickPlayActivity);
  }

  void InitActivityObj(int index, bool isActivate, bool isNextDayOpen) {
    mode = ActivityMode(index);
    titleText->SetText(kBlurbs.at(index).title);
    infoText->SetText(kBlurbs.at(index).info);
    // The pictures count from 1, so mode 0 takes number 1.
    bgImg->SetSprite(Str("UI/ActivityWindow/hd_panle_", index + 1));
    ShowState(isActivate, isNextDayOpen);
    battleNumText->SetText(Str("挑战(", mode.TriesLeft(), "/", ActivityMode::kTriesADay, ")"));
    // Has to come before Prize, which would otherwise show an earlier draw. Locked cards roll too,
    // so they also display a prize.
    mode.RollPrize();
    rewardParent->Show(mode.Prize());
  }

  void OnClickPlayActivity() {
    if (mode.TriesLeft() <= 0) return UIManager::OpenTip("今日挑战次数已用完");
    // The try is spent on entry, before the outcome of the battle is known.
    mode.UseTry();
    // The game types of the activities must follow Activity0 in mode order: mode 2 becomes
    // Activity0 + 2.
    GameData::Instance().gameType = static_cast<GameType>(ValueOf(GameType::Activity0) + mode.index);
    GameEntry::ChangeScene(ApplicationManager::GameScene);
  }

 private:
  // The lock outranks the day: a locked card shows its lock text and neither note, even when its
  // mode is today's. An unlocked card shows exactly one of the two notes, and keeps playObj on
  // either way.
  void ShowState(bool isActivate, bool isNextDayOpen) {
    const bool isUnlocked = mode.CheckUnlocked();
    nowActivate->SetActive(isUnlocked && isActivate);
    noActivate->SetActive(isUnlocked && !isActivate);
    noActivate->SetText(isNextDayOpen ? "(明日开放)" : "(暂未开放)");
    noActiveteObj->SetActive(isUnlocked && !isActivate);
    playObj->SetActive(isUnlocked);
    lockObj->SetActive(!isUnlocked);
    lockText->SetText(Ladder::LockText(GameData::GetUnlockLevel(mode.index)));
  }

  Ref<Text> titleText, infoText, lockText, noActivate, battleNumText;
  Ref<Image> bgImg;
  Ref<RewardRow> rewardParent;
  Ref<Node> lockObj, playObj, noActiveteObj, nowActivate;
  ActivityMode mode{0};
};

/// The four activity battles, of which one is open each day.
class ActivityWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(activityTransform, activityObjParent, activityObj);
  }

  void OnOpen() override {
    InitUIScale();
    const ActivityMode today = ActivityMode::Today();
    FillCells<ActivityObj>(activityObjParent, activityObj, ActivityMode::kCount, [&](ActivityObj& card, int index) {
      // Next depends on the player's level. If today is mode 0 and mode 1 is locked, the next mode
      // is 0 again, so no card announces itself for tomorrow.
      card.InitActivityObj(index, index == today.index, index == today.Next().index);
    });
  }

 private:
  void InitUIScale() {
    // Only the upper offset changes: 60 units inwards in a full window, otherwise 0. The lower one
    // is passed back as it was.
    activityTransform->SetOffsets(activityTransform->OffsetMin(),
                                  {0, GameEntry::GetFullWindow() ? -kTallScreenInset : 0});
  }

  Ref<Node> activityTransform, activityObjParent;
  Prefab activityObj;
};

REGISTER_COMPONENT(ActivityObj);
REGISTER_WINDOW(ActivityWindow);

}  // namespace game
