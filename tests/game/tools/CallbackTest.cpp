/*
 * Checks how answers and failures pass through a list of handlers. Execute gathers the answers in
 * the order of registration and leaves out empty ones, and a handler may take fewer arguments than
 * are sent.
 */
#include "game/tools/Callback.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Callback, CollectsTheAnswersThatAreNotEmpty) {
  Object owner;
  Question question;
  Callback::register_(question, owner, [](const std::string& key) { return key + "_touch"; });
  Callback::register_(question, owner, [] { return ""; });
  Callback::register_(question, owner, [] { return "last"; });
  EXPECT_THAT(Callback::execute(question, "tip"), testing::ElementsAre("tip_touch", "last"));

  owner.EndTasks();
  EXPECT_THAT(Callback::execute(question, "tip"), testing::IsEmpty());
}

TEST(Callback, AFailingHandlerEndsThePassUntilTheListIsEmptied) {
  Object owner;
  Event<int, bool> event;
  std::vector<int> heard;
  Callback::register_(event, owner, [&](int number) { heard.push_back(number); });
  Callback::register_(event, owner, [] { throw std::runtime_error("failed"); });
  Callback::register_(event, owner, [&] { heard.push_back(0); });
  EXPECT_THROW(Callback::execute(event, 7, true), std::runtime_error);

  Callback::unregisterFull(event);
  Callback::execute(event, 8, true);
  // The throw kept the third handler from adding 0, and the emptied list has nobody left to hear
  // 8.
  EXPECT_THAT(heard, testing::ElementsAre(7));
}

}  // namespace
}  // namespace game
