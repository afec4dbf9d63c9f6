/*
 * Draws the leaderboards' rows and the tier badge they share with other popups. RankBoard::Show
 * creates the cells and gives each a place; RankItem::InitUI fetches the row from RankManager,
 * draws the common parts and leaves the rest to the subclass's ShowContent. A cell keeps its place
 * and board rather than the row, so a tap looks the player up again for the popup.
 */
#include "game/activities/ranks/RankItems.h"

#include "game/activities/ranks/RankInfoWindows.h"
#include "game/activities/ranks/RankManager.h"
#include "game/lobby/Ladder.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/server/ServerData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

// Caps the cells that a board creates, however many rows were downloaded.
constexpr int kMostRows = 100;
constexpr int kLastShortLevel = 60, kShortLevelStars = 5, kLongLevelStars = 7;

}  // namespace

void TierBadge::Bind(Binder& bind) {
  BIND_FIELDS(levelIcon, levelText);
  BIND_OPTIONAL_FIELDS(starParent, starObj);
}

// Turns a total star count into a level, then shows the level within the tier, which runs from 1
// to 10. Level 60 reads as 10 with five star places, and level 61 as 1 with seven.
void TierBadge::Show(int starNum) {
  const int level = UserData::GetLevel(starNum);
  levelText->SetText(Str(RankManager::GetRealLevel(level)));
  levelIcon->SetSprite(Ladder::SmallEmblem(level));
  // The star parts are optional in Bind, so a layout without them stops here with emblem and
  // number drawn.
  if (!starParent) return;
  FillCells<StarObj>(starParent, starObj, level > kLastShortLevel ? kLongLevelStars : kShortLevelStars,
                     [lit = UserData::GetNowStar(starNum)](StarObj& star, int index) { star.ShowStar(index < lit); });
}

void RankItem::Bind(Binder& bind) {
  BIND_FIELDS(bg, playerName, rankLevel, rankIcon);
  BIND_HANDLERS(OnClickItem);
}

void RankItem::InitUI(int index, RankType type, bool isMyRank) {
  m_index = index;
  m_rankType = type;
  m_isMyRank = isMyRank;
  const RankPlayer& row = RankManager::Instance().RowAt(type, index, isMyRank);
  ShowPlace(row.rank);
  playerName->SetPlainText(row.name);
  ShowContent(row);
  // The picture number is 3 for the player's own bar, 2 for the player's row within the list and 1
  // for anyone else.
  const int listedLook = row.id == ServerData::Instance().openKey ? 2 : 1;
  bg->SetSprite(Str("UI/RankListWindow/ranking_di", isMyRank ? 3 : listedLook));
}

// Places 1 to 3 show a medal picture and hide the number. Others show the number, or a "not
// listed" text for kNone, which a row without a place carries.
void RankItem::ShowPlace(int place) {
  const bool hasMedal = place >= 1 && place <= kMedalPlaces;
  rankIcon->SetActive(hasMedal);
  rankLevel->SetActive(!hasMedal);
  if (hasMedal) return rankIcon->SetSprite(Str("UI/RankListWindow/ranking_rank", place));
  rankLevel->SetText(place == RankPlayer::kNone ? "未上榜" : Str(place));
}

// Subclasses may override this to open another popup, as the hero-level board does; the handler
// bound in RankItem::Bind serves them too.
void RankItem::OnClickItem() { UIManager::OpenOrGet<RankHeroInfoWindow>()->InitItem(m_rankType, m_index, m_isMyRank); }

/// A row of the tier board.
class RankLevelItem final : public RankItem {
 public:
  void Bind(Binder& bind) override {
    RankItem::Bind(bind);
    BIND_FIELDS(zhlIcon, tier);
  }

 private:
  void ShowContent(const RankPlayer& row) override {
    // isBuyZhl completes the picture's name, so it must be 0 or 1. RankPlayer::Read and
    // RankManager both reduce it to these.
    zhlIcon->SetSprite(Str("UI/RankListWindow/ranking_zhl", row.isBuyZhl));
    tier->Show(row.starNum);
  }

  Ref<Image> zhlIcon;
  Ref<TierBadge> tier;
};

/// A row of the hero-level board.
class RankHeroItem final : public RankItem {
 public:
  void Bind(Binder& bind) override {
    RankItem::Bind(bind);
    BIND_FIELDS(heroIcon, heroBg, heroDi, heroName, levelText);
  }

  void OnClickItem() override {
    UIManager::OpenOrGet<RankGeneralInfoWindow>()->InitItem(m_index, m_rankType, m_isMyRank);
  }

 private:
  void ShowContent(const RankPlayer& row) override {
    levelText->SetText(Str(row.heroTotalLevel, "级"));
    GameEntry::SetHeroIcon(ProfessionOf(row.heroId), heroBg, heroDi, heroIcon, heroName);
  }

  Ref<Image> heroIcon, heroBg, heroDi;
  Ref<Text> heroName, levelText;
};

/// A row of the fighting-power board.
class RankSoaringItem final : public RankItem {
 public:
  void Bind(Binder& bind) override {
    RankItem::Bind(bind);
    BIND_FIELDS(titleIcon, titleName, fightText);
  }

 private:
  void ShowContent(const RankPlayer& row) override {
    // The title must exist in the table; for downloaded rows RankPlayer::Read has checked that.
    const auto title = DataTitle::Row(row.titleId);
    titleName->SetText(title[TitleType::Name]);
    titleIcon->SetSprite("UI/TitleWindow/" + title[TitleType::Icon]);
    fightText->SetText(NumberHelper::DoubleToStringScientific(row.generalFighting));
  }

  Ref<Image> titleIcon;
  Ref<Text> titleName, fightText;
};

void RankBoard::Bind(Binder& bind) { BIND_FIELDS(rowItem, rowParent, noRows, myRow); }

void RankBoard::Show(RankType type) {
  const int count = std::min(RankManager::Instance().GetRankPlayerCount(type), kMostRows);
  FillCells<RankItem>(rowParent, rowItem, count,
                      [type](RankItem& row, int index) { row.InitUI(index + 1, type, false); });
  noRows->SetActive(count == 0);
  // Place 0 is never looked up, since RowAt ignores the place for the player's own row.
  myRow->InitUI(0, type, true);
}

REGISTER_COMPONENT(TierBadge);
REGISTER_COMPONENT(RankLevelItem);
REGISTER_COMPONENT(RankHeroItem);
REGISTER_COMPONENT(RankSoaringItem);
REGISTER_COMPONENT(RankBoard);

}  // namespace game
