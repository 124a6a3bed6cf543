// Garden 3's answers: the hooks of the four balls, and the code of the lock.
#include <array>
#include <string>
#include <utility>

#include "walk/Conditions.h"
#include "walk/Player.h"
#include "walk/Wander.h"

namespace walk {
namespace {

constexpr std::array kHooks{std::pair{"rodeBal", "balpunt7"}, std::pair{"groeneBal", "balpunt5"},
                            std::pair{"blauweBal", "balpunt1"}, std::pair{"witteBal", "balpunt10"}};
constexpr std::array kCode{2, 8, 1, 6};
constexpr int kFramesPerDigit = 4;

// Either puzzle may be right and still be refused; the wanderer then has to be left to go away.
constexpr double kGivingUp = 0.2;

bool HangBalls(Player& player) {
  for (const auto& [ball, hook] : kHooks) {
    if (FindAll(ball).empty()) return false;
    player.Drag(ball, hook);
  }
  return true;
}

// The last wheel goes all the way round if it is right already, since only a turn opens the lock.
bool TurnWheels(Player& player) {
  for (size_t index = 0; index < kCode.size(); ++index) {
    const std::string number = std::to_string(index + 1);
    const std::string showsDigit =
        "frame getal" + number + " " + std::to_string(1 + kFramesPerDigit * kCode[index]);
    const auto isOpen = [&] { return FindAll("knop" + number).empty(); };
    const auto atRest = [&] { return isOpen() || Holds(player.Game(), "tappable knop" + number); };
    bool mustTurn = index + 1 == kCode.size();
    while (true) {
      player.Game().Until(atRest, "the wheel to stop");
      if (isOpen()) return false;
      if (!std::exchange(mustTurn, false) && Holds(player.Game(), showsDigit)) break;
      player.Tap("knop" + number);
    }
  }
  return true;
}

const PuzzleAnswers kAnswers(3, [](Player& player) {
  if (Holds(player.Game(), "popup popupkerstboom"))
    return !player.Chance(kGivingUp) && HangBalls(player);
  if (Holds(player.Game(), "popup popupdeurslot"))
    return !player.Chance(kGivingUp) && TurnWheels(player);
  return false;
});

}  // namespace
}  // namespace walk
