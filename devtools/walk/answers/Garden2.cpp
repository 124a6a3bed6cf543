// Garden 2's answers: the order of the lamps, and the phone's code.
#include "walk/Conditions.h"
#include "walk/Player.h"
#include "walk/Wander.h"

namespace walk {
namespace {

bool TapInTurn(Player& player, std::initializer_list<const char*> names) {
  for (const char* name : names) player.Tap(name);
  return true;
}

// The conditions come before the chance, so a random number is drawn only when a puzzle is ready.
// When the chance fails the result is false, which leaves the turn to a random action and lets the
// puzzles be met in other states.
const PuzzleAnswers kAnswers(2, [](Player& player) {
  const auto holds = [&](std::string_view condition) { return Holds(player.Game(), condition); };
  if (holds("popup popupIphone") && holds("frame gevulde_cirkels 1") && player.Chance(0.5)) {
    return TapInTurn(player, {"knop4", "knop0", "knop6", "knop2"});
  }
  if (holds("not popup") && holds("tappable lampjesknop1") && player.Chance(0.1)) {
    return TapInTurn(
        player, {"lampjesknop1", "lampjesknop2", "lampjesknop3", "lampjesknop4", "lampjesknop5"});
  }
  return false;
});

}  // namespace
}  // namespace walk
