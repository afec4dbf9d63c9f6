/*
 * Turns the driver's answers into test results: a command that fails, or one that wrongly
 * succeeds, is reported through Fail.
 */
#include "journeys/GameTest.h"

using namespace engine;

GameTest::~GameTest() {
  driver.Quit();
  // Taken after the quit, so that errors raised while quitting also fail the test.
  EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

Json GameTest::Do(const std::string& command) {
  const Json answer = driver.Answer(command);
  if (!answer["ok"].AsBool()) Fail("\"" + command + "\" failed: " + answer["error"].AsString());
  return answer["value"];
}

std::string GameTest::ErrorOf(const std::string& command) {
  const Json answer = driver.Answer(command);
  if (answer["ok"].AsBool()) Fail("\"" + command + "\" should have failed");
  return answer["error"].AsString();
}

std::vector<std::string> GameTest::Texts(const std::string& path) {
  std::vector<std::string> texts;
  // The named answer keeps its items alive throughout the loop.
  for (const Json answer = Do("texts " + path); const Json& text : answer.Items()) texts.push_back(text.AsString());
  return texts;
}
