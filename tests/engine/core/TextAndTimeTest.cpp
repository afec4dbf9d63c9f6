/*
 * Pins down the exact results of the engine's basic helpers: parsing and formatting, Unicode text,
 * enums, arithmetic, rotations, random streams, dates and JSON. These cases call the helpers
 * directly and need no engine. The last two use the fixture, because timers and the event bus must
 * stay consistent while their own callbacks change them.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Plum follows Pear and so is 6; the gap leaves 2 without a name for the NameOf check.
NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

TEST(Parsing, IsStrict) {
  EXPECT_EQ(ParseInt(" +42\r"), 42);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  // 2147483648 is one past the largest int.
  for (const char* bad : {"", "1.0", "2147483648", "+-1", "1 2", "0x10"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  EXPECT_EQ(ParseDouble("1E+07"), 1e7);
  // 1e99 would fit a double but not a float.
  for (const char* bad : {"", "nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
  // Empty pieces are kept: three separators always make four pieces.
  EXPECT_THAT(Split("|a||", '|'), ElementsAre("", "a", "", ""));
}

TEST(Formatting, ShowsNumbersAsTheSavesAndTextsExpect) {
  // Floats show at most 7 significant digits and doubles 15, so 1e7 and 1e15, one digit longer,
  // turn to exponents. Small numbers do so below 0.0001. Zero loses its minus sign, also when -0.4
  // is rounded to it.
  const std::pair<std::string, const char*> cases[] = {
      {Str(9999999.0F), "9999999"},
      {Str(1e7F), "1E+07"},
      {Str(12345678.0F), "1.234568E+07"},
      {Str(0.1F), "0.1"},
      {Str(0.0001F), "0.0001"},
      {Str(0.00001F), "1E-05"},
      {Str(1.0 / 3), "0.333333333333333"},
      {Str(1e15), "1E+15"},
      {Str(-0.0F, true, Fruit::Plum), "0TruePlum"},
      {Format("{0:00}:{1:D2} {{{0}}}", 5, 123), "05:123 {5}"},
      {Format("{0:F1} {1:F1} {2:F0} {3:F2}", 0.25F, 9.96F, -0.4, 0.004), "0.3 10.0 0 0.00"},
      {Format("{0:0.##} {1:0.##}", 1.5, 2.0), "1.5 2"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THROW(Format("{1}", 0), Error);
}

TEST(Utf8, SurvivesARoundTripAndBadBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a¥赵𠀀")), "a¥赵𠀀");
  // E8 B5 begins a three-byte character that `x` cuts short. The two bytes become one replacement
  // mark, `x` survives, and FF gets a mark of its own.
  EXPECT_EQ(DecodeUtf8("\xE8\xB5x\xFF"), U"\uFFFDx\uFFFD");
}

TEST(Characters, AreCountedAsAReaderSeesThem) {
  // Combining marks, joined emoji and Hangul parts count with their base. Regional indicators pair
  // up, so three make 2. CR LF is one character, but a mark after the control U+0085 cannot join
  // it, hence 4.
  const struct {
    std::u32string text;
    std::size_t count;
  } cases[] = {{U"赵云", 2},
               {U"e\u0301\u0304x", 2},
               {U"か\u3099", 1},
               {U"\u1100\u1161\u11A8\uAC00\u11A8", 2},
               {U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
               {U"\U0001F44D\U0001F3FD\u2764\uFE0F", 2},
               {U"\U0001F1E8\U0001F1F3\U0001F1EF", 2},
               {U"a\r\n\u0085\u0301", 4}};
  for (const auto& [text, count] : cases) EXPECT_EQ(CountCharacters(text), count) << EncodeUtf8(text);
  // The result is an index in code points: two for the accented e and two for the voiced kana.
  EXPECT_EQ(CharactersEnd(U"e\u0301か\u3099x", 2), 4U);
}

TEST(NamedEnums, ParseByExactNameOrNumber) {
  EXPECT_EQ(ValueOf(ParseEnum<Fruit>("Plum")), 6);
  EXPECT_EQ(ParseEnum<Fruit>("5"), Fruit::Pear);
  EXPECT_THROW(ParseEnum<Fruit>("plum"), Error);
  EXPECT_EQ(NameOf(static_cast<Fruit>(2)), "2");
}

TEST(CheckedArithmetic, NeverLeavesTheDefined) {
  EXPECT_EQ(ToInt(1e30), INT32_MAX);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(RoundToInt(2.5), 2);
  // The true quotient, 2147483648, does not fit an int, and C++ leaves that division undefined;
  // the helper gives the nearest int.
  EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MAX);
  EXPECT_THROW(Remainder(1, 0), Error);
  EXPECT_THROW(List<int>{1}[1], Error);
}

TEST(Rotations, TurnAsALeftHandedSpaceDoes) {
  EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5F);
  // Angles come back from 0 up to 360, so -10 returns as 350.
  EXPECT_LT(Distance(ToEuler(FromEuler({35, 200, -10})), Vec3(35, 200, 350)), 1e-2F);
  EXPECT_LT(Distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-2F);
}

TEST(RandomStreams, KeepToTheirRangesAndSeeds) {
  RandomStream stream(7);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(stream.Int(-1, 2));
  // The upper bound is excluded.
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(stream.Int(5, 3), 5);
  EXPECT_EQ(RandomStream(3).Next(), RandomStream(3).Next());
  // A roll of 2 uses up the weights 0 and 2 and falls into the third.
  EXPECT_EQ(WeightedIndex({0, 2, 3}, 2), 2);
}

TEST(Dates, FollowTheCalendar) {
  const DateTime leap = DateTime::Parse("2024-01-31 23:59:59").AddMonths(1);
  EXPECT_EQ(leap.ToString(), "2024-02-29 23:59:59");
  EXPECT_EQ(leap.DayOfWeek(), 4);
  // One second on is March 1st: 31 + 29 + 1.
  EXPECT_EQ(leap.AddSeconds(1).DayOfYear(), 61);
  EXPECT_EQ(DateTime::FromUnixSeconds(-0.5).ToString("yyyy/M/d H:mm:ss.fff"), "1969/12/31 23:59:59.500");
  for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-01 24:00"})
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
}

TEST(JsonValues, KeepTheirOrderAndRefuseGarbage) {
  const std::string text = R"({"z":1,"a":[true,null,"赵",2.5],"m":{}})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_THROW(Json::Parse(text)["z"].AsString(), Error);
  EXPECT_FALSE(Json::TryParse("{\"a\":"));
  // Well formed, but nested too deeply to be accepted.
  EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST_F(EngineTest, TimersDropTheExcessAndMayChangeWhileStepping) {
  int ticks = 0;
  TimerId doomed = 0;
  Timers::Every(0.01F, [&] {
    ++ticks;
    // `doomed` is due in the same step and must not fire. It is captured by reference, since its
    // id is known only after this timer is made.
    Timers::Destroy(doomed);
  });
  doomed = Timers::After(0.01F, [] { ADD_FAILURE(); });
  GetRuntime().Frame(0.2F);
  EXPECT_EQ(ticks, 1);
  Timers::After(0, [] { ADD_FAILURE(); });
  Timers::DestroyAll();
  RunFrames(2);
  EXPECT_EQ(ticks, 1);
}

TEST_F(EngineTest, TheEventBusMayChangeDuringADispatch) {
  std::string heard;
  ListenerId removed = 0;
  EventBus::AddOnce(Fruit::Pear, [&](const EventArgs&) {
    heard += "once ";
    EventBus::Remove(removed);
    // Even a failing one-time listener is used up: the second dispatch hears only "always".
    Fail("contained");
  });
  removed = EventBus::Add(Fruit::Pear, [&](const EventArgs&) { heard += "removed "; });
  EventBus::Add(Fruit::Pear, [&](const EventArgs&) { heard += "always "; });
  EventBus::Dispatch(Fruit::Pear);
  EventBus::Dispatch(Fruit::Pear);
  EXPECT_EQ(heard, "once always always ");
  EXPECT_EQ(Faults::Take().size(), 1U);
}

}  // namespace
}  // namespace engine
