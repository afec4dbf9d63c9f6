#include "standins/Content.h"

#include "game/battle/CharacterProfession.h"
#include "game/tables/MatchTables.h"
#include "game/tables/PlayerTables.h"

namespace standins {
namespace {

constexpr int kRivalCount = 60;
constexpr int kHeroCount = 10;
constexpr int kLineUpSize = 5;
constexpr int kMailDays = 30;
/// The common, fine, rare and legendary piece of each slot follow one another from these ids.
constexpr std::array kFirstEquipOfSlot{1, 12, 18, 24};

/// A made-up player; the higher his number, the further he has come.
class Rival {
 public:
  Rival(int number, int seed) : strength(number), dice(seed + number), leader(dice.Int(0, kHeroCount)) {}

  Json RankRow() {
    List<int> heroLevels(kHeroCount, 0), equipIds, equipLevels;
    // Rival 1 owns 3 heroes, and from rival 49 on (3 + 49 / 7) all ten are owned; the rest stay at
    // level 0.
    for (int place = 0; place < std::min(kHeroCount, 3 + strength / 7); ++place) {
      heroLevels[HeroAt(place) - kFirstHero] = Around(strength);
    }
    for (const int first : kFirstEquipOfSlot) {
      // The rolled strength picks the grade in steps of 14, so 30 gives the third piece of the
      // slot and 42 or more the fourth.
      equipIds.push_back(first + std::min(3, Around(strength) / 14));
      equipLevels.push_back(Around(strength / 4));
    }
    Json row = Identity().Set("starNum", Around(strength * 5)).Set("isBuyZhl", dice.Int(0, 2));
    row.Set("generalFighting", Power()).Set("generalId", HeroAt(0));
    // The slots open above strengths 15, 30 and 45: rival 40 fills two and gets -1 in the third.
    // By then the heroes at these places are owned.
    for (int slot = 1; slot <= 3; ++slot) row.Set(Str("viceGeneralId", slot), strength > slot * 15 ? HeroAt(slot) : -1);
    row.Set("generalLevel", heroLevels[leader]).Set("equipId", equipIds).Set("equipLevel", equipLevels);
    row.Set("titleId", dice.Int(0, 1 + strength / 12)).Set("heroTotalLevel", Sum(heroLevels));
    return row.Set("heroId", HeroAt(0)).Set("heroLevel", heroLevels);
  }

  Json ArenaRow() {
    List<int> heroIds, heroLevels;
    for (int place = 0; place < kLineUpSize; ++place) {
      heroIds.push_back(HeroAt(place));
      heroLevels.push_back(Around(strength));
    }
    Json row = Identity().Set("level", Around(strength)).Set("starNum", dice.Int(1, 4));
    row.Set("cupNum", Around(strength * 6)).Set("teamFighting", Power() * 2);
    return row.Set("heroId", heroIds).Set("heroLevel", heroLevels);
  }

 private:
  Json Identity() {
    const std::string name = DataConfigName::Row(dice.Int(1, DataConfigName::RowCount()))[ConfigNameType::Name1];
    return Json::Object({{"rank", -1}, {"id", Str("rival", strength)}, {"name", name}});
  }

  // Steps of 3 through ten heroes meet each one once before repeating, because 3 and 10 share no
  // factor; leader 2 gives the offsets 2, 5, 8, 1, 4. A hero count divisible by 3 would put
  // duplicates in a line-up.
  int HeroAt(int place) const { return kFirstHero + (leader + place * 3) % kHeroCount; }
  // Spreads a value by about a fifth either way. The lower limit of 1 matters for small values,
  // where the integer division gives 0.
  int Around(int value) { return std::max(1, dice.Int(value * 4 / 5, value * 6 / 5 + 1)); }
  // Grows with the square of the strength: the middle value is 1400 for rival 10 and 43400 for
  // rival 60.
  double Power() { return Around(200 + strength * strength * 12); }

  // The members are initialised in this order, and `leader` draws from `dice`, so it must stay
  // below it.
  int strength;
  RandomStream dice;
  int leader;
};

List<Json> Rivals(Json (Rival::*row)(), int seed) {
  List<Json> rows;
  for (int number = 1; number <= kRivalCount; ++number) rows.push_back((Rival(number, seed).*row)());
  return rows;
}

Json Reward(const std::string& id, int type, int count) {
  return Json::Object({{"id", id}, {"type", type}, {"num", count}});
}
Json Item(ItemKey item, int count) { return Reward(NameOf(item), 0, count); }

// The number is both the id and the age in days: mail 3 was sent three days ago and ends in 27
// days.
Json Mail(int number, const std::string& title, const std::string& content, std::initializer_list<Json> rewards) {
  const DateTime sent = DateTime::UtcNow().AddDays(-number);
  return Json::Object({{"email_id", Str("mail", number)},
                       {"title", title},
                       {"sender", "军师府"},
                       {"send_time", sent.UnixMilliseconds() / 1000},
                       {"end_time", sent.AddDays(kMailDays).UnixMilliseconds() / 1000},
                       {"content", content},
                       {"is_read", false},
                       {"is_reward", false},
                       {"rewards", Json::Array(rewards)}});
}

}  // namespace

// With 60 rivals the seeds run from 1001 to 1060 here and from 2001 to 2060 for the arena, so the
// boards share no stream.
List<Json> RankRivals() { return Rivals(&Rival::RankRow, 1000); }
List<Json> ArenaRivals() { return Rivals(&Rival::ArenaRow, 2000); }

Json GiftCodes() {
  using enum ItemKey;
  return Json::Object({{"VIP666", Json::Array({Item(A1002, 666)})},
                       {"VIP888", Json::Array({Item(A1001, 8888), Item(A1002, 88)})},
                       {"HERO01", Json::Array({Reward("A6", 2, 20), Reward("A3", 1, 1), Item(A1007, 2)})}});
}

Json WelcomeMails() {
  using enum ItemKey;
  return Json::Array({
      Mail(1, "欢迎主公", "主公远道而来，军师府备下一份薄礼，愿主公旗开得胜！", {Item(A1001, 2000), Item(A1002, 100)}),
      Mail(2, "军备补给", "新到一批军械与宝箱，请主公查收，早日披挂上阵。", {Reward("A2", 1, 1), Item(A1006, 2)}),
      Mail(3, "军师的叮嘱", "人多才好办事。开局先招兵买马，遇上强敌不妨绕道而行。", {}),
  });
}

}  // namespace standins
