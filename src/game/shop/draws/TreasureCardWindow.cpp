/*
 * Opens card bags one at a time, for diamonds or for a bag item the player holds. Each opening
 * runs through PlayAni, which resets the cards and lets RandomReward pick a weighted table row,
 * grant a hero or equipment of that row's quality and show the matching card. The buttons come
 * back once the flip clip has run its length. Saved tallies and block counters per hero steer the
 * hero draw so that no ordinary hero runs far ahead of the rarest, and each opening lowers those
 * counters.
 */
#include "game/shop/draws/TreasureCardWindow.h"

#include "engine/audio/Audio.h"
#include "engine/ui/ClipPlayer.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shop/Products.h"
#include "game/tables/DrawTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

struct Bag {
  int cardType;
  const char *skin, *icon;
  int price;
  UserDataKey item;
};
constexpr Bag kNormalBag{0, "cardyin", "UISprite/icon_kb_1", 60, UserDataKey::NormalCardBag};
constexpr Bag kSuperiorBag{1, "cardjin", "UISprite/icon_kb_2", 300, UserDataKey::SuperiorCardBag};

constexpr int kEquipmentCard = 0, kHeroCard = 1;
/// A hero who gets this far ahead of the rarest one sits out some openings, counting the present one.
constexpr int kLongestLead = 7, kBlockedOpenings = 6;

const Bag& BagOf(ChestTyep type) { return type == ChestTyep::CardBag2 ? kSuperiorBag : kNormalBag; }

List<CharacterProfession> OrdinaryHeroes() { return Professions(kFirstHero, ValueOf(CharacterProfession::ZhouYu)); }
int TallyOf(CharacterProfession hero) { return RecordManager::GetIntRecord("TreasureCard", Str("Hero_", hero), 0); }
Saved<int> LimitOf(CharacterProfession hero) { return {"TreasureCard", Str(hero, "_LimitTime")}; }

DataConfigCardBag::RowType GetCardbagId(const Bag& bag) {
  List<int> weights;
  for (const auto& row : DataConfigCardBag::Rows()) {
    const bool isInBag = row.Int(ConfigCardBagType::CardType) == bag.cardType;
    // Rows of the other bag get weight 0 instead of being left out, so that the drawn index still
    // matches the table's row position.
    weights.push_back(isInBag ? std::max(row.Int(ConfigCardBagType::Weight), 0) : 0);
  }
  return DataConfigCardBag::Rows()[std::max(DrawWeighted(weights), 0)];
}

/// The ids of a table's rows of that quality.
template <class Table>
List<int> IdsOfQuality(int quality, int firstId) {
  List<int> ids;
  for (const auto& row : Table::Rows()) {
    // Ids come from the row's position, so the table must keep its rows in id order without gaps:
    // position 4 with firstId 1 gives id 5.
    if (ParseInt(row["Quality"]) == quality) ids.push_back(row.Position() + firstId);
  }
  return ids;
}

// Picks among heroes that are not blocked, or among all of them if every one is. The + 1 counts
// the present card: with a lowest tally of 2, a hero at 8 reaches 9 = 2 + 7 and is blocked. The
// counter starts at 6 and drops to 5 at the end of this same opening, leaving five further
// openings to sit out.
CharacterProfession RandomHeroId(const List<int>& heroes) {
  List<int> unblocked = heroes;
  std::erase_if(unblocked, [](int hero) { return LimitOf(ProfessionOf(hero)).Get() != 0; });
  const CharacterProfession hero = ProfessionOf(Random::Pick(unblocked.empty() ? heroes : unblocked));
  const int lowest = TallyOf(std::ranges::min(OrdinaryHeroes(), {}, TallyOf));
  if (TallyOf(hero) + 1 >= lowest + kLongestLead) LimitOf(hero).Set(kBlockedOpenings);
  return hero;
}

void DecreaseHeroLimitTime() {
  for (const CharacterProfession hero : OrdinaryHeroes()) LimitOf(hero).Set(std::max(LimitOf(hero).Get() - 1, 0));
}

}  // namespace

/// The card of one quality, which turns over each time that it is shown.
class BagCard final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(equipPanel, qualityBg, equipIcon, hero, nameText, animate); }

  // Cards are reused, so both pictures are hidden here; otherwise a hero could appear over
  // equipment from an earlier opening.
  void Clear() {
    SetActive(false);
    equipPanel->SetActive(false);
    hero->SetActive(false);
    nameText->SetText("");
  }

  void ShowHero(CharacterProfession drawn) {
    hero->SetActive(true);
    hero->SetSprite(GameEntry::GetHeroIcon(drawn));
    nameText->SetText(DataHeroConfig::Row(ValueOf(drawn))[HeroConfigType::Name]);
  }

  void ShowEquipment(int id) {
    equipPanel->SetActive(true);
    GameEntry::SetEquipIconAndBg(Str("A", id), qualityBg, equipIcon);
    nameText->SetText(DataConfigEquip::Row(id)[ConfigEquipType::Item]);
  }

  Ref<ClipPlayer> animate;

 private:
  Ref<Node> equipPanel;
  Ref<Image> qualityBg, equipIcon, hero;
  Ref<Text> nameText;
};

REGISTER_COMPONENT(BagCard);
REGISTER_WINDOW(TreasureCardWindow);

void TreasureCardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(buyBtn, itemBtn, itemNumText, btnText, boxIcon, reward);
  BIND_HANDLERS(OnClickBuyBtn, OnClickItemBtn);
}

void TreasureCardWindow::InitCardBag(ChestTyep chestType) {
  currentType = chestType;
  for (const Ref<BagCard>& card : reward) card->animate->SetSkin(BagOf(chestType).skin);
  PlayAni();
}

void TreasureCardWindow::PlayAni() {
  // Cancels a pending RefreshBtn from the previous opening, which would bring the buttons back in
  // the middle of the new flip.
  StopAllRoutines();
  boxIcon->SetSprite(BagOf(currentType).icon);
  btnText->SetText(Str(BagOf(currentType).price));
  for (const Ref<BagCard>& card : reward) card->Clear();
  itemBtn->SetActive(false);
  buyBtn->SetActive(false);
  RandomReward();
  Audio::Play("ui_card_out");
}

void TreasureCardWindow::RandomReward() {
  const auto row = GetCardbagId(BagOf(currentType));
  const int type = row.Int(ConfigCardBagType::RewardType), quality = row.Int(ConfigCardBagType::Quality);
  // The quality is used directly as an index, so the list needs a card for each quality in the bag
  // table.
  const Ref<BagCard> card = reward[quality];
  After(card->animate->LengthOf("flip"), [this] { RefreshBtn(); });
  if (const auto heroes = IdsOfQuality<DataHeroConfig>(quality, kFirstHero); type == kHeroCard && !heroes.empty()) {
    const CharacterProfession hero = RandomHeroId(heroes);
    card->ShowHero(hero);
    UserData::AddHeroDebris(hero);
  }
  if (const auto pieces = IdsOfQuality<DataConfigEquip>(quality, 1); type == kEquipmentCard && !pieces.empty()) {
    const int id = Random::Pick(pieces);
    card->ShowEquipment(id);
    EquipData::Instance().AddEquip(id, 1);
  }
  // The card is activated only after it has been filled, since being shown is what starts its
  // flip.
  card->SetActive(true);
  // Runs for equipment cards too, so blocks are measured in openings and not in hero cards. It
  // must follow RandomHeroId, whose fresh block counts this opening.
  DecreaseHeroLimitTime();
}

// Shows exactly one of the two buttons: a held bag is offered before a purchase.
void TreasureCardWindow::RefreshBtn() {
  const int bags = UserData::GetItemNum(BagOf(currentType).item);
  itemBtn->SetActive(bags > 0);
  buyBtn->SetActive(bags < 1);
  itemNumText->SetText(Str(bags));
}

void TreasureCardWindow::OnClickBuyBtn() {
  buyBtn->SetActive(false);
  const int price = BagOf(currentType).price;
  if (!CheckDiamonds(price)) return;
  UserData::DelDiamond(price);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
  PlayAni();
}

void TreasureCardWindow::OnClickItemBtn() {
  itemBtn->SetActive(false);
  const UserDataKey item = BagOf(currentType).item;
  if (UserData::GetItemNum(item) < 1) return;
  UserData::DelItemNum(item, 1);
  PlayAni();
}

}  // namespace game
